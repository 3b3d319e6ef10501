#pragma once

#include <string>

namespace pw {

// This machine's own IPv4 address in dotted form: the first interface that is
// up and not the loopback, else 127.0.0.1.
std::string machineAddress();

}  // namespace pw
