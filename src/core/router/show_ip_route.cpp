#include "packet/owner_lookup.hpp"
#include "router/show_listings.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

ShowLines shiprou(const ConfigStore& store, std::string_view router) {
    const std::string id(router);
    ShowLines lines{"直联的口："};
    constexpr std::pair<std::string_view, std::string_view> kPorts[] = {
        {"f0", " f0/0 ip: "}, {"f1", " f0/1 ip: "}, {"s0", " s0/0 ip: "}, {"s1", " s0/1 ip: "}};
    // The label stands even when the port has no address.
    for (const auto& [port, label] : kPorts)
        lines.push_back(id + std::string(label) +
                        store.read(router, keys::address(id + std::string(port))));

    lines.emplace_back("静态路由：");
    lines.push_back(store.read(router, keys::kStaticRoutes));  // one line, bars and all

    lines.emplace_back("动态路由：");
    for (const std::string& entry : text::barEntries(store.read(router, keys::kLearnedRoutes))) {
        const std::string nextHop = text::after(text::after(entry, " "), " ");
        const std::string owner = searchjk(store, nextHop).owner;
        if (text::startsWith(owner, "R")) {
            lines.push_back(entry + "  " + text::left(owner, 3) + " " + text::mid(owner, 3, 1) +
                            "0/" + text::mid(owner, 4, 1));
        } else {
            // A next hop that no router port carries: the neighbour lost its address.
            lines.emplace_back(" please set ip address of interface connected");
        }
    }
    return lines;
}

}  // namespace pw
