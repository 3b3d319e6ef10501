/*
 * Derives everything about a device from its id: the kind from the two-letter prefix and the
 * letter from the third character. From those come the label text, label control name, image size,
 * port layout and home positions on the canvas. The functions share no state; the port tables are
 * built once on first use.
 */
#include "topology/devices.hpp"

#include "text/slice.hpp"

namespace pw {

std::optional<DeviceKind> kindOf(std::string_view id) {
    if (text::startsWith(id, "RO"))
        return DeviceKind::Router;
    if (text::startsWith(id, "SW"))
        return DeviceKind::Switch;
    if (text::startsWith(id, "PC"))
        return DeviceKind::Host;
    return std::nullopt;
}

std::vector<std::string> devicesOf(DeviceKind kind) {
    std::vector<std::string> ids;
    auto add = [&](const auto& list) {
        for (auto id : list) ids.emplace_back(id);
    };
    switch (kind) {
        case DeviceKind::Router:
            add(kRouterIds);
            break;
        case DeviceKind::Switch:
            add(kSwitchIds);
            break;
        case DeviceKind::Host:
            add(kHostIds);
            break;
    }
    return ids;
}

bool isDeviceId(std::string_view id) {
    const auto kind = kindOf(id);
    // A known prefix is not enough: "ROZ" or "ROAf0" fail because the id must be exactly three
    // characters and listed in the catalogue.
    if (!kind || id.size() != 3)
        return false;
    for (const auto& known : devicesOf(*kind)) {
        if (known == id)
            return true;
    }
    return false;
}

std::string deviceOf(std::string_view portId) {
    // Any string gives its first three characters, so "SWBf3" gives "SWB".
    return text::left(portId, 3);
}

std::vector<std::string> linkReleasePorts(std::string_view deviceId) {
    const std::string d(deviceId);
    switch (kindOf(deviceId).value_or(DeviceKind::Host)) {
        case DeviceKind::Router:
            // aux is not in this list, so deletion never releases an aux Link.
            return {d + "s0", d + "s1", d + "f0", d + "f1", d + "console"};
        case DeviceKind::Switch: {
            std::vector<std::string> ports;
            for (int n = 1; n <= 8; ++n) ports.push_back(d + "f" + std::to_string(n));
            return ports;
        }
        case DeviceKind::Host:
            return {d};
    }
    return {};
}

std::string labelText(std::string_view deviceId) {
    const char letter = text::at(deviceId, 2);
    switch (kindOf(deviceId).value_or(DeviceKind::Host)) {
        // Router A's label has one blank, the others two.
        case DeviceKind::Router:
            return std::string(letter == 'A' ? "Router 2621" : "Router  2621") + letter;
        case DeviceKind::Switch:
            return std::string("Switch 2900") + letter;
        case DeviceKind::Host:
            return std::string("Host ") + letter;
    }
    return {};
}

std::string labelName(std::string_view deviceId) {
    // Any first character other than R or S gives P, so "ROB" becomes "LRB" and "PCC" becomes
    // "LPC".
    const char kindLetter = text::at(deviceId, 0) == 'R'   ? 'R'
                            : text::at(deviceId, 0) == 'S' ? 'S'
                                                           : 'P';
    return std::string("L") + kindLetter + text::at(deviceId, 2);
}

Size deviceImageSize(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::Router:
            return {225, 37};
        case DeviceKind::Switch:
            return {221, 33};
        case DeviceKind::Host:
            return {32, 32};
    }
    return {};
}

const std::vector<PortGeometry>& portGeometry(DeviceKind kind) {
    static const std::vector<PortGeometry> router = {
        {"f0", {41, 21}, {20, 14}},       {"f1", {84, 21}, {20, 14}}, {"aux", {143, 21}, {20, 14}},
        {"console", {164, 21}, {20, 14}}, {"s0", {59, 5}, {37, 12}},  {"s1", {123, 5}, {37, 12}},
    };
    // Switch port n sits 21 pixels right of port n−1, starting at 39, so f8 lands at 186.
    static const std::vector<PortGeometry> switchPorts = [] {
        std::vector<PortGeometry> ports;
        for (int n = 1; n <= 8; ++n)
            ports.push_back({"f" + std::to_string(n), {39 + 21 * (n - 1), 17}, {20, 14}});
        return ports;
    }();
    static const std::vector<PortGeometry> none;
    switch (kind) {
        case DeviceKind::Router:
            return router;
        case DeviceKind::Switch:
            return switchPorts;
        case DeviceKind::Host:
            return none;
    }
    return none;
}

Point homeOf(std::string_view deviceId) {
    // n is the letter's offset from A, so ROC (n=2) starts at (48, 184).
    const int n = text::at(deviceId, 2) - 'A';
    switch (kindOf(deviceId).value_or(DeviceKind::Host)) {
        case DeviceKind::Router:
            return {48, 40 + 72 * n};
        case DeviceKind::Switch:
            return {328, 45 + 72 * n};
        case DeviceKind::Host:
            // Hosts fill two columns of four: PCF (n=5) goes to the second column, row 1, at (648,
            // 176).
            return {n < 4 ? 592 : 648, 104 + 72 * (n % 4)};
    }
    return {};
}

Point labelHomeOf(std::string_view deviceId) {
    // A host's label sits under its 32-pixel image; router and switch labels sit 16 pixels above
    // theirs.
    const Point home = homeOf(deviceId);
    if (kindOf(deviceId) == DeviceKind::Host)
        return {home.x + 3, home.y + 32};
    return {home.x, home.y - 16};
}

}  // namespace pw
