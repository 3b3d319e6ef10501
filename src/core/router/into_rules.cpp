// The recognition order of `into`. A line is taken by the first row whose
// test holds, so the order is part of the behaviour. The rows that leave work
// for the dispatcher (reload, the two empty lines after "press Enter to get
// started", an image transfer) say so in their follow-up. Rows that store nothing
// (the OSPF area lines, frame-relay and PPP) repeat the prompt; the ping row
// prints its report before the prompt it repeats. The rows the switch places
// alike are the kit's (Mode::…).

#include <array>

#include "console/mode_commands.hpp"
#include "console/mode_rows.hpp"
#include "router/access_list_config.hpp"
#include "router/interface_config.hpp"
#include "router/into.hpp"
#include "router/router_modes.hpp"
#include "router/routing_config.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

using namespace router_modes;
using namespace router_interfaces;
using namespace router_routing;
using namespace router_access_lists;
using Mode = ModeRows<IntoContext>;

// The shared mode commands this table places in rows of its own.
constexpr auto repeatPrompt = kitEffect<IntoContext, mode_commands::repeatPrompt>;
// Each alias gives a shared mode command the IntoContext signature so it can sit in an IntoRule.
// The hostname row takes any line holding "g)#ho", e.g. "R1(config)#host R2". That row sits after
// every "ip ..." and "no ..." global row, so those lines are never read as a hostname.
constexpr auto hostname = kitEffect<IntoContext, mode_commands::hostname>;
// The secret row needs only "g)#en" and a " s" anywhere in the line. Because it comes before the
// password row, a line holding both " s" and " p", such as "R1(config)#enable password s3", is
// taken as a secret.
constexpr auto enableSecret = kitEffect<IntoContext, mode_commands::enableSecret>;
// Reached only when the line has "g)#en" but no " s", e.g. "R1(config)#enable password cisco".
constexpr auto enablePassword = kitEffect<IntoContext, mode_commands::enablePassword>;

bool has(std::string_view line, std::string_view s) {
    return text::contains(line, s);
}

// The line's text up to and including its first ":".
std::string dialoguePrompt(std::string_view line) {
    const auto colon = text::find(line, ":");
    // A line without ":" gives an empty string, which equals neither dialogue question, so it
    // falls through to later rows.
    return colon == text::npos ? std::string() : text::left(line, colon + 1);
}

