// The recognition order of the host's commands. A line is taken by the first row
// whose test holds, so the order is part of the behaviour: "ifconfig eth0 …
// down" must meet the down row before the netmask row, and the two shows
// compare the whole line, so a trailing blank makes them unrecognised.

#include <array>

#include "console/console_session.hpp"
#include "host/host_commands.hpp"
#include "host/host_rules.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

using namespace host_commands;

bool has(const HostLine& l, std::string_view s) {
    return text::contains(l.line, s);
}

// clang-format off
const std::array<HostRow, 16> kRows = {{
    {"telnet", {"[root@PCA root]# telnet 10.1.1.1", "PCA"},
     [](const HostLine& l) { return has(l, "# telnet "); }, telnetCommand},
    {"vty password", {"ROB vty password: cisco", "PCA"},
     [](const HostLine& l) { return has(l, "vty password: "); }, vtyPassword},
    // "# log" takes logout and login alike.
    {"logout, login", {"[root@PCA root]# logout", "PCA"},
     [](const HostLine& l) { return has(l, "# log"); }, logout},
    {"login user", {"PCA login: root", "PCA"},
     [](const HostLine& l) { return l.line == hostLoginPrompt(l.host) + "root"; }, loginUser},
    {"login password", {"password: pearl", "PCA"},
     [](const HostLine& l) { return l.line == "password: pearl"; }, loginPassword},
    {"show gateway", {"[root@PCA root]# route", "PCA"},
     [](const HostLine& l) { return l.line == hostRootPrompt(l.host) + "route"; }, showGateway},
    {"show address", {"[root@PCA root]# ifconfig", "PCA"},
     [](const HostLine& l) { return l.line == hostRootPrompt(l.host) + "ifconfig"; }, showAddress},
    // "init 0" closes the window at any prompt.
    {"shutdown", {"[root@PCA root]# shutdown -h now", "PCA"},
     [](const HostLine& l) { return has(l, "# shutdown -h now") || has(l, "init 0"); }, shutdown},
    {"address down", {"[root@PCA root]# ifconfig eth0 10.1.1.2 netmask 255.255.0.0 down", "PCA"},
     [](const HostLine& l) { return has(l, "# ifconfig eth0 ") && has(l, "down"); }, addressDown},
    {"set address", {"[root@PCA root]# ifconfig eth0 10.1.1.2 netmask 255.255.0.0", "PCA"},
     [](const HostLine& l) { return has(l, "# ifconfig eth0 ") && has(l, "netmask"); }, setAddress},
    {"set gateway", {"[root@PCA root]# route add default gw 10.1.1.1", "PCA"},
     [](const HostLine& l) { return has(l, "# route add 0.0.0.0 g") || has(l, "# route add default g"); },
     setGateway},
    {"delete gateway", {"[root@PCA root]# route del 0.0.0.0 gw 10.1.1.1", "PCA"},
     [](const HostLine& l) { return has(l, "# route del 0.0.0.0 g") || has(l, "# route del default g"); },
     deleteGateway},
    // Only "# ping" is tested, so a ping typed after "# " at the login prompt runs too.
    {"ping", {"[root@PCA root]# ping 10.1.1.1", "PCA"},
     [](const HostLine& l) { return has(l, "# ping"); }, ping},
    {"login help", {"PCA login: ?", "PCA"},
     [](const HostLine& l) { return has(l, "?") && has(l, ":"); }, loginHelp},
    {"command help", {"[root@PCA root]# ?", "PCA"},
     [](const HostLine& l) { return has(l, "?") && has(l, "#"); }, commandHelp},
    {"anything else", {"[root@PCA root]# ls", "PCA"},
     [](const HostLine&) { return true; }, notRecognised},
}};
// clang-format on

}  // namespace

std::span<const HostRow> hostRows() {
    return kRows;
}

HostStep runHostLine(HostContext& ctx, std::string_view line) {
    const HostLine subject{line, ctx.host};
    return kRows[firstMatch(kRows, subject)].effect(ctx, subject);
}

std::string hostLoginPrompt(std::string_view host) {
    return std::string(host) + " login: ";
}

std::string hostRootPrompt(std::string_view host) {
    return "[root@" + std::string(host) + " root]# ";
}

}  // namespace pw
