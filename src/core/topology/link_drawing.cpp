/*
 * Turns the Link entries in the store into line segments between AnchorPoints. It scans every
 * possible PortId in a fixed order and keeps only the ends marked with the LinkEndMark.
 */
#include "topology/link_drawing.hpp"

#include <string>

#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "topology/links.hpp"

namespace pw {

namespace {

// Every PortId in drawing order: routers f0, f1, s0, s1, aux, console; switches
// f1..f8; hosts.
std::vector<std::string> drawingOrder() {
    std::vector<std::string> ports;
    for (auto router : kRouterIds) {
        for (auto key : {"f0", "f1", "s0", "s1", "aux", "console"})
            ports.push_back(std::string(router) + key);
    }
    for (auto sw : kSwitchIds) {
        for (int n = 1; n <= 8; ++n) ports.push_back(std::string(sw) + "f" + std::to_string(n));
    }
    for (auto host : kHostIds) ports.emplace_back(host);
    return ports;
}

std::optional<Point> anchorPoint(const ConfigStore& store, const std::string& port) {
    const std::string device = deviceOf(port);
    // A missing or non-numeric coordinate makes the whole point absent.
    const auto x = text::parseInt(store.read(device, keys::anchorX(port)));
    const auto y = text::parseInt(store.read(device, keys::anchorY(port)));
    if (!x || !y)
        return std::nullopt;
    return Point{static_cast<int>(*x), static_cast<int>(*y)};
}

}  // namespace

std::vector<LinkLine> drawline(const ConfigStore& store) {
    // The port list is built once and reused by every call.
    static const std::vector<std::string> order = drawingOrder();
    std::vector<LinkLine> lines;
    for (const auto& port : order) {
        const std::string far = store.read(deviceOf(port), linkKey(port));
        if (far.empty() || far.back() != kLinkEndMark)
            continue;
        const auto own = anchorPoint(store, port);
        // The far value minus its mark is the other PortId; a Link is drawn only when both ends
        // have parsable AnchorPoints.
        const auto other = anchorPoint(store, text::dropLast(far, 1));
        if (own && other)
            lines.push_back({*own, *other});
    }
    return lines;
}

}  // namespace pw
