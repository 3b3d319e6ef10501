#pragma once
// The ping of the router and switch consoles: the path walk from the device of
// the console activated last, and its report (yesno). The report is immediate
// and its figures fixed; only the marks and the rate follow the answer.

#include <string>
#include <string_view>
#include <vector>

namespace pw {

class Consoles;

// The report's five lines and the empty line after them.
std::vector<std::string> pingReport(std::string_view target, bool reachable);

// yesno: the report for the ping target, in the router console when it was
// activated last, in the switch console when that one was.
void yesno(Consoles& consoles, bool reachable);

// Walks to the ping target (the consoles' pingTarget) and answers whether it is
// reachable. The walk's VLANs go to the overview's shared values and the trace
// of an evaluated access list becomes the main window's caption.
bool consolePing(Consoles& consoles);

}  // namespace pw
