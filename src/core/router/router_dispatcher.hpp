#pragma once
// The RouterDispatcher: the router console's execution timer runs the typed
// line through the telnet steps, the show commands and `into`, and writes the reply.

namespace pw {

class RouterConsole;

void runRouterDispatcher(RouterConsole& console);

}  // namespace pw
