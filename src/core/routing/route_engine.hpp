#pragma once
// The routing engine: on every tick of the routing timer the learned routes
// ("route") of all six routers are rebuilt from scratch out of the cables,
// addresses, port states, protocol flags and network statements in the store.
// There is no protocol exchange; the engine is a function of the store.

#include <string>
#include <string_view>

#include "store/config_store.hpp"

namespace pw {

// The routing part of one tick: clear every "route", five propagation passes
// over ROA..ROF, then the network filter. The main window's clock advances
// before this is called. Only the six "route" keys are written.
void recomputeRoutes(ConfigStore& store);

// The first router port found behind a switch port, crossing at most one
// further switch, or empty. `switchPort` is the switch port the asking router
// is cabled to (a trailing cable mark "f" is allowed); that port is skipped.
// VLANs are not consulted.
std::string findro(const ConfigStore& store, std::string_view switchPort);

// The network filter of one router: each entry whose network a statement
// covers (or "all"), rewritten with its network number; the others dropped.
std::string filterRoutes(std::string_view routes, std::string_view networks);

}  // namespace pw
