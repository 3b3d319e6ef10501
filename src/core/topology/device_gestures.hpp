#pragma once
// Adding, dragging and deleting devices on the canvas.

#include <string_view>

#include "topology/topology_context.hpp"

namespace pw {

inline constexpr std::string_view kAllAddedMessage = "\u3000添加完毕！\u3000";
inline constexpr std::string_view kDeleteQuestion = "删掉该设备吗?";

enum class MouseButton { Left, Right, Middle };

class DeviceGestures {
  public:
    explicit DeviceGestures(TopologyContext ctx) : ctx_(std::move(ctx)) {}

    // Shows the first hidden device of the kind, or says that all are on the canvas.
    void add(DeviceKind kind);
    // Shows every canvas control (the caller hides the title label after it).
    void addAll();

    void press(std::string_view deviceId, MouseButton button, int x, int y);
    void move(std::string_view deviceId, int x, int y);
    void release(std::string_view deviceId, int x, int y);

    // DelDevice: hides the device, releases the far ends of its Links and erases its section.
    void deleteDevice(std::string_view deviceId);

  private:
    void deleteAllLearnedRoutes();
    void writeAnchorPoints(std::string_view deviceId);

    TopologyContext ctx_;
};

}  // namespace pw
