#pragma once
// The fixed device catalogue: six routers, six switches, eight hosts, their
// ports and canvas geometry. The first two characters of a DeviceId or PortId
// give the kind, the third the device letter; the first three characters of a
// PortId are its DeviceId.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

enum class DeviceKind { Router, Switch, Host };

inline constexpr std::array<std::string_view, 6> kRouterIds = {"ROA", "ROB", "ROC",
                                                               "ROD", "ROE", "ROF"};
inline constexpr std::array<std::string_view, 6> kSwitchIds = {"SWA", "SWB", "SWC",
                                                               "SWD", "SWE", "SWF"};
inline constexpr std::array<std::string_view, 8> kHostIds = {"PCA", "PCB", "PCC", "PCD",
                                                             "PCE", "PCF", "PCG", "PCH"};

// The kind named by the first two characters of a DeviceId or PortId.
std::optional<DeviceKind> kindOf(std::string_view id);
bool isDeviceId(std::string_view id);
// The DeviceId part of a PortId (its first three characters).
std::string deviceOf(std::string_view portId);

// The devices of one kind in the order A, B, C ...
std::vector<std::string> devicesOf(DeviceKind kind);
// The PortIds of a device in the order its Links are released on deletion:
// router s0, s1, f0, f1, console; switch f1..f8; a host its own id.
std::vector<std::string> linkReleasePorts(std::string_view deviceId);

// The text of a device's canvas label ("Router 2621A", "Switch 2900B", "Host C").
std::string labelText(std::string_view deviceId);
// The name of a device's label control (LRA, LSB, LPC).
std::string labelName(std::string_view deviceId);

struct Size {
    int width = 0;
    int height = 0;
};
struct Point {
    int x = 0;
    int y = 0;
};

Size deviceImageSize(DeviceKind kind);
// A port image's offset from its device image's top-left corner and its size.
struct PortGeometry {
    std::string key;  // f0, f1, aux, console, s0, s1, or f1..f8
    Point offset;
    Size size;
};
// Router ports in canvas order f0, f1, aux, console, s0, s1; switch ports f1..f8.
const std::vector<PortGeometry>& portGeometry(DeviceKind kind);

// Home positions (top-left) of a device image and its label.
Point homeOf(std::string_view deviceId);
Point labelHomeOf(std::string_view deviceId);
inline constexpr Point kTftpLabelHome{592, 88};

}  // namespace pw
