#pragma once
// The effects of the recognition order that select an interface or
// subinterface and configure it: addresses (primary, subinterface, secondary)
// checked by `ipip`, shutdown, clock rate and ISL tags. They act on
// `currentPort`, which only the interface and line commands change.

#include <string>
#include <string_view>

#include "router/into.hpp"

namespace pw::router_interfaces {

std::string enterSubinterface1(IntoContext& c, const std::string& line);
std::string enterSubinterface2(IntoContext& c, const std::string& line);
std::string enterInterface(IntoContext& c, const std::string& line);
std::string shutdownPort(IntoContext& c, const std::string& line);
std::string noShutdown(IntoContext& c, const std::string& line);
std::string clockRate(IntoContext& c, const std::string& line);
std::string subinterface1Address(IntoContext& c, const std::string& line);
std::string secondAddress(IntoContext& c, const std::string& line);
std::string isl1(IntoContext& c, const std::string& line);
std::string isl2(IntoContext& c, const std::string& line);
std::string noSubinterface1Address(IntoContext& c, const std::string& line);
std::string noSecondAddress(IntoContext& c, const std::string& line);
std::string noInterfaceAddress(IntoContext& c, const std::string& line);
std::string interfaceAddress(IntoContext& c, const std::string& line);

// Whether the address text "address mask" may be stored in the slot `target`
// (f0, f0a, f0b, ...): it must start with a digit 1-9 and hold a blank, and
// its network must not be that of another slot of the router. The reason for
// a refusal is added to the console.
bool ipip(IntoContext& c, const std::string& address, std::string_view target);

}  // namespace pw::router_interfaces
