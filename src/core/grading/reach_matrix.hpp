#pragma once
// The reachability matrix of a lab: every shown host and every shown switch
// with a management address pings every other, each N cell with the reason
// the walk gives.

#include <string>
#include <vector>

#include "store/config_store.hpp"
#include "topology/canvas.hpp"

namespace pw::grading {

// The matrix's devices: the shown hosts A..H, then the shown switches that
// have a management address.
std::vector<std::string> matrixDevices(const ConfigStore& store, const Canvas& canvas);

// The header "FROM" + one column per target, one line per source (Y, N, or
// "-" in the column of a host without an address), then one line per N cell:
// "SOURCE -> TARGET: " + the reason.
std::vector<std::string> matrixLines(const ConfigStore& store,
                                     const std::vector<std::string>& devices);

}  // namespace pw::grading
