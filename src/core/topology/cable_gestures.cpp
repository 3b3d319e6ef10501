#include "topology/cable_gestures.hpp"

#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "topology/links.hpp"

namespace pw {

namespace {

// Where a line ends on the clicked image: the centre of a host, the middle of a
// serial port's socket, or the socket of any other port.
Point anchorOf(const Control& image) {
    if (image.kind == ControlKind::DeviceImage)
        return {image.left + 16, image.top + 16};
    if (text::at(image.name, 3) == 's')
        return {image.left + 18, image.top + 6};
    return {image.left + 10, image.top + 7};
}

}  // namespace

void portClick(TopologyContext& ctx, std::string_view imageId) {
    const auto index = ctx.canvas.indexOf(imageId);
    if (!index)
        return;
    const std::string clicked(imageId);
    const std::string device = deviceOf(clicked);
    const bool host = kindOf(clicked) == DeviceKind::Host;

    ConfigStore::Batch batch(ctx.store);
    if (!host)
        ctx.canvas.setVisible(*index, false);
    const Point anchor = anchorOf(ctx.canvas.at(*index));
    ctx.store.write(device, keys::anchorX(clicked), std::to_string(anchor.x));
    ctx.store.write(device, keys::anchorY(clicked), std::to_string(anchor.y));

    std::string& pending = ctx.gesture.pendingPort;
    // A cable never starts at a host: the click has only refreshed its AnchorPoint.
    if (host && pending.empty())
        return;
    if (pending.empty()) {
        pending = clicked;
        return;
    }
    if (deviceOf(pending) != device) {
        ctx.store.write(device, linkKey(clicked), pending);
        ctx.store.write(deviceOf(pending), linkKey(pending), clicked + kLinkEndMark);
        ctx.canvasRedraw();
        pending.clear();
        return;
    }
    // Same device: the pending end stays chosen for the next click.
    if (clicked != pending) {
        ctx.dialogs.message(std::string(kSameDeviceMessage));
        ctx.canvas.setVisible(*index, true);
    }
}

}  // namespace pw
