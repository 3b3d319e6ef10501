#pragma once
// Cabling by two clicks: the first click chooses PendingPort, the second, on a
// port of another device, writes both ends of the Link.

#include <string_view>

#include "topology/topology_context.hpp"

namespace pw {

inline constexpr std::string_view kSameDeviceMessage = "接法不对！不能与自己相接!";

// A click on a router or switch port image, or on a host image.
void portClick(TopologyContext& ctx, std::string_view imageId);

}  // namespace pw
