#include "router/router_shows.hpp"

#include "console/router_console.hpp"
#include "router/running_config.hpp"

namespace pw {

// The other listings arrive with the show commands; until then their lines
// print nothing before the prompt.
void runShowRoutine(RouterConsole& console, ShowRoutine routine) {
    if (routine == ShowRoutine::Run)
        shrun(console.textBox(), console.store(), console.shared().currentRouter);
}

}  // namespace pw
