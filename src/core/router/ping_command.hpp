#pragma once
// The router's ping command: the target is what follows the line's first
// blank, the path walk answers, and the report comes before the prompt.

#include <string>
#include <string_view>

#include "router/into.hpp"

namespace pw {

// Everything after the line's first blank; a ping without an address takes
// the whole line, prompt included, and the report shows it as the address.
std::string pingTargetOf(std::string_view line);

// The effect of the ping row of `into`; the reply repeats the prompt.
std::string pingCommand(IntoContext& context, const std::string& line);

}  // namespace pw
