/*
 * Builds the fixed list of canvas controls in one order that serves as each control's
 * ControlIndex, keeps a name-to-index map beside it, and sends every visibility or position change
 * through one handler call. Callers look a control up by name with indexOf, then change it by
 * index. setVisible and moveTo call the handler only when a value really changes, so it sees no
 * repeats.
 */
#include "topology/canvas.hpp"

namespace pw {

namespace {

// The status bar lies across the bottom of the 800 x 600 window's client area.
constexpr int kClientWidth = 792;
constexpr int kStatusBarTop = 527;
constexpr int kStatusBarHeight = 19;

}  // namespace

// The order fixes ControlIndex: six routers of 7 controls (0–41), six switches of 9 (42–95), seven
// hosts without A (96–102), 20 labels (103–122), then host A at 123. That puts the TFTP label at
// 124, the title at 125 and the status bar at 126, matching the class constants.
Canvas::Canvas() {
    // Routers come in the order A, C, B, D, E, F: the layout files depend on it.
    for (auto id : {"ROA", "ROC", "ROB", "ROD", "ROE", "ROF"}) addDevice(id);
    for (auto id : kSwitchIds) addDevice(id);
    for (auto id : {"PCE", "PCB", "PCF", "PCD", "PCC", "PCG", "PCH"}) addDevice(id);
    auto addLabel = [this](std::string_view deviceId) {
        const Point home = labelHomeOf(deviceId);
        const std::string caption = labelText(deviceId);
        // A label is 6 pixels wide per character and 13 high, so "Host C" (6 characters) is 36
        // wide.
        add({labelName(deviceId), ControlKind::Label, std::string(deviceId), home.x, home.y,
             static_cast<int>(caption.size()) * 6, 13, false, true, caption});
    };
    for (auto id : kRouterIds) addLabel(id);
    for (auto id : kSwitchIds) addLabel(id);
    for (auto id : {"PCA", "PCE", "PCB", "PCF", "PCC", "PCG", "PCD", "PCH"}) addLabel(id);
    addDevice("PCA");
    add({"TFTP", ControlKind::Label, "PCA", kTftpLabelHome.x, kTftpLabelHome.y, 28, 13, false, true,
         "TFTP"});
    add({"Label1", ControlKind::TitleLabel, "", 160, 88, 470, 74, true, true, "QOV-Pathwick"});
    add({"StatusBar1", ControlKind::StatusBar, "", 0, kStatusBarTop, kClientWidth, kStatusBarHeight,
         true, true, ""});
}

void Canvas::add(Control control) {
    // The index is taken before the push, so it matches the vector position; emplace keeps the
    // first index if a name repeats.
    byName_.emplace(control.name, static_cast<int>(controls_.size()));
    controls_.push_back(std::move(control));
}

void Canvas::addDevice(std::string_view deviceId) {
    const DeviceKind kind = kindOf(deviceId).value_or(DeviceKind::Host);
    const Point home = homeOf(deviceId);
    const Size size = deviceImageSize(kind);
    const std::string id(deviceId);
    add({id, ControlKind::DeviceImage, id, home.x, home.y, size.width, size.height, false, true,
         ""});
    for (const auto& port : portGeometry(kind)) {
        // Port image names are DeviceId plus port key (ROAf0, SWBf3); aux images are created
        // disabled.
        add({id + port.key, ControlKind::PortImage, id, home.x + port.offset.x,
             home.y + port.offset.y, port.size.width, port.size.height, false, port.key != "aux",
             ""});
    }
}

std::optional<int> Canvas::indexOf(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    if (it == byName_.end())
        return std::nullopt;
    return it->second;
}

bool Canvas::isShown(std::string_view name) const {
    const auto index = indexOf(name);
    return index && controls_[static_cast<std::size_t>(*index)].visible;
}

void Canvas::setVisible(int index, bool visible) {
    auto& control = controls_.at(static_cast<std::size_t>(index));
    if (control.visible == visible)
        return;
    control.visible = visible;
    changed(index);
}

void Canvas::setVisible(std::string_view name, bool visible) {
    if (const auto index = indexOf(name))
        setVisible(*index, visible);
}

void Canvas::moveTo(int index, int left, int top) {
    auto& control = controls_.at(static_cast<std::size_t>(index));
    if (control.left == left && control.top == top)
        return;
    control.left = left;
    control.top = top;
    changed(index);
}

std::vector<int> Canvas::deviceControls(std::string_view deviceId) const {
    std::vector<int> indices;
    const auto kind = kindOf(deviceId);
    if (!kind)
        return indices;
    const std::string id(deviceId);
    if (auto i = indexOf(id))
        indices.push_back(*i);
    for (const auto& port : portGeometry(*kind)) {
        if (auto i = indexOf(id + port.key))
            indices.push_back(*i);
    }
    if (auto i = indexOf(labelName(id)))
        indices.push_back(*i);
    // Host A's TFTP label is the one control not found by name here, so it is added by its fixed
    // index.
    if (id == "PCA")
        indices.push_back(kTftpLabel);
    return indices;
}

void Canvas::changed(int index) {
    if (onChange_)
        onChange_(index);
}

}  // namespace pw
