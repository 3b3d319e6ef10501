#pragma once
// The fixed bodies that "show interfaces" prints under each interface's own
// three lines: mf0 for the Fast Ethernet ports, ms0 for the serial ports.
// Every router shows the same counters; the lab has no traffic to count.

#include <span>
#include <string_view>

namespace pw::templates {

// 22 lines each, leading blanks kept.
std::span<const std::string_view> mf0();
std::span<const std::string_view> ms0();

}  // namespace pw::templates
