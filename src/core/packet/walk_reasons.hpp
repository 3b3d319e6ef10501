#pragma once
// The sentences that say why a ping's path stops, in the student's terms:
// devices, ports, addresses, VLANs and list numbers as the lab stores them.
// The path walk builds them only when a reason is asked for.

#include <string>
#include <string_view>

namespace pw::reason {

inline constexpr std::string_view kNoDestination = "没有给出目标地址";

// The source itself.
std::string hostWithoutAddress(std::string_view host);
std::string switchWithoutAddress(std::string_view sw);
std::string routerWithoutAddress(std::string_view router);
std::string hostWithoutCable(std::string_view host);
std::string cabledToConsole(std::string_view device, std::string_view far);

// The destination.
std::string nobodyOwns(std::string_view address);
// `target` (a host, or a router port) is not cabled, or only to a console port.
std::string notCabled(std::string_view target, std::string_view far);

// The gateway of a host or a switch.
std::string noGateway(std::string_view device);
std::string gatewayOwnedByNobody(std::string_view device, std::string_view gateway);
std::string gatewayNotCabled(std::string_view device, std::string_view gateway,
                             std::string_view owner);
std::string gatewayOutsideSubnet(std::string_view device, std::string_view gateway,
                                 std::string_view subnet);

// Switches and VLANs. An empty VLAN is the default one.
std::string vlanName(std::string_view vlan);
std::string vlansDiffer(std::string_view source, std::string_view sourceVlan,
                        std::string_view target, std::string_view targetVlan);
std::string portInOtherVlan(std::string_view switchPort, std::string_view portVlan,
                            std::string_view source, std::string_view sourceVlan);
std::string linkMissesVlan(std::string_view switchPort, std::string_view far,
                           std::string_view vlan);
std::string notWithinSwitches(std::string_view source, std::string_view sw,
                              std::string_view destination);
std::string noRouterReached(std::string_view source, std::string_view attachedTo);

// Routers.
std::string portShutDown(std::string_view port);
std::string portWithoutAddress(std::string_view port);
std::string notOnSegment(std::string_view slot, std::string_view destination);
std::string noRoute(std::string_view router, std::string_view network,
                    std::string_view destination);
std::string nextHopOwnedByNobody(std::string_view router, std::string_view nextHop);
std::string nextHopNotCabled(std::string_view router, std::string_view nextHop,
                             std::string_view owner);
std::string nextHopBehindSwitchOnly(std::string_view router, std::string_view nextHop,
                                    std::string_view switchPort);
std::string nextHopCabledElsewhere(std::string_view router, std::string_view nextHop,
                                   std::string_view owner, std::string_view far);
std::string accessListDenies(std::string_view number, std::string_view port, bool inbound,
                             std::string_view source, std::string_view destination);
// The last word, when no rule above names the stop.
std::string noWay(std::string_view destination);
std::string tooManyHops(std::string_view router, int tables, std::string_view destination);

}  // namespace pw::reason
