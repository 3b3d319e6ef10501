#include "device_image_widget.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "device_pictures.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

std::optional<MouseButton> gestureButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

DeviceImageWidget::DeviceImageWidget(std::string deviceId, DeviceKind kind, MainShell& shell,
                                     QWidget* parent)
    : QWidget(parent), deviceId_(std::move(deviceId)), kind_(kind), shell_(shell) {
    setObjectName(qs(deviceId_));
    const Size size = deviceImageSize(kind);
    setFixedSize(size.width, size.height);
}

void DeviceImageWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintDevice(painter, kind_);
}

void DeviceImageWidget::mousePressEvent(QMouseEvent* event) {
    const auto button = gestureButton(event->button());
    if (!button)
        return;
    leftDown_ = *button == MouseButton::Left;
    const QPoint at = event->position().toPoint();
    // The press may ask to delete the device; the image is then hidden under the pointer.
    shell_.gestures().press(deviceId_, *button, at.x(), at.y());
}

void DeviceImageWidget::mouseMoveEvent(QMouseEvent* event) {
    // The position is inside the image, which moves with the drag.
    const QPoint at = event->position().toPoint();
    shell_.gestures().move(deviceId_, at.x(), at.y());
}

void DeviceImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A deleted device takes no release: it would write AnchorPoints into its erased section.
    if (!isVisible() || !gestureButton(event->button()))
        return;
    const QPoint at = event->position().toPoint();
    shell_.gestures().release(deviceId_, at.x(), at.y());
    const bool click = leftDown_ && event->button() == Qt::LeftButton && rect().contains(at);
    leftDown_ = false;
    if (click)
        emit clicked(qs(deviceId_));
}

void DeviceImageWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(qs(deviceId_));
}

}  // namespace pw::gui
