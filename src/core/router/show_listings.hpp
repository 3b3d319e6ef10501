#pragma once
// The router's show listings, read afresh from the store section of the router
// whose console is open. Each returns the lines the console adds before the
// next prompt; the running configuration has its own renderer.

#include <string>
#include <string_view>
#include <vector>

#include "store/config_store.hpp"

namespace pw {

using ShowLines = std::vector<std::string>;

// show interfaces: the state line, the hardware line, the address line and the
// fixed body of one port (f0/0, f0/1, s0/0, s0/1).
ShowLines shintf0(const ConfigStore& store, std::string_view router);
ShowLines shintf1(const ConfigStore& store, std::string_view router);
ShowLines shints0(const ConfigStore& store, std::string_view router);
ShowLines shints1(const ConfigStore& store, std::string_view router);

// show cdp neighbors: the header and one line per router or switch cabled to
// f0, f1, s0, s1.
ShowLines shcdp(const ConfigStore& store, std::string_view router);
// The neighbour line of one cable value (the far PortId, maybe marked "f") on
// the local port `localName`; nothing for a host.
ShowLines discdp(const ConfigStore& store, std::string_view cable, std::string_view localName);

// show ip route: the addressed ports, the static list as stored, and each
// learned route with the router port that owns its next hop.
ShowLines shiprou(const ConfigStore& store, std::string_view router);

// show access-lists: every bound access group, port by port, in then out.
ShowLines shaccess(const ConfigStore& store, std::string_view router);

}  // namespace pw
