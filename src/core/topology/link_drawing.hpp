#pragma once
// drawline: the lines of all Links, computed from the store alone. Each Link is
// drawn once, by the end that carries the LinkEndMark.

#include <vector>

#include "store/config_store.hpp"
#include "topology/devices.hpp"

namespace pw {

struct LinkLine {
    Point from;
    Point to;
};

std::vector<LinkLine> drawline(const ConfigStore& store);

}  // namespace pw
