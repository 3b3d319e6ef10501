/*
 * Builds the Chinese sentences that explain why a ping's path stops. Each function joins its
 * arguments around fixed wording and returns a new std::string. The functions share no state, so
 * they can be called in any order. Apart from vlanName, they are used only when a reason is
 * wanted. Port names are cut to their first three characters wherever a sentence needs the device
 * that holds the port.
 */
#include "packet/walk_reasons.hpp"

namespace pw::reason {

namespace {

// Copies a view into a std::string. A string literal and a string_view cannot be joined with +, so
// each sentence starts or continues from one of these copies.
std::string s(std::string_view v) {
    return std::string(v);
}

}  // namespace

std::string hostWithoutAddress(std::string_view host) {
    return s(host) + " 没有配置 IP 地址";
}
std::string switchWithoutAddress(std::string_view sw) {
    return s(sw) + " 没有配置管理 IP 地址";
}
std::string routerWithoutAddress(std::string_view router) {
    return s(router) + " 的端口都没有配置 IP 地址";
}
std::string hostWithoutCable(std::string_view host) {
    return s(host) + " 没有连接网线";
}
std::string cabledToConsole(std::string_view device, std::string_view far) {
    // substr(0, 3) keeps the device part of the far port's name. A name shorter than three
    // characters is kept whole, and an empty one gives an empty device.
    return s(device) + " 的网线接在 " + s(far.substr(0, 3)) + " 的控制台口上，不传送 IP 包";
}

std::string nobodyOwns(std::string_view address) {
    return "没有设备使用地址 " + s(address);
}
std::string notCabled(std::string_view target, std::string_view far) {
    // An empty far end means there is no cable at all. Otherwise the cable ends on a console port,
    // named by its device as in cabledToConsole.
    if (far.empty())
        return "目标 " + s(target) + " 没有连接网线";
    return "目标 " + s(target) + " 的网线接在 " + s(far.substr(0, 3)) +
           " 的控制台口上，不传送 IP 包";
}

std::string noGateway(std::string_view device) {
    return s(device) + " 没有配置默认网关";
}
std::string gatewayOwnedByNobody(std::string_view device, std::string_view gateway) {
    return s(device) + " 的网关 " + s(gateway) + " 不属于任何设备";
}
std::string gatewayNotCabled(std::string_view device, std::string_view gateway,
                             std::string_view owner) {
    // The owner appears twice: first as where the gateway address lives, then as the device that
    // lacks a cable.
    return s(device) + " 的网关 " + s(gateway) + " 在 " + s(owner) + " 上，" + s(owner) +
           " 没有连接网线";
}
std::string gatewayOutsideSubnet(std::string_view device, std::string_view gateway,
                                 std::string_view subnet) {
    return s(device) + " 的网关 " + s(gateway) + " 不在 " + s(device) + " 所在的子网 " + s(subnet) +
           " 内";
}

std::string vlanName(std::string_view vlan) {
    // An empty VLAN is the default one, so "" gives "默认 VLAN" and "10" gives "VLAN 10".
    return vlan.empty() ? "默认 VLAN" : "VLAN " + s(vlan);
}

namespace {

// "在 VLAN 10", "在默认 VLAN": a blank only before the Latin word.
std::string spaced(std::string_view word, std::string_view vlan) {
    return s(word) + (vlan.empty() ? "" : " ") + vlanName(vlan);
}

}  // namespace
std::string vlansDiffer(std::string_view source, std::string_view sourceVlan,
                        std::string_view target, std::string_view targetVlan) {
    // Both sides go through spaced, so a default VLAN on either side reads without a blank, for
    // example "在默认 VLAN" beside "在 VLAN 20".
    return s(source) + " " + spaced("在", sourceVlan) + "，" + s(target) + " " +
           spaced("在", targetVlan) + "，不同 VLAN 之间不能直接相通";
}
std::string portInOtherVlan(std::string_view switchPort, std::string_view portVlan,
                            std::string_view source, std::string_view sourceVlan) {
    return "交换机端口 " + s(switchPort) + " " + spaced("在", portVlan) + "，而 " + s(source) +
           " " + spaced("在", sourceVlan) + "，该端口也不是 trunk";
}
std::string linkMissesVlan(std::string_view switchPort, std::string_view far,
                           std::string_view vlan) {
    // With an empty word, spaced("", "10") gives " VLAN 10", with its blank before the Latin word.
    // spaced("", "") gives "默认 VLAN", joined straight onto "不通".
    return s(switchPort) + " 与 " + s(far) + " 之间的连线不通" + spaced("", vlan) +
           "：两端不都在该 VLAN，也不都是 trunk";
}
std::string notWithinSwitches(std::string_view source, std::string_view sw,
                              std::string_view destination) {
    return s(source) + " 与 " + s(destination) + " 在同一子网，但在 " + s(sw) +
           " 及与之相连的交换机上找不到 " + s(destination);
}
std::string noRouterReached(std::string_view source, std::string_view attachedTo) {
    // When the source is its own attachment point, the "经 …" clause is dropped so the same device
    // is not named twice.
    if (source == attachedTo)
        return s(source) + " 连不到任何路由器（最多经过两台交换机）";
    return s(source) + " 经 " + s(attachedTo) + " 连不到任何路由器（最多经过两台交换机）";
}

std::string portShutDown(std::string_view port) {
    return "路由器端口 " + s(port) + " 处于关闭状态（shutdown）";
}
std::string portWithoutAddress(std::string_view port) {
    return "路由器端口 " + s(port) + " 没有配置 IP 地址";
}
std::string notOnSegment(std::string_view slot, std::string_view destination) {
    return "在 " + s(slot) + " 所连的网段上找不到 " + s(destination) +
           "（请检查网线、VLAN 和 trunk）";
}
std::string noRoute(std::string_view router, std::string_view network,
                    std::string_view destination) {
    return s(router) + " 没有通往 " + s(network) + " 的路由（目标 " + s(destination) + "）";
}
std::string nextHopOwnedByNobody(std::string_view router, std::string_view nextHop) {
    return s(router) + " 的路由下一跳 " + s(nextHop) + " 不属于任何设备";
}
std::string nextHopNotCabled(std::string_view router, std::string_view nextHop,
                             std::string_view owner) {
    return s(router) + " 的路由下一跳 " + s(nextHop) + " 在 " + s(owner) + " 上，" + s(owner) +
           " 没有连接网线";
}
std::string nextHopBehindSwitchOnly(std::string_view router, std::string_view nextHop,
                                    std::string_view switchPort) {
    return s(router) + " 的路由下一跳 " + s(nextHop) + " 连在 " + s(switchPort) +
           " 上，那台交换机上找不到路由器";
}
std::string nextHopCabledElsewhere(std::string_view router, std::string_view nextHop,
                                   std::string_view owner, std::string_view far) {
    return s(router) + " 的路由下一跳 " + s(nextHop) + " 在 " + s(owner) + " 上，但 " + s(owner) +
           " 的网线连到 " + s(far) + "，不是连到 " + s(router);
}
std::string accessListDenies(std::string_view number, std::string_view port, bool inbound,
                             std::string_view source, std::string_view destination) {
    // The router is named from the first three characters of the port. inbound picks the (in) or
    // (out) wording that follows the port.
    return s(port.substr(0, 3)) + " 的访问列表 " + s(number) + " 在端口 " + s(port) +
           (inbound ? " 的入方向（in）" : " 的出方向（out）") + "拒绝了从 " + s(source) + " 到 " +
           s(destination) + " 的包";
}
std::string noWay(std::string_view destination) {
    return "找不到通往 " + s(destination) + " 的路径";
}
std::string tooManyHops(std::string_view router, int tables, std::string_view destination) {
    // The table count is written in decimal by std::to_string, so tables = 8 reads "经过 8
    // 个路由器的路由表后".
    return "经过 " + std::to_string(tables) + " 个路由器的路由表后到达 " + s(router) +
           "，仍未到达 " + s(destination) + "：超出了 ping 跟踪的跳数（是否有路由环路？）";
}

}  // namespace pw::reason
