#include "port_image_widget.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "qt_text.hpp"

namespace pw::gui {

PortImageWidget::PortImageWidget(std::string portId, int width, int height, bool enabled,
                                 QWidget* parent)
    : QWidget(parent),
      portId_(std::move(portId)),
      socket_(socketKindOf(
          std::string_view(portId_).substr(std::min<std::size_t>(3, portId_.size())))) {
    setObjectName(qs(portId_));
    setFixedSize(width, height);
    setEnabled(enabled);
    // A disabled port (aux) lets the press through to the device picture beneath,
    // so pressing there drags the router like any other point of it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void PortImageWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintSocket(painter, rect(), socket_, false);
}

void PortImageWidget::mousePressEvent(QMouseEvent* event) {
    leftDown_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PortImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = leftDown_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    leftDown_ = false;
    event->accept();
    if (click)
        emit clicked(qs(portId_));
}

}  // namespace pw::gui
