#pragma once
// The switch's own mode commands: the VLAN database mode and the ping whose
// target starts after the prompt. The mode commands it shares with the router
// are console/mode_commands.hpp.

#include <string>

#include "console/command_kit.hpp"

namespace pw::switch_modes {

std::string vlanDatabase(CommandContext& c, const std::string& line);
// The target is the text after the first blank that follows the "#", so a
// hostname with a blank in it stays out of it.
std::string ping(CommandContext& c, const std::string& line);

}  // namespace pw::switch_modes
