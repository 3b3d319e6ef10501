#pragma once
// The effects of the recognition order that configure routing: the
// configuration register, ip routing, static routes, the routing protocols
// with their network statements, and the OSPF area lines (accepted, not kept).

#include <optional>
#include <string>

#include "router/into.hpp"

namespace pw::router_routing {

std::string configRegister(IntoContext& c, const std::string& line);
std::string ipRouting(IntoContext& c, const std::string& line);
std::string noIpRouting(IntoContext& c, const std::string& line);
std::string addRoute(IntoContext& c, const std::string& line);
std::string removeRoute(IntoContext& c, const std::string& line);
std::string addNetwork(IntoContext& c, const std::string& line);
std::string removeAllNetworks(IntoContext& c, const std::string& line);
std::string removeNetwork(IntoContext& c, const std::string& line);
std::string startRip(IntoContext& c, const std::string& line);
std::string startOspf(IntoContext& c, const std::string& line);
std::string startIgrp(IntoContext& c, const std::string& line);
std::string stopRip(IntoContext& c, const std::string& line);
std::string stopOspf(IntoContext& c, const std::string& line);
std::string stopIgrp(IntoContext& c, const std::string& line);

// The list `list` without the entries equal to `entry`, stored as "ip route"
// (`delroute`) or "network" (`delnetwork`) and returned. Entries compare as
// whole texts; text after the last "|" is dropped.
std::string delroute(IntoContext& c, const std::string& entry, const std::string& list);
std::string delnetwork(IntoContext& c, const std::string& entry, const std::string& list);

// A network typed without a mask gets its class's mask (below 127: 255.0.0.0,
// below 192: 255.255.0.0, else 255.255.255.0); one typed with a mask, or a
// word such as "all", stays as typed. Nothing when the first number of a bare
// network is not a whole number.
std::optional<std::string> classfulNetwork(const std::string& network);

}  // namespace pw::router_routing
