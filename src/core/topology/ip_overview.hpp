#pragma once
// The lines of the IP address overview window, rebuilt from the store.

#include <string>
#include <vector>

#include "store/config_store.hpp"
#include "topology/canvas.hpp"

namespace pw {

inline constexpr std::string_view kOverviewCaption = "图中设备IP地址";

// srcVlan and destVlan are the VLANs of the last path walk (empty before any ping).
std::vector<std::string> overviewLines(const ConfigStore& store, const Canvas& canvas,
                                       const std::string& srcVlan, const std::string& destVlan);

// disroute: the title, then each entry of a bar list on a line of its own.
void disroute(std::vector<std::string>& lines, const std::string& title, const std::string& routes);

}  // namespace pw
