// The recognition order of `into`. A line is taken by the first row whose
// test holds, so the order is part of the behaviour. Rows that store nothing
// (the OSPF area lines, frame-relay and PPP) repeat the prompt; the ping row
// prints its report before the prompt it repeats.

#include <array>

#include "router/access_list_config.hpp"
#include "router/interface_config.hpp"
#include "router/into.hpp"
#include "router/ping_command.hpp"
#include "router/router_modes.hpp"
#include "router/routing_config.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

using namespace router_modes;
using namespace router_interfaces;
using namespace router_routing;
using namespace router_access_lists;

bool has(std::string_view line, std::string_view s) {
    return text::contains(line, s);
}

// The line's text up to and including its first ":".
std::string dialoguePrompt(std::string_view line) {
    const auto colon = text::find(line, ":");
    return colon == text::npos ? std::string() : text::left(line, colon + 1);
}

// clang-format off
const std::array kRules = {
    IntoRule{1, "rommon>copy xmodem:c2600.bin flash:c2600.bin",
             [](std::string_view l) { return has(l, "rommon>copy ") && has(l, "xmodem:") && has(l, "flash:"); },
             copyXmodem},
    IntoRule{2, "rommon>dir flash:", [](std::string_view l) { return has(l, ">dir flash:"); }, romPrompt},
    IntoRule{3, "router#dir flash:", [](std::string_view l) { return has(l, "#dir flash:"); }, repeatPrompt},
    IntoRule{4, "rommon>confreg 0x9226", [](std::string_view l) { return has(l, "rommon>confreg"); }, confreg},
    IntoRule{5, "router>enable", [](std::string_view l) { return has(l, ">en"); }, askEnablePassword},
    IntoRule{6, "password:cisco", [](std::string_view l) { return text::startsWith(l, "password:"); },
             checkEnablePassword},
    IntoRule{7, "router#conf t",
             [](std::string_view l) { return has(l, "#conf") && has(l, " t") && !has(l, ")"); },
             configureTerminal},
    IntoRule{8, "rommon>ip_address=10.1.1.1",
             [](std::string_view l) { return text::startsWith(l, "rommon>ip_address="); }, romIpAddress},
    IntoRule{9, "rommon>ip_subnet_mask=255.0.0.0",
             [](std::string_view l) { return text::startsWith(l, "rommon>ip_subnet_mask="); }, romSubnetMask},
    IntoRule{10, "rommon>tftp_server=10.1.1.2",
             [](std::string_view l) { return text::startsWith(l, "rommon>tftp_server="); }, romTftpServer},
    IntoRule{11, "rommon>tftp_file=c2600.bin",
             [](std::string_view l) { return text::startsWith(l, "rommon>tftp_file="); }, romTftpFile},
    IntoRule{12, "rommon>tftpdnld", [](std::string_view l) { return l == "rommon>tftpdnld"; }, tftpdnld},
    IntoRule{13, "router#reload",
             [](std::string_view l) {
                 return l == "rommon>reset" || l == "rommon>boot" || text::after(l, "#") == "reload";
             },
             reload},
    IntoRule{14, "router#show version", [](std::string_view l) { return has(l, "#sh") && !has(l, ")"); },
             repeatPrompt},
    IntoRule{15, "router#ping 10.1.1.1", [](std::string_view l) { return has(l, "#ping") && !has(l, ")"); },
             pingCommand},
    IntoRule{16, "router#copy tftp flash:",
             [](std::string_view l) { return has(l, "#copy tftp flash:") && !has(l, ")"); }, copyTftpFlash},
    IntoRule{17, "router#copy running-config startup-config",
             [](std::string_view l) { return has(l, "#copy ") && !has(l, ")"); }, repeatPrompt},
    IntoRule{18, "tftp server ip address:10.1.1.2",
             [](std::string_view l) { return dialoguePrompt(l) == "tftp server ip address:"; }, tftpServerAnswer},
    IntoRule{19, "flash name:c2600.bin", [](std::string_view l) { return dialoguePrompt(l) == "flash name:"; },
             flashNameAnswer},
    IntoRule{20, "router(config-if)#exit", [](std::string_view l) { return has(l, "exit"); }, exitMode},
    IntoRule{21, "router(config)#config-register 0x2102",
             [](std::string_view l) { return has(l, "g)#config-register"); }, configRegister},
    IntoRule{22, "router(config)#access-list 1 deny 10.0.0.0 0.255.255.255",
             [](std::string_view l) { return has(l, "g)#access-list") && (has(l, "deny") || has(l, "permit")); },
             collectEntry},
    IntoRule{23, "router(config)#ip routing", [](std::string_view l) { return has(l, "g)#ip routing"); },
             ipRouting},
    IntoRule{24, "router(config)#no ip routing", [](std::string_view l) { return has(l, "g)#no ip routing"); },
             noIpRouting},
    IntoRule{25, "router(config)#ip route 10.0.0.0 255.0.0.0 20.1.1.1",
             [](std::string_view l) { return has(l, "g)#ip route "); }, addRoute},
    IntoRule{26, "router(config)#no ip route 10.0.0.0 255.0.0.0 20.1.1.1",
             [](std::string_view l) { return has(l, "g)#no ip route "); }, removeRoute},
    IntoRule{27, "router(config-router)#network 10.0.0.0", [](std::string_view l) { return has(l, "er)#network "); },
             addNetwork},
    IntoRule{28, "router(config-router)#no network all", [](std::string_view l) { return has(l, "#no network all"); },
             removeAllNetworks},
    IntoRule{29, "router(config-router)#no network 10.0.0.0", [](std::string_view l) { return has(l, "#no network "); },
             removeNetwork},
    IntoRule{30, "router(config)#hostname R1", [](std::string_view l) { return has(l, "g)#ho"); }, hostname},
    IntoRule{31, "router(config)#router rip", [](std::string_view l) { return has(l, "g)#ro") && has(l, "rip"); },
             startRip},
    IntoRule{32, "router(config)#router ospf 1",
             [](std::string_view l) { return has(l, "g)#ro") && has(l, "ospf"); }, startOspf},
    IntoRule{33, "router(config)#router igrp 1",
             [](std::string_view l) { return has(l, "g)#ro") && has(l, "igrp"); }, startIgrp},
    IntoRule{34, "router(config)#no router rip",
             [](std::string_view l) { return has(l, "g)#no ro") && has(l, "rip"); }, stopRip},
    IntoRule{35, "router(config)#no router ospf 1",
             [](std::string_view l) { return has(l, "g)#no ro") && has(l, "ospf"); }, stopOspf},
    IntoRule{36, "router(config)#no router igrp 1",
             [](std::string_view l) { return has(l, "g)#no ro") && has(l, "igrp"); }, stopIgrp},
    IntoRule{37, "router(config)#enable secret cisco", [](std::string_view l) { return has(l, "g)#en") && has(l, " s"); },
             enableSecret},
    IntoRule{38, "router(config)#enable password cisco",
             [](std::string_view l) { return has(l, "g)#en") && has(l, " p"); }, enablePassword},
    IntoRule{39, "router(config-router)#area 0 range 10.0.0.0 255.0.0.0",
             [](std::string_view l) { return has(l, "#area") && has(l, " range "); }, repeatPrompt},
    IntoRule{40, "router(config-router)#area 1 stub", [](std::string_view l) { return has(l, "#area") && has(l, " stub"); },
             repeatPrompt},
    IntoRule{41, "router(config)#frame-relay switching",
             [](std::string_view l) { return has(l, "g)#frame-relay switching"); }, repeatPrompt},
    IntoRule{42, "router(config)#line console 0", [](std::string_view l) { return has(l, ")#line con"); }, lineConsole},
    IntoRule{43, "router(config)#line vty 0 4", [](std::string_view l) { return has(l, ")#line vty"); }, lineVty},
    IntoRule{44, "router(config)#interface f0/0.1",
             [](std::string_view l) { return has(l, "#int") && (has(l, "0.1") || has(l, "1.1")); }, enterSubinterface1},
    IntoRule{45, "router(config)#interface f0/0.2",
             [](std::string_view l) { return has(l, "#int") && (has(l, "0.2") || has(l, "1.2")); }, enterSubinterface2},
    IntoRule{46, "router(config)#interface f0/0", [](std::string_view l) { return has(l, "#int") && has(l, ")"); },
             enterInterface},
    IntoRule{47, "router(config-if)#ip access-group 1 in",
             [](std::string_view l) { return has(l, "if)#ip ac") && has(l, "-group"); }, bindList},
    IntoRule{48, "router(config-if)#no ip access-group 1 in",
             [](std::string_view l) { return has(l, "if)#no ip ac") && has(l, "-group"); }, unbindList},
    IntoRule{49, "router(config)#no access-list 1", [](std::string_view l) { return has(l, "ig)#no ac"); }, deleteList},
    IntoRule{50, "router(config-if)#shutdown", [](std::string_view l) { return has(l, "#shut"); }, shutdownPort},
    IntoRule{51, "router(config-if)#no shutdown", [](std::string_view l) { return has(l, "#no sh"); }, noShutdown},
    IntoRule{52, "router(config-if)#clock rate 64000", [](std::string_view l) { return has(l, "#clock rate"); },
             clockRate},
    IntoRule{53, "router(config-subif.1)#ip address 10.1.1.1 255.255.255.0",
             [](std::string_view l) { return has(l, "#ip ad") && has(l, "subif.1"); }, subinterface1Address},
    IntoRule{54, "router(config-subif.2)#ip address 10.1.2.1 255.255.255.0",
             [](std::string_view l) { return (has(l, "#ip ad") && has(l, "subif.2")) || has(l, "second"); },
             secondAddress},
    IntoRule{55, "router(config-subif.1)#encapsulation isl 2",
             [](std::string_view l) { return has(l, "subif.1)#encap") && has(l, " isl "); }, isl1},
    IntoRule{56, "router(config-subif.2)#encapsulation isl 3",
             [](std::string_view l) { return has(l, "subif.2)#encap") && has(l, " isl "); }, isl2},
    // Serial encapsulation and frame-relay lines at the interface prompt are
    // accepted and not kept, so a textbook serial lab meets no "?". They sit
    // between the ISL rows and the address removals and share row 56's number.
    IntoRule{56, "router(config-if)#encapsulation frame-relay",
             [](std::string_view l) {
                 return (has(l, "-if)#encap") && (has(l, " frame-relay") || has(l, " ppp"))) ||
                        has(l, "-if)#frame-relay ");
             },
             repeatPrompt},
    IntoRule{57, "router(config-subif.1)#no ip address",
             [](std::string_view l) { return has(l, "#no ip ad") && has(l, "subif.1"); }, noSubinterface1Address},
    IntoRule{58, "router(config-subif.2)#no ip address",
             [](std::string_view l) { return has(l, "#no ip ad") && has(l, "subif.2"); }, noSecondAddress},
    IntoRule{59, "router(config-if)#no ip address", [](std::string_view l) { return has(l, "-if)#no ip ad"); },
             noInterfaceAddress},
    IntoRule{60, "router(config-if)#ip address 10.1.1.1 255.255.255.0",
             [](std::string_view l) { return has(l, "-if)#ip ad"); }, interfaceAddress},
    IntoRule{61, "router(config-line)#login", [](std::string_view l) { return has(l, "-line)#lo"); }, lineLogin},
    IntoRule{62, "router(config-line)#no login", [](std::string_view l) { return has(l, "-line)#no lo"); },
             lineNoLogin},
    IntoRule{63, "router(config-line)#password cisco", [](std::string_view l) { return has(l, "-line)#pa"); },
             linePassword},
    IntoRule{64, "", [](std::string_view l) { return l.empty(); }, emptyLine},
    IntoRule{65, "router#frobnicate", [](std::string_view) { return true; }, notRecognised},
};
// clang-format on

}  // namespace

std::span<const IntoRule> intoRules() {
    return kRules;
}

}  // namespace pw