// clang-format off
const std::array kRules = {
    IntoRule{"rommon copy xmodem", "rommon>copy xmodem:c2600.bin flash:c2600.bin",
             [](std::string_view l) { return has(l, "rommon>copy ") && has(l, "xmodem:") && has(l, "flash:"); },
             copyXmodem, FollowUp::Transfer},
    IntoRule{"rommon dir flash", "rommon>dir flash:", [](std::string_view l) { return has(l, ">dir flash:"); }, romPrompt},
    IntoRule{"dir flash", "router#dir flash:", [](std::string_view l) { return has(l, "#dir flash:"); }, repeatPrompt},
    IntoRule{"rommon confreg", "rommon>confreg 0x9226", [](std::string_view l) { return has(l, "rommon>confreg"); }, confreg},
    Mode::enable,
    Mode::enablePasswordAnswer(checkEnablePassword),
    Mode::configureTerminal,
    IntoRule{"rommon ip_address", "rommon>ip_address=10.1.1.1",
             [](std::string_view l) { return text::startsWith(l, "rommon>ip_address="); }, romIpAddress},
    IntoRule{"rommon ip_subnet_mask", "rommon>ip_subnet_mask=255.0.0.0",
             [](std::string_view l) { return text::startsWith(l, "rommon>ip_subnet_mask="); }, romSubnetMask},
    IntoRule{"rommon tftp_server", "rommon>tftp_server=10.1.1.2",
             [](std::string_view l) { return text::startsWith(l, "rommon>tftp_server="); }, romTftpServer},
    IntoRule{"rommon tftp_file", "rommon>tftp_file=c2600.bin",
             [](std::string_view l) { return text::startsWith(l, "rommon>tftp_file="); }, romTftpFile},
    IntoRule{"rommon tftpdnld", "rommon>tftpdnld", [](std::string_view l) { return l == "rommon>tftpdnld"; }, tftpdnld, FollowUp::Transfer},
    IntoRule{"reload", "router#reload",
             [](std::string_view l) {
                 // rommon>reset and rommon>boot must match exactly. Any other line qualifies when
                 // the text after its first "#" is exactly "reload", e.g. "R1#reload" gives
                 // "reload". "R1#reload now" gives "reload now" and does not match. The Reload
                 // follow-up leaves the restart to the dispatcher.
                 return l == "rommon>reset" || l == "rommon>boot" || text::after(l, "#") == "reload";
             },
             reload, FollowUp::Reload},
    Mode::show,
    Mode::ping(ping),
    IntoRule{"copy tftp flash", "router#copy tftp flash:",
             [](std::string_view l) { return has(l, "#copy tftp flash:") && !has(l, ")"); }, copyTftpFlash},
    IntoRule{"copy", "router#copy running-config startup-config",
             [](std::string_view l) { return has(l, "#copy ") && !has(l, ")"); }, repeatPrompt},
    IntoRule{"tftp server answer", "tftp server ip address:10.1.1.2",
             [](std::string_view l) { return dialoguePrompt(l) == "tftp server ip address:"; }, tftpServerAnswer},
    IntoRule{"flash name answer", "flash name:c2600.bin", [](std::string_view l) { return dialoguePrompt(l) == "flash name:"; },
             flashNameAnswer, FollowUp::Transfer},
    // An exit without a prompt character or mode leaves the console: "press
    // Enter to get started" and two empty lines.
    IntoRule{"exit to the start", "router>exit",
             [](std::string_view l) { return has(l, "exit") && !has(l, "subif") && !has(l, "-") && !has(l, "(") && !has(l, "#"); },
             exitMode, FollowUp::PressLines},
    Mode::exit(exitMode),
    IntoRule{"config-register", "router(config)#config-register 0x2102",
             [](std::string_view l) { return has(l, "g)#config-register"); }, configRegister},
    IntoRule{"access-list entry", "router(config)#access-list 1 deny 10.0.0.0 0.255.255.255",
             [](std::string_view l) { return has(l, "g)#access-list") && (has(l, "deny") || has(l, "permit")); },
             collectEntry},
    IntoRule{"ip routing", "router(config)#ip routing", [](std::string_view l) { return has(l, "g)#ip routing"); },
             ipRouting},
    IntoRule{"no ip routing", "router(config)#no ip routing", [](std::string_view l) { return has(l, "g)#no ip routing"); },
             noIpRouting},
    IntoRule{"ip route", "router(config)#ip route 10.0.0.0 255.0.0.0 20.1.1.1",
             [](std::string_view l) { return has(l, "g)#ip route "); }, addRoute},
    IntoRule{"no ip route", "router(config)#no ip route 10.0.0.0 255.0.0.0 20.1.1.1",
             [](std::string_view l) { return has(l, "g)#no ip route "); }, removeRoute},
    IntoRule{"network", "router(config-router)#network 10.0.0.0", [](std::string_view l) { return has(l, "er)#network "); },
             addNetwork},
    IntoRule{"no network all", "router(config-router)#no network all", [](std::string_view l) { return has(l, "#no network all"); },
             removeAllNetworks},
    IntoRule{"no network", "router(config-router)#no network 10.0.0.0", [](std::string_view l) { return has(l, "#no network "); },
             removeNetwork},
    IntoRule{"hostname", "router(config)#hostname R1", [](std::string_view l) { return has(l, "g)#ho"); }, hostname},
    IntoRule{"router rip", "router(config)#router rip", [](std::string_view l) { return has(l, "g)#ro") && has(l, "rip"); },
             startRip},
    IntoRule{"router ospf", "router(config)#router ospf 1",
             [](std::string_view l) { return has(l, "g)#ro") && has(l, "ospf"); }, startOspf},
    IntoRule{"router igrp", "router(config)#router igrp 1",
             [](std::string_view l) { return has(l, "g)#ro") && has(l, "igrp"); }, startIgrp},
    IntoRule{"no router rip", "router(config)#no router rip",
             [](std::string_view l) { return has(l, "g)#no ro") && has(l, "rip"); }, stopRip},
    IntoRule{"no router ospf", "router(config)#no router ospf 1",
             [](std::string_view l) { return has(l, "g)#no ro") && has(l, "ospf"); }, stopOspf},
    IntoRule{"no router igrp", "router(config)#no router igrp 1",
             [](std::string_view l) { return has(l, "g)#no ro") && has(l, "igrp"); }, stopIgrp},
    IntoRule{"enable secret", "router(config)#enable secret cisco", [](std::string_view l) { return has(l, "g)#en") && has(l, " s"); },
             enableSecret},
    IntoRule{"enable password", "router(config)#enable password cisco",
             [](std::string_view l) { return has(l, "g)#en") && has(l, " p"); }, enablePassword},
    IntoRule{"area range", "router(config-router)#area 0 range 10.0.0.0 255.0.0.0",
             [](std::string_view l) { return has(l, "#area") && has(l, " range "); }, repeatPrompt},
    IntoRule{"area stub", "router(config-router)#area 1 stub", [](std::string_view l) { return has(l, "#area") && has(l, " stub"); },
             repeatPrompt},
    IntoRule{"frame-relay switching", "router(config)#frame-relay switching",
             [](std::string_view l) { return has(l, "g)#frame-relay switching"); }, repeatPrompt},
    Mode::lineConsole,
    Mode::lineVty,
    IntoRule{"interface .1", "router(config)#interface f0/0.1",
             [](std::string_view l) { return has(l, "#int") && (has(l, "0.1") || has(l, "1.1")); }, enterSubinterface1},
    IntoRule{"interface .2", "router(config)#interface f0/0.2",
             [](std::string_view l) { return has(l, "#int") && (has(l, "0.2") || has(l, "1.2")); }, enterSubinterface2},
    IntoRule{"interface", "router(config)#interface f0/0", [](std::string_view l) { return has(l, "#int") && has(l, ")"); },
             enterInterface},
    IntoRule{"ip access-group", "router(config-if)#ip access-group 1 in",
             [](std::string_view l) { return has(l, "if)#ip ac") && has(l, "-group"); }, bindList},
    IntoRule{"no ip access-group", "router(config-if)#no ip access-group 1 in",
             [](std::string_view l) { return has(l, "if)#no ip ac") && has(l, "-group"); }, unbindList},
    IntoRule{"no access-list", "router(config)#no access-list 1", [](std::string_view l) { return has(l, "ig)#no ac"); }, deleteList},
    IntoRule{"shutdown", "router(config-if)#shutdown", [](std::string_view l) { return has(l, "#shut"); }, shutdownPort},
    IntoRule{"no shutdown", "router(config-if)#no shutdown", [](std::string_view l) { return has(l, "#no sh"); }, noShutdown},
    IntoRule{"clock rate", "router(config-if)#clock rate 64000", [](std::string_view l) { return has(l, "#clock rate"); },
             clockRate},
    IntoRule{"subinterface .1 address", "router(config-subif.1)#ip address 10.1.1.1 255.255.255.0",
             [](std::string_view l) { return has(l, "#ip ad") && has(l, "subif.1"); }, subinterface1Address},
    IntoRule{"subinterface .2 or secondary address", "router(config-subif.2)#ip address 10.1.2.1 255.255.255.0",
             [](std::string_view l) { return (has(l, "#ip ad") && has(l, "subif.2")) || has(l, "second"); },
             secondAddress},
    IntoRule{"isl .1", "router(config-subif.1)#encapsulation isl 2",
             [](std::string_view l) { return has(l, "subif.1)#encap") && has(l, " isl "); }, isl1},
    IntoRule{"isl .2", "router(config-subif.2)#encapsulation isl 3",
             [](std::string_view l) { return has(l, "subif.2)#encap") && has(l, " isl "); }, isl2},
    // Serial encapsulation and frame-relay lines at the interface prompt are
    // accepted and not kept, so a textbook serial lab meets no "?". They sit
    // between the ISL rows and the address removals.
    IntoRule{"serial encapsulation", "router(config-if)#encapsulation frame-relay",
             [](std::string_view l) {
                 // "-if)#" matches only the interface prompt. "(config-subif.1)#" holds "if.1)#",
                 // not "-if)#", so encapsulation lines at a subinterface prompt never reach this
                 // row. Any "-if)#frame-relay " line, such as "R1(config-if)#frame-relay
                 // interface-dlci 100", is taken whatever follows the keyword.
                 return (has(l, "-if)#encap") && (has(l, " frame-relay") || has(l, " ppp"))) ||
                        has(l, "-if)#frame-relay ");
             },
             repeatPrompt},
    IntoRule{"no subinterface .1 address", "router(config-subif.1)#no ip address",
             [](std::string_view l) { return has(l, "#no ip ad") && has(l, "subif.1"); }, noSubinterface1Address},
    IntoRule{"no subinterface .2 address", "router(config-subif.2)#no ip address",
             [](std::string_view l) { return has(l, "#no ip ad") && has(l, "subif.2"); }, noSecondAddress},
    IntoRule{"no ip address", "router(config-if)#no ip address", [](std::string_view l) { return has(l, "-if)#no ip ad"); },
             noInterfaceAddress},
    IntoRule{"ip address", "router(config-if)#ip address 10.1.1.1 255.255.255.0",
             [](std::string_view l) { return has(l, "-if)#ip ad"); }, interfaceAddress},
    Mode::login,
    Mode::noLogin,
    Mode::linePassword,
    IntoRule{"empty line", "", [](std::string_view l) { return l.empty(); }, emptyLine},
    Mode::notRecognised,
};
// clang-format on

}  // namespace

// A view over the static array, valid for the program's life. Rows are tried front to back, so
// specific rows precede general ones. "interface .1" and ".2" come before "interface", whose
// "#int" and ")" test would also take "R1(config)#interface f0/0.1". "no network all" comes before
// "no network". "copy tftp flash" comes before "copy". "exit to the start" comes before
// Mode::exit.
std::span<const IntoRule> intoRules() {
    return kRules;
}

}  // namespace pw
