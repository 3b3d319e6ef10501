#include "router/show_listings.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// The columns after the local interface: hold time, capability and platform,
// fixed per kind of neighbour.
std::string neighbourColumns(std::string_view holdTime, std::string_view capability,
                             std::string_view platform) {
    return blanks(14) + std::string(holdTime) + blanks(9) + std::string(capability) + blanks(9) +
           std::string(platform) + blanks(8);
}

}  // namespace

ShowLines discdp(const ConfigStore& store, std::string_view cable, std::string_view localName) {
    std::string defaultName;
    std::string columns;
    switch (text::at(cable, 0)) {
        case 'R':
            defaultName = "router";
            columns = neighbourColumns("171", "router", "2621");
            break;
        case 'S':
            defaultName = "switch";
            columns = neighbourColumns("220", "switch", "2908");
            break;
        default:
            return {};  // a host sends no neighbour announcements
    }
    const std::string name = store.read(text::left(cable, 3), keys::kHostname, defaultName);
    // The far port as letter, "0/", digit: switch port f3 is f0/3, router s1 is s0/1.
    const std::string remote = text::mid(cable, 3, 1) + "0/" + text::mid(cable, 4, 1);
    return {"  " + name + blanks(15) + std::string(localName) + columns + remote};
}

ShowLines shcdp(const ConfigStore& store, std::string_view router) {
    ShowLines lines{"Device-ID  Local-Interface  Holdtme  Capability  Platform  remote-if"};
    constexpr std::pair<std::string_view, std::string_view> kPorts[] = {
        {"f0", "f0/0"}, {"f1", "f0/1"}, {"s0", "s0/0"}, {"s1", "s0/1"}};
    for (const auto& [port, localName] : kPorts) {
        const std::string cable =
            store.read(router, keys::cable(std::string(router) + std::string(port)));
        if (cable.empty())
            continue;
        for (auto& line : discdp(store, cable, localName)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace pw
