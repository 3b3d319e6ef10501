#pragma once
// The picture of one router, switch or host on the canvas. Its mouse events are
// the device gestures: press, drag and release go to the shell's DeviceGestures.

#include <QWidget>
#include <string>

#include "app/main_shell.hpp"

namespace pw::gui {

class DeviceImageWidget : public QWidget {
    Q_OBJECT

  public:
    DeviceImageWidget(std::string deviceId, DeviceKind kind, MainShell& shell, QWidget* parent);

    const std::string& deviceId() const { return deviceId_; }

  signals:
    // A left click (press and release on the image); a host's click ends a cable.
    void clicked(const QString& deviceId);
    // Opens the device's console.
    void doubleClicked(const QString& deviceId);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    std::string deviceId_;
    DeviceKind kind_;
    MainShell& shell_;
    bool leftDown_ = false;
};

}  // namespace pw::gui
