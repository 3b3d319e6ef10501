#pragma once
// The state the main window owns for the whole run.

#include <map>
#include <string>

#include "topology/topology_context.hpp"

namespace pw {

struct ShellState {
    std::string programFolder;  // with its trailing separator
    GestureState gesture;       // dragging, dragOrigin, PendingPort, HitZone thresholds
    std::string labName;        // LabName: the last loaded lab file, without folder
    // The last lab file loaded, without folder: a hand-in's name dialog
    // changes LabName, not this. The self-check's exercise by default.
    std::string loadedLab;
};

}  // namespace pw
