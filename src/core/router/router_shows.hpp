#pragma once
// The show routines the router console renders itself (running configuration,
// interfaces, routes, access lists, neighbours). Each writes its listing into
// the console before `into` answers the line.

#include "router/show_dispatch.hpp"

namespace pw {

class RouterConsole;

void runShowRoutine(RouterConsole& console, ShowRoutine routine);

}  // namespace pw
