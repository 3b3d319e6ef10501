/*
 * Builds the Tab completion keyword text once from a fixed ordered table and hands out the same
 * string on every call. The table holds the router family, a bare "/" line and an empty line, then
 * the switch family and the host family, each keyword carrying its marker in front and a "." after
 * it.
 */
#include "templates/keyword_list.hpp"

#include <string_view>

namespace pw::templates {

namespace {

// The order decides which keyword a prefix completes to: the first that begins with it.
constexpr std::string_view kLines[] = {
    ".",
    "/0x9226.",
    "/0x2102.",
    "/area.",
    "/access-.",
    "/access-list.",
    "/access-group.",
    "/address.",
    "/config.",
    "/console.",
    "/confreg.",
    "/configure.",
    "/clock.",
    "/clear.",
    "/disconnetc.",
    "/disable.",
    "/dead-interval.",
    "/deny.",
    "/erase.",
    "/enable.",
    "/encapsulation.",
    "/frame-relay.",
    "/hello-interval.",
    "/hostname.",
    "/interface.",
    "/icmp.",
    "/interval.",
    "/intf-type.",
    "/login.",
    "/logout.",
    "/local-dlci.",
    "/network.",
    "/neighbor.",
    "/ospf.",
    "/password.",
    "/premit.",
    "/priority.",
    "/protocol.",
    "/running-config.",
    "/retransmit-interval.",
    "/reload.",
    "/route.",
    "/range.",
    "/secret.",
    "/show.",
    "/shutdown.",
    "/secondary.",
    "/switching.",
    "/startup-config.",
    "/stub.",
    "/terminal.",
    "/telnet.",
    "/version.",
    "/write.",
    "/",
    "",
    "?access.",
    "?address.",
    "?config.",
    "?console.",
    "?configure.",
    "?confreg.",
    "?default-gateway.",
    "?database.",
    "?disconnetc.",
    "?disable.",
    "?erase.",
    "?enable.",
    "?gateway.",
    "?hostname.",
    "?interface.",
    "?login.",
    "?logout.",
    "?mode.",
    "?multi.",
    "?password.",
    "?reload.",
    "?remove.",
    "?running-config.",
    "?secret.",
    "?show.",
    "?shutdown.",
    "?switchport.",
    "?switchport access vlan 2.",
    "?switchport mode trunk.",
    "?terminal.",
    "?trunk.",
    "?telnet.",
    "?startup-config.",
    "?vlan.",
    "?write.",
    "#ifconfig.",
    "#default.",
    "#gateway.",
    "#route.",
    "#netmask.",
    "#eth0.",
    "#shutdown -h now.",
    "#init 0.",
    "#logout.",
    "#telnet.",
    "#down.",
};
// Joins the table with a '\n' after every line, the last included, so every keyword sits on a line
// of its own; by the table's first-match order, "/con" completes to "/config." and "/conf" also
// does, while "/configu" is needed for "/configure.".
std::string joined() {
    std::string text;
    for (auto line : kLines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace

// The function-local static is built on the first call only, with initialisation that C++ makes
// thread-safe, and the returned reference stays valid until the program ends.
const std::string& keywordList() {
    static const std::string text = joined();
    return text;
}

}  // namespace pw::templates
