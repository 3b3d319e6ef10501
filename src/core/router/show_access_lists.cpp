/*
 * Lists the access groups bound to the router's physical ports, port by port with in before out. A
 * binding is stored as "number@entries", the entries "|"-separated; each bound direction prints a
 * blank line, a port heading, the list number, its entries, the ip access-group line and another
 * blank line.
 */
#include "router/show_listings.hpp"
#include "routing/interface_slots.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

ShowLines shaccess(const ConfigStore& store, std::string_view router) {
    struct Direction {
        std::string (*key)(std::string_view portId);
        std::string_view word;
    };
    constexpr Direction kDirections[] = {{keys::accessIn, " in"}, {keys::accessOut, " out"}};
    const std::string id(router);
    ShowLines lines;
    for (const std::string_view port : kRouterPhysicalPorts) {
        for (const Direction& direction : kDirections) {
            // An unbound port prints nothing, not even a heading.
            const std::string group = store.read(router, direction.key(id + std::string(port)));
            if (group.empty())
                continue;
            const std::string number = text::before(group, "@");
            lines.emplace_back();
            // A port "s1" on router R2 gives the heading "R2 s0/1:".
            lines.push_back(id + " " + text::mid(port, 0, 1) + "0/" + text::mid(port, 1, 1) + ":");
            lines.push_back("access-list " + number);
            for (const std::string& entry : text::barEntries(text::after(group, "@")))
                lines.push_back(entry);
            lines.push_back("ip access-group " + number + std::string(direction.word));
            lines.emplace_back();
        }
    }
    return lines;
}

}  // namespace pw
