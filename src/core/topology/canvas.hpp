#pragma once
// The 127 pre-created controls of the main window's canvas, in ControlIndex
// order. They are never created or destroyed: a device is on the canvas while
// its image is shown. The desktop program renders this model; the lab layout
// stores it by ControlIndex.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "topology/devices.hpp"

namespace pw {

enum class ControlKind { DeviceImage, PortImage, Label, TitleLabel, StatusBar };

struct Control {
    std::string name;  // PortId, DeviceId, label name, "Label1", "StatusBar1"
    ControlKind kind;
    std::string device;  // the DeviceId a device image, port image or label belongs to
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    bool enabled = true;  // the aux port images never react to the mouse
    std::string text;     // label text
};

class Canvas {
  public:
    static constexpr int kControlCount = 127;
    static constexpr int kTftpLabel = 124;
    static constexpr int kTitleLabel = 125;
    static constexpr int kStatusBar = 126;

    Canvas();

    const std::vector<Control>& controls() const { return controls_; }
    const Control& at(int index) const { return controls_.at(static_cast<std::size_t>(index)); }
    std::optional<int> indexOf(std::string_view name) const;

    bool isShown(std::string_view name) const;
    void setVisible(int index, bool visible);
    void setVisible(std::string_view name, bool visible);
    void moveTo(int index, int left, int top);

    // The controls that make up a device: image, ports, label (and host A's "TFTP" label).
    std::vector<int> deviceControls(std::string_view deviceId) const;

    // Called after every change of one control, with its ControlIndex.
    void setChangeHandler(std::function<void(int)> handler) { onChange_ = std::move(handler); }

  private:
    void add(Control control);
    void addDevice(std::string_view deviceId);
    void changed(int index);

    std::vector<Control> controls_;
    std::unordered_map<std::string, int> byName_;
    std::function<void(int)> onChange_;
};

}  // namespace pw
