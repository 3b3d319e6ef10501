/*
 * Assembles the overview window's text from the store: addresses of shown hosts, switches and
 * router ports, the RIP flags, the static routes of shown routers, and the last ping's VLANs.
 */
#include "topology/ip_overview.hpp"

#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

void disroute(std::vector<std::string>& lines, const std::string& title,
              const std::string& routes) {
    lines.push_back(title);
    for (const auto& entry : text::barEntries(routes)) lines.push_back(entry);
}

std::vector<std::string> overviewLines(const ConfigStore& store, const Canvas& canvas,
                                       const std::string& srcVlan, const std::string& destVlan) {
    std::vector<std::string> lines;
    auto addAddress = [&](const std::string& device, const std::string& key,
                          const std::string& prefix) {
        const std::string value = store.read(device, key);
        // A device hidden from the canvas contributes nothing even when its address is still
        // stored.
        if (canvas.isShown(device) && !value.empty())
            lines.push_back(prefix + value);
    };
    for (auto host : kHostIds) {
        const std::string id(host);
        addAddress(id, keys::address(id), id + ": ");
    }
    for (auto sw : kSwitchIds) {
        const std::string id(sw);
        addAddress(id, keys::address(id), id + ": ");
    }
    // Store port keys map to the names shown, so ROB's f1 address appears after "ROB f0/1: ".
    static const std::pair<const char*, const char*> kRouterPorts[] = {
        {"f0", " f0/0: "}, {"f1", " f0/1: "}, {"s0", " s0/0: "}, {"s1", " s0/1: "}};
    for (auto router : kRouterIds) {
        const std::string id(router);
        for (const auto& [port, label] : kRouterPorts)
            addAddress(id, keys::address(id + port), id + label);
    }
    // RIP is listed for every router, on the canvas or not.
    for (auto router : kRouterIds) {
        const std::string id(router);
        if (store.read(id, keys::kRip) == "yes")
            lines.push_back(id + " rip: yes");
    }
    lines.push_back("静态路由：");
    for (auto router : kRouterIds) {
        const std::string id(router);
        const std::string routes = store.read(id, keys::kStaticRoutes);
        // Each router with routes gets its id as a heading line, then one line per bar-separated
        // entry through disroute.
        if (canvas.isShown(id) && !routes.empty())
            disroute(lines, id, routes);
    }
    // This line is added even when both VLANs are empty.
    lines.push_back("svlan: " + srcVlan + "  dvln: " + destVlan);
    return lines;
}

}  // namespace pw
