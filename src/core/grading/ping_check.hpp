#pragma once
// The grading checks: a ping from a device to a target, and a stored value.
// A check only reads the store: it types into no console, fires no timer and
// leaves the consoles' shared ping state (the last walk's VLANs, the ping
// target, the caption's access-list trace) as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packet/path_walk.hpp"
#include "store/config_store.hpp"

namespace pw::grading {

// What a check found: passed, or failed and why.
struct CheckOutcome {
    bool passed = false;
    std::string reason;  // empty when passed
};

// The ping source of a device id as that device's console pings: PCx a
// host, SWx a switch, ROx a router; nullopt for any other text.
std::optional<PingSource> pingSourceNamed(std::string_view device);

// A ping target as a check names it: a dotted address, or PCx / SWx for that
// host's address or that switch's management address (empty when it has
// none). nullopt when the text is neither.
std::optional<std::string> targetAddress(const ConfigStore& store, std::string_view target);

// check ping FROM TARGET yes|no. `source` and `target` as the two functions
// above accept them.
CheckOutcome checkPing(const ConfigStore& store, const PingSource& source, std::string_view target,
                       bool expectReachable);

// The way a ping from `source` to `target` (as check ping names it) goes: the
// devices it passes, and whether it reaches the target or why it stops (the
// reason a failed check ping gives). What the desktop draws on the canvas.
struct PingWay {
    std::vector<PathStep> steps;
    bool reached = false;
    std::string reason;  // empty when reached
};
PingWay pingWay(const ConfigStore& store, const PingSource& source, std::string_view target);

// check store SECTION KEY = VALUE.
CheckOutcome checkStore(const ConfigStore& store, std::string_view section, std::string_view key,
                        std::string_view expected);

// One walk from `source` to `address` with its reason: the reachability
// question of the checks and the matrix.
bool reachable(const ConfigStore& store, const PingSource& source, std::string_view address,
               std::string* whyNot);

}  // namespace pw::grading
