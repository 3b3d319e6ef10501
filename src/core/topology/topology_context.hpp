#pragma once
// What the canvas gestures work on: the canvas model, the store, the main
// window's dialogs, the gesture state the shell owns, and CanvasRedraw.

#include <functional>
#include <string>

#include "platform/dialogs.hpp"
#include "store/config_store.hpp"
#include "topology/canvas.hpp"

namespace pw {

// Inside a device image: the switch port row is where y > switchRow, the router
// lower port row where y > routerLowerRow, the router serial row where
// 5 < y < routerSerialRow.
struct HitZoneThresholds {
    int switchRow = 17;
    int routerLowerRow = 21;
    int routerSerialRow = 17;
};

struct GestureState {
    bool dragging = false;
    Point dragOrigin;
    std::string pendingPort;  // PendingPort: the port chosen by a cable's first click
    HitZoneThresholds hitZones;
};

struct TopologyContext {
    Canvas& canvas;
    ConfigStore& store;
    Dialogs& dialogs;
    GestureState& gesture;
    std::function<void()> canvasRedraw;
};

}  // namespace pw
