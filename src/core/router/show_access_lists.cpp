#include "router/show_listings.hpp"
#include "text/slice.hpp"

namespace pw {

ShowLines shaccess(const ConfigStore& store, std::string_view router) {
    const std::string id(router);
    ShowLines lines;
    constexpr std::string_view kKeys[] = {"f0 in", "f0 out", "f1 in", "f1 out",
                                          "s0 in", "s0 out", "s1 in", "s1 out"};
    for (const std::string_view key : kKeys) {
        // An unbound port prints nothing, not even a heading.
        const std::string group = store.read(router, id + std::string(key));
        if (group.empty())
            continue;
        const std::string number = text::before(group, "@");
        lines.emplace_back();
        lines.push_back(id + " " + text::mid(key, 0, 1) + "0/" + text::mid(key, 1, 1) + ":");
        lines.push_back("access-list " + number);
        for (const std::string& entry : text::barEntries(text::after(group, "@")))
            lines.push_back(entry);
        lines.push_back("ip access-group " + number + text::mid(key, 2));
        lines.emplace_back();
    }
    return lines;
}

}  // namespace pw
