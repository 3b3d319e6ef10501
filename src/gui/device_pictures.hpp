#pragma once
// The pictures of the canvas: device front panels and their port sockets, drawn
// at the sizes of the canvas controls. A free port is its own widget drawn as an
// empty socket; the device picture beneath shows every socket with a plug in it,
// so hiding a cabled port reveals the plugged socket.

#include <QRect>
#include <string_view>

#include "topology/devices.hpp"

class QPainter;

namespace pw::gui {

enum class SocketKind { FastEthernet, Console, Aux, Serial };

SocketKind socketKindOf(std::string_view portKey);

void paintSocket(QPainter& painter, const QRect& area, SocketKind kind, bool plugged);
void paintDevice(QPainter& painter, DeviceKind kind);

}  // namespace pw::gui
