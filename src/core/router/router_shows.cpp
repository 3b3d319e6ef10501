#include "router/router_shows.hpp"

#include "console/router_console.hpp"

namespace pw {

// The listings arrive with the running-config and show commands; until then a
// show line prints nothing before its prompt.
void runShowRoutine(RouterConsole& /*console*/, ShowRoutine /*routine*/) {}

}  // namespace pw
