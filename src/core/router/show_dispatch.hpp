#pragma once
// Which show routines a router console line runs. Only the characters after
// the line's first "#" are tested, so show commands also run in the
// configuration modes.

#include <string_view>
#include <vector>

namespace pw {

enum class ShowRoutine { Access, IpRoute, Cdp, Run, IntF0, IntF1, IntS0, IntS1 };

// The routines in the order they run; none for a line that is not a show command.
std::vector<ShowRoutine> showRoutinesFor(std::string_view line);

}  // namespace pw
