#pragma once
// Text arithmetic on dotted addresses. Addresses are never numbers in this
// program: an address value is "address mask" in dotted decimal, and these
// pure functions are the only operations every reader shares.

#include <string>
#include <string_view>

namespace pw {

// The network address of "address mask" (anything after a second blank is
// ignored). An octet pair that is not two 1-3 digit numbers contributes
// nothing to the first three octets and empties the whole answer in the fourth.
std::string netid(std::string_view value);

// A decimal number of 1, 2 or 3 digits, nothing else.
bool js(std::string_view s);

// A cable value without the "f" that marks the end clicked first.
std::string ltodelf(std::string_view s);

// The text before the first blank of an address value: its address; empty
// when there is no blank.
std::string addressOf(std::string_view value);

}  // namespace pw
