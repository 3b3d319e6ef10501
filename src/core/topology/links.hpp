#pragma once
// Links (cables) as the store holds them: PortId + " to" in each end's section,
// the end clicked first carrying the far PortId followed by the LinkEndMark "f".

#include <optional>
#include <string>
#include <string_view>

#include "topology/topology_context.hpp"

namespace pw {

inline constexpr char kLinkEndMark = 'f';

// The key of a port's Link ("ROAf0 to").
std::string linkKey(std::string_view portId);

// Releases the far end of a Link: deletes its key and shows its port image again.
// `far` may carry the LinkEndMark; an empty `far` does nothing.
void otherjk(TopologyContext& ctx, std::string_view far);

// The port whose HitZone holds point (x, y) inside a router or switch image, if any.
std::optional<std::string> portAtHitZone(const HitZoneThresholds& zones, std::string_view deviceId,
                                         int x, int y);

// A left press on a router or switch image where a port image is hidden releases
// that port's Link (and cancels a half-drawn cable that started there).
void releaseLinkByPress(TopologyContext& ctx, std::string_view deviceId, int x, int y);

}  // namespace pw
