#include "canvas_widget.hpp"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "device_image_widget.hpp"
#include "link_overlay.hpp"
#include "path_overlay.hpp"
#include "port_image_widget.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

// A label takes its clicks itself: clicking a device's caption is no click on the canvas.
QLabel* makeLabel(const Control& control, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(qs(control.text), parent);
    label->setObjectName(qs(control.name));
    label->setFont(font);
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

QLabel* makeDeviceLabel(const Control& control, QWidget* parent) {
    QLabel* label = makeLabel(control, QFont(QStringLiteral("Arial"), 8), parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

QLabel* makeTitleLabel(const Control& control, QWidget* parent) {
    QFont font(QString::fromUtf8("楷体_GB2312"), 55);
    font.setBold(true);
    QLabel* label = makeLabel(control, font, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::yellow);
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->adjustSize();
    return label;
}

}  // namespace

CanvasWidget::CanvasWidget(MainShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
    setObjectName(QStringLiteral("canvas"));
    // Widgets are created in ControlIndex order, which is also their stacking
    // order: each device's port images lie above its picture, the labels and
    // the title above the devices.
    const auto& controls = shell_.canvas().controls();
    widgets_.reserve(controls.size());
    for (const auto& control : controls) widgets_.push_back(makeControl(control));
    for (int index = 0; index < static_cast<int>(widgets_.size()); ++index) syncControl(index);

    // The cables lie above everything but the host pictures: lines may cross
    // routers and switches, while a host's icon covers the end of its line.
    links_ = new LinkOverlay(shell_, this);
    links_->setGeometry(rect());
    links_->raise();
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const Control& control = controls[index];
        if (control.kind == ControlKind::DeviceImage && kindOf(control.name) == DeviceKind::Host)
            widgets_[index]->raise();
    }
    // A ping's way lies above it all, hosts too: it outlines the pictures.
    way_ = new PathOverlay(shell_, *this);
    way_->setGeometry(rect());
    way_->raise();
}

QWidget* CanvasWidget::makeControl(const Control& control) {
    switch (control.kind) {
        case ControlKind::DeviceImage: {
            const DeviceKind kind = kindOf(control.name).value_or(DeviceKind::Host);
            auto* image = new DeviceImageWidget(control.name, kind, shell_, this);
            // A host's picture is also the host's end of a cable.
            if (kind == DeviceKind::Host)
                connect(image, &DeviceImageWidget::clicked, this, &CanvasWidget::imageClicked);
            return image;
        }
        case ControlKind::PortImage: {
            auto* port = new PortImageWidget(control.name, control.width, control.height,
                                             control.enabled, this);
            // The aux port never reacts to the mouse.
            if (control.enabled)
                connect(port, &PortImageWidget::clicked, this, &CanvasWidget::imageClicked);
            return port;
        }
        case ControlKind::Label:
            return makeDeviceLabel(control, this);
        case ControlKind::TitleLabel:
            return makeTitleLabel(control, this);
        case ControlKind::StatusBar:
            break;
    }
    return nullptr;
}

void CanvasWidget::syncControl(int index) {
    QWidget* widget = controlWidget(index);
    if (!widget)
        return;
    const Control& control = shell_.canvas().at(index);
    widget->move(control.left, control.top);
    widget->setVisible(control.visible);
}

QWidget* CanvasWidget::controlWidget(int index) const {
    if (index < 0 || index >= static_cast<int>(widgets_.size()))
        return nullptr;
    return widgets_[static_cast<std::size_t>(index)];
}

QRect CanvasWidget::deviceArea(std::string_view deviceId) const {
    QRect area;
    for (int index : shell_.canvas().deviceControls(deviceId)) {
        const QWidget* widget = controlWidget(index);
        if (widget && !widget->isHidden())
            area |= QRect(mapToGlobal(widget->pos()), widget->size());
    }
    return area;
}

std::vector<QRect> CanvasWidget::shownDeviceAreas() const {
    std::vector<QRect> areas;
    for (const Control& control : shell_.canvas().controls()) {
        if (control.kind != ControlKind::DeviceImage || !control.visible)
            continue;
        const QRect area = deviceArea(control.name);
        if (!area.isEmpty())
            areas.push_back(area);
    }
    return areas;
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), kCanvasBackground);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    links_->setGeometry(rect());
    way_->setGeometry(rect());
    way_->follow();
}

void CanvasWidget::imageClicked(const QString& imageId) {
    shell_.clickImage(utf8(imageId));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    leftDown_ = event->button() == Qt::LeftButton;
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = leftDown_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    leftDown_ = false;
    // A click on the empty canvas redraws it, the Links 50 ms later.
    if (click)
        shell_.canvasRedraw();
}

}  // namespace pw::gui
