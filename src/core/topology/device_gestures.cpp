/*
 * Handles device-level mouse gestures on the canvas. Pressing starts a drag or asks to delete,
 * moving shifts every control of the device by the offset from the press point, and releasing
 * writes the device's port AnchorPoints to the store and redraws. Presses and deletions also drop
 * every router's learned routes so they are rebuilt.
 */
#include "topology/device_gestures.hpp"

#include <string>

#include "store/key_schema.hpp"
#include "topology/links.hpp"

namespace pw {

void DeviceGestures::add(DeviceKind kind) {
    // Devices are tried in catalogue order and judged by their image alone; the first hidden one
    // is shown with all its controls and the loop stops.
    for (const auto& id : devicesOf(kind)) {
        if (ctx_.canvas.isShown(id))
            continue;
        // Adding only shows: the device reappears wherever its controls stand.
        for (int index : ctx_.canvas.deviceControls(id)) ctx_.canvas.setVisible(index, true);
        return;
    }
    ctx_.dialogs.message(std::string(kAllAddedMessage));
}

void DeviceGestures::addAll() {
    // This also shows the title label at 125 and every port image.
    for (int i = 0; i < Canvas::kControlCount; ++i) ctx_.canvas.setVisible(i, true);
}

void DeviceGestures::press(std::string_view deviceId, MouseButton button, int x, int y) {
    if (button == MouseButton::Right) {
        if (ctx_.dialogs.confirm(std::string(kDeleteQuestion)))
            deleteDevice(deviceId);
        return;
    }
    if (button != MouseButton::Left)
        return;
    ConfigStore::Batch batch(ctx_.store);
    ctx_.gesture.dragOrigin = {x, y};
    ctx_.gesture.dragging = true;
    // Only router and switch images carry port hit zones, so a press there may release the Link of
    // the port under the pointer.
    if (kindOf(deviceId) != DeviceKind::Host)
        releaseLinkByPress(ctx_, deviceId, x, y);
    // Any press may have changed the topology; the routing tick rebuilds the tables.
    deleteAllLearnedRoutes();
}

void DeviceGestures::move(std::string_view deviceId, int x, int y) {
    if (!ctx_.gesture.dragging)
        return;
    // dragOrigin is set once at press and not changed here, so each move applies the offset from
    // that point.
    const int dx = x - ctx_.gesture.dragOrigin.x;
    const int dy = y - ctx_.gesture.dragOrigin.y;
    for (int index : ctx_.canvas.deviceControls(deviceId)) {
        const Control& control = ctx_.canvas.at(index);
        ctx_.canvas.moveTo(index, control.left + dx, control.top + dy);
    }
}

void DeviceGestures::release(std::string_view deviceId, int /*x*/, int /*y*/) {
    ctx_.gesture.dragging = false;
    ConfigStore::Batch batch(ctx_.store);
    writeAnchorPoints(deviceId);
    ctx_.canvasRedraw();
}

void DeviceGestures::writeAnchorPoints(std::string_view deviceId) {
    const auto kind = kindOf(deviceId);
    // A host's AnchorPoint is written by the click that ends its press.
    if (!kind || *kind == DeviceKind::Host)
        return;
    const Control& image = ctx_.canvas.at(ctx_.canvas.indexOf(deviceId).value_or(0));
    const std::string id(deviceId);
    auto write = [&](const std::string& port, int x, int y) {
        ctx_.store.write(id, keys::anchorX(id + port), std::to_string(x));
        ctx_.store.write(id, keys::anchorY(id + port), std::to_string(y));
    };
    const int l = image.left;
    const int t = image.top;
    if (*kind == DeviceKind::Router) {
        // Each AnchorPoint is the middle of its port image: s0 sits at offset (59,5) and is 37 by
        // 12, giving (l+77, t+11); for a router at (48,40) that is (125,51).
        write("s0", l + 77, t + 11);
        write("s1", l + 141, t + 11);
        write("f0", l + 51, t + 28);
        write("f1", l + 94, t + 28);
        write("aux", l + 153, t + 28);
        write("console", l + 174, t + 28);
    } else {
        for (int n = 1; n <= 8; ++n) write("f" + std::to_string(n), l + 49 + 21 * (n - 1), t + 24);
    }
}

void DeviceGestures::deleteDevice(std::string_view deviceId) {
    ConfigStore::Batch batch(ctx_.store);
    deleteAllLearnedRoutes();
    for (int index : ctx_.canvas.deviceControls(deviceId)) ctx_.canvas.setVisible(index, false);
    const std::string id(deviceId);
    // The far ends are released before eraseSection because the Link keys read here live in the
    // section being erased.
    for (const auto& port : linkReleasePorts(id)) otherjk(ctx_, ctx_.store.read(id, linkKey(port)));
    ctx_.store.eraseSection(id);
    ctx_.canvasRedraw();
}

void DeviceGestures::deleteAllLearnedRoutes() {
    for (auto router : kRouterIds) ctx_.store.deleteKey(router, keys::kLearnedRoutes);
}

}  // namespace pw
