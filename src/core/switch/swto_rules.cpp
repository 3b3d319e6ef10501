// The recognition order of `swto`. A line is taken by the first row whose
// test holds, so the order is part of the behaviour: a line with "exit"
// anywhere in it leaves the mode once the rows before it have passed it by,
// and "enable password" followed by a word beginning with "s" sets the secret.
// The rows the router places alike are the kit's (Mode::…).

#include <array>

#include "console/mode_commands.hpp"
#include "console/mode_rows.hpp"
#include "switch/switch_interfaces.hpp"
#include "switch/switch_modes.hpp"
#include "switch/swto.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

using namespace switch_modes;
using namespace switch_interfaces;
using Mode = ModeRows<CommandContext>;

bool has(std::string_view line, std::string_view s) {
    return text::contains(line, s);
}

// clang-format off
const std::array kRules = {
    Mode::enable,
    Mode::enablePasswordAnswer(),
    SwtoRule{"vlan database", "switch#vlan database",
             [](std::string_view l) { return has(l, "#vlan d") && !has(l, ")"); }, vlanDatabase},
    SwtoRule{"vlan", "switch(vlan)#vlan 10", [](std::string_view l) { return has(l, "(vlan)#vlan "); }, createVlan},
    SwtoRule{"no vlan", "switch(vlan)#no vlan 10", [](std::string_view l) { return has(l, "(vlan)#no v"); },
             deleteVlan},
    Mode::configureTerminal,
    Mode::show,
    Mode::ping(ping),
    // An exit without a prompt character or mode leaves the console: "press
    // Enter to get started" and two empty lines. Any other exit leaves a mode.
    SwtoRule{"exit to the start", "switch>exit",
             [](std::string_view l) { return has(l, "exit") && !has(l, "-") && !has(l, "(") && !has(l, "#"); },
             mode_commands::exitMode, FollowUp::PressLines},
    Mode::exit(),
    Mode::lineConsole,
    Mode::lineVty,
    SwtoRule{"hostname", "switch(config)#hostname S1", [](std::string_view l) { return has(l, "fig)#ho"); }, mode_commands::hostname},
    SwtoRule{"enable secret", "switch(config)#enable secret cisco",
             [](std::string_view l) { return has(l, "fig)#en") && has(l, " s"); }, mode_commands::enableSecret},
    SwtoRule{"enable password", "switch(config)#enable password cisco",
             [](std::string_view l) { return has(l, "fig)#en") && has(l, " p"); }, mode_commands::enablePassword},
    SwtoRule{"interface vlan", "switch(config)#interface vlan 2",
             [](std::string_view l) { return has(l, "ig)#int") && has(l, "vlan"); }, interfaceVlan},
    SwtoRule{"interface", "switch(config)#interface f0/3", [](std::string_view l) { return has(l, "fig)#int"); },
             enterInterface},
    SwtoRule{"next interface", "switch(config-if)#int f0/5", [](std::string_view l) { return has(l, "-if)#int"); },
             nextInterface},
    SwtoRule{"ip default-gateway", "switch(config)#ip default-gateway 10.1.1.254",
             [](std::string_view l) { return has(l, "fig)#ip de"); }, defaultGateway},
    SwtoRule{"switchport access vlan", "switch(config-if)#switchport access vlan 2",
             [](std::string_view l) { return has(l, "-if)#sw") && has(l, " a"); }, accessVlan},
    SwtoRule{"no switchport access vlan", "switch(config-if)#no switchport access vlan",
             [](std::string_view l) { return has(l, "-if)#no sw") && has(l, " a"); }, noAccessVlan},
    SwtoRule{"switchport mode trunk", "switch(config-if)#switchport mode trunk",
             [](std::string_view l) { return has(l, "-if)#sw") && has(l, " m"); }, trunkMode},
    SwtoRule{"no switchport mode trunk", "switch(config-if)#no switchport mode trunk",
             [](std::string_view l) { return has(l, "f)#no sw") && has(l, " m"); }, noTrunkMode},
    SwtoRule{"no shutdown", "switch(config-if)#no shutdown", [](std::string_view l) { return has(l, "-if)#no sh"); },
             noShutdown},
    SwtoRule{"shutdown", "switch(config-if)#shutdown", [](std::string_view l) { return has(l, "-if)#shutd"); },
             shutdown},
    SwtoRule{"ip address", "switch(config-if)#ip address 10.1.1.2 255.255.255.0",
             [](std::string_view l) { return has(l, "-if)#ip ad"); }, managementAddress},
    Mode::login,
    Mode::noLogin,
    Mode::linePassword,
    Mode::notRecognised,
};
// clang-format on

}  // namespace

std::span<const SwtoRule> swtoRules() {
    return kRules;
}

}  // namespace pw
