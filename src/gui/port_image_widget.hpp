#pragma once
// A free port of a router or switch: an empty socket drawn above its device
// picture. Hidden while the port is cabled, which reveals the plugged socket
// of the device picture beneath.

#include <QWidget>
#include <string>

#include "device_pictures.hpp"

namespace pw::gui {

class PortImageWidget : public QWidget {
    Q_OBJECT

  public:
    PortImageWidget(std::string portId, int width, int height, bool enabled, QWidget* parent);

    const std::string& portId() const { return portId_; }

  signals:
    // A left click on the port: the first or second end of a cable.
    void clicked(const QString& portId);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::string portId_;
    SocketKind socket_;
    bool leftDown_ = false;
};

}  // namespace pw::gui
