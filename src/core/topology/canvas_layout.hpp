#pragma once
// The canvas layout inside a lab file: section `device`, one key per
// ControlIndex: "left,top", followed by "*" when shown.

#include <string>
#include <vector>

#include "store/config_store.hpp"
#include "topology/canvas.hpp"

namespace pw {

// savep: writes the position and visibility of every canvas control.
void savep(ConfigStore& store, const Canvas& canvas);

// loadp: applies the layout to the canvas. A missing entry leaves its control as
// it is; an entry that is not two decimal integers too: its key is returned.
std::vector<std::string> loadp(const ConfigStore& store, Canvas& canvas);

}  // namespace pw
