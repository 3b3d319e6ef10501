#pragma once
// Reading cables and switch port settings the way the path walk and the
// segment checks do: keys of switch port n are the DeviceId, "f" and n, and a
// cable value loses its end-clicked-first mark before use.

#include <string>
#include <string_view>

#include "routing/address.hpp"
#include "routing/switch_links.hpp"
#include "store/config_store.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

// SWAf3: the PortId of port n of a switch (any device's keys are built alike).
inline std::string switchPort(std::string_view device, int n) {
    return keys::switchPort(device, n);
}

// The far end of the cable at `end` (a PortId, or a host's DeviceId), unmarked.
inline std::string cableAt(const ConfigStore& store, std::string_view end) {
    return ltodelf(store.read(text::left(end, 3), keys::cable(end)));
}

}  // namespace pw
