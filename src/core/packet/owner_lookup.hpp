#pragma once
// searchjk: which device, or which router port, owns an address. The store is
// read afresh on every call; there is no index, so a command's change is seen
// by the very next lookup.

#include <string>
#include <string_view>

#include "store/config_store.hpp"

namespace pw {

struct OwnerLookup {
    // "PC" + letter, "SW" + letter, or "RO" + letter + f0/f1/s0/s1 (a
    // subinterface or secondary address gives its physical port); empty on a miss.
    std::string owner;
    // ownerAddress: the whole stored value of the key that matched (address and
    // mask); on a miss the value of the last key read.
    std::string ownerAddress;
};

// Letters A..H outer; per letter the host, the switch, then the router's twelve
// address slots. The address part of each value (before its first blank) is
// compared with the query as exact text; the first match wins.
OwnerLookup searchjk(const ConfigStore& store, std::string_view address);

}  // namespace pw
