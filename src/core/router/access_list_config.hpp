#pragma once
// The effects of the recognition order for access lists: "access-list" lines
// are collected in memory (shared by all routers) until "ip access-group"
// binds what was collected to the current port and direction, as a snapshot.

#include <string>

#include "router/into.hpp"

namespace pw::router_access_lists {

std::string collectEntry(IntoContext& c, const std::string& line);
std::string bindList(IntoContext& c, const std::string& line);
std::string unbindList(IntoContext& c, const std::string& line);
std::string deleteList(IntoContext& c, const std::string& line);

}  // namespace pw::router_access_lists
