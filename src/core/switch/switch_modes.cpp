/*
 * Replies for the switch's VLAN database entry and its ping, both read off the prompt in the typed
 * line.
 */
#include "switch/switch_modes.hpp"

#include "console/mode_commands.hpp"
#include "text/slice.hpp"

namespace pw::switch_modes {

std::string vlanDatabase(CommandContext&, const std::string& line) {
    return text::before(line, "#") + "(vlan)#";
}

std::string ping(CommandContext& c, const std::string& line) {
    // Without a "#", the target search starts at the line's start.
    const auto hash = text::find(line, "#");
    return mode_commands::ping(c, line,
                               mode_commands::pingTargetOf(line, hash == text::npos ? 0 : hash));
}

}  // namespace pw::switch_modes
