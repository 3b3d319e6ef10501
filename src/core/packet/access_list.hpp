#pragma once
// Access-list evaluation for the path walk. Only the source and destination
// addresses are tested; protocol words, ICMP types and port numbers are read
// past. The first matching entry decides and there is no final implicit deny.

#include <string>
#include <string_view>

namespace pw {

// True when the access group value ("4@permit 10.8.1.1|deny any|") denies the
// packet from `source` to `destination`. When `trace` is given it receives the
// main window's caption text for the last entry examined (left alone when the
// value has no entry).
bool access(std::string_view source, std::string_view destination, std::string_view groupValue,
            std::string* trace = nullptr);

// True when an entry's destination covers the packet's destination under `mask`.
bool destin(std::string_view entryDestination, std::string_view packetDestination,
            std::string_view mask);

// A wildcard turned into a mask, octet by octet; an octet that is not a 1-3
// digit number contributes nothing ("0.0.0.255" gives "255.255.255.0").
std::string WildtoMask(std::string_view wildcard);

}  // namespace pw
