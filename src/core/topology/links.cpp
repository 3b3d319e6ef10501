/*
 * Manages the store entries of Links and the port images that go with them. linkKey names a port's
 * entry, portAtHitZone maps a press inside a router or switch image to a PortId,
 * releaseLinkByPress clears that port's end, and otherjk clears the far end and shows its port
 * image again.
 */
#include "topology/links.hpp"

#include <array>

#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

struct Zone {
    const char* port;
    int from;
    int to;
};

// Each zone is an inclusive x range in the device image; the gaps between them, such as x 59–60 on
// a switch, hit no port.
constexpr std::array<Zone, 8> kSwitchZones = {{{"f1", 40, 58},
                                               {"f2", 61, 79},
                                               {"f3", 82, 100},
                                               {"f4", 103, 121},
                                               {"f5", 124, 142},
                                               {"f6", 145, 163},
                                               {"f7", 166, 184},
                                               {"f8", 187, 205}}};
constexpr std::array<Zone, 4> kRouterLowerZones = {
    {{"f0", 42, 60}, {"f1", 85, 103}, {"aux", 144, 162}, {"console", 165, 183}}};
constexpr std::array<Zone, 2> kRouterSerialZones = {{{"s0", 60, 95}, {"s1", 124, 159}}};

template <std::size_t N>
const char* zoneAt(const std::array<Zone, N>& zones, int x) {
    // The first zone whose range holds x wins.
    for (const auto& zone : zones) {
        if (x >= zone.from && x <= zone.to)
            return zone.port;
    }
    return nullptr;
}

// The port image that belongs to a far PortId: switch port f + fifth character;
// router by the fourth character (a aux, c console, f f0/f1, s s0/s1).
std::optional<std::string> portImageOf(std::string_view far) {
    const std::string device = deviceOf(far);
    const char fourth = text::at(far, 3);
    const char fifth = text::at(far, 4);
    switch (kindOf(far).value_or(DeviceKind::Host)) {
        case DeviceKind::Switch:
            // A switch far end like "SWBf3" maps to image "SWBf3"; only the fifth character is
            // used.
            return device + "f" + fifth;
        case DeviceKind::Router:
            switch (fourth) {
                case 'a':
                    return device + "aux";
                case 'c':
                    return device + "console";
                case 'f':
                    return device + (fifth == '0' ? "f0" : "f1");
                case 's':
                    return device + (fifth == '0' ? "s0" : "s1");
                default:
                    return std::nullopt;
            }
        case DeviceKind::Host:
            // Hosts have no port image, so a host far end has nothing to show again.
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::string linkKey(std::string_view portId) {
    return keys::cable(portId);
}

void otherjk(TopologyContext& ctx, std::string_view far) {
    if (far.empty())
        return;
    std::string port(far);
    // The stored far value may carry the mark; it is stripped to get the PortId whose key is
    // deleted.
    if (port.back() == kLinkEndMark)
        port.pop_back();
    ctx.store.deleteKey(deviceOf(port), linkKey(port));
    if (const auto image = portImageOf(port))
        ctx.canvas.setVisible(*image, true);
}

std::optional<std::string> portAtHitZone(const HitZoneThresholds& zones, std::string_view deviceId,
                                         int x, int y) {
    const char* port = nullptr;
    switch (kindOf(deviceId).value_or(DeviceKind::Host)) {
        case DeviceKind::Switch:
            // Only presses below the configured row test the zones; a switch press at x 70 lands
            // in f2 (61–79).
            if (y > zones.switchRow)
                port = zoneAt(kSwitchZones, x);
            break;
        case DeviceKind::Router:
            if (y > zones.routerLowerRow) {
                port = zoneAt(kRouterLowerZones, x);
            } else if (y > 5 && y < zones.routerSerialRow) {
                // This branch covers y strictly between 5 and the serial row; a press in neither
                // band finds no port.
                port = zoneAt(kRouterSerialZones, x);
            }
            break;
        case DeviceKind::Host:
            break;
    }
    if (port == nullptr)
        return std::nullopt;
    return std::string(deviceId) + port;
}

void releaseLinkByPress(TopologyContext& ctx, std::string_view deviceId, int x, int y) {
    std::string far;
    if (const auto port = portAtHitZone(ctx.gesture.hitZones, deviceId, x, y)) {
        // A press on a port also drops any pending first click of a cable.
        ctx.gesture.pendingPort.clear();
        const std::string device(deviceId);
        far = ctx.store.read(device, linkKey(*port));
        // The far value is read before the key is cleared and passed to otherjk last; with no port
        // hit, far stays empty and otherjk does nothing.
        ctx.store.write(device, linkKey(*port), "");
        // A router port keeps its key with the empty value; a switch port loses it.
        if (kindOf(deviceId) == DeviceKind::Switch)
            ctx.store.deleteKey(device, linkKey(*port));
        ctx.canvas.setVisible(*port, true);
    }
    otherjk(ctx, far);
}

}  // namespace pw
