#include "canvas_widget.hpp"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "device_image_widget.hpp"
#include "font_substitutions.hpp"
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
    QLabel* label = makeLabel(control, programFont(QStringLiteral("Arial"), 8), parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

QLabel* makeTitleLabel(const Control& control, QWidget* parent) {
    QFont font = programFont(QString::fromUtf8("楷体_GB2312"), 55);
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
    // The cables lie above everything but the host pictures: lines may cross
    // routers and switches, while a host's icon covers the end of its line.
    links_ = new LinkOverlay(shell_, this);
    links_->setGeometry(rect());
    // A ping's way lies above it all, hosts too: it outlines the pictures.
    way_ = new PathOverlay(shell_, *this);
    way_->setGeometry(rect());
    way_->raise();
    // Most controls stay hidden until a lab adds their device: a control's
    // widget is made when it is first shown, so a start builds only what it shows.
    widgets_.assign(shell_.canvas().controls().size(), nullptr);
    for (int index = 0; index < static_cast<int>(widgets_.size()); ++index) syncControl(index);
}

bool CanvasWidget::aboveLinks(const Control& control) {
    return control.kind == ControlKind::DeviceImage && kindOf(control.name) == DeviceKind::Host;
}

QWidget* CanvasWidget::makeInPlace(int index) {
    const auto& controls = shell_.canvas().controls();
    const Control& control = controls[static_cast<std::size_t>(index)];
    QWidget* widget = makeControl(control);
    if (!widget)
        return nullptr;
    widgets_[static_cast<std::size_t>(index)] = widget;
    // The stacking order is ControlIndex order within each layer: each
    // device's port images above its picture, the labels and the title above
    // the devices; the host pictures above the cables, the way above all.
    const bool above = aboveLinks(control);
    QWidget* next = above ? static_cast<QWidget*>(way_) : links_;
    for (std::size_t later = static_cast<std::size_t>(index) + 1; later < widgets_.size();
         ++later) {
        if (widgets_[later] && aboveLinks(controls[later]) == above) {
            next = widgets_[later];
            break;
        }
    }
    widget->stackUnder(next);
    return widget;
}

QWidget* CanvasWidget::makeControl(const Control& control) {
    switch (control.kind) {
        case ControlKind::DeviceImage: {
            const DeviceKind kind = kindOf(control.name).value_or(DeviceKind::Host);
            auto* image = new DeviceImageWidget(control.name, kind, shell_, this);
            // Double-clicking a device image opens the device's console.
            connect(image, &DeviceImageWidget::doubleClicked, this,
                    [this](const QString& id) { shell_.doubleClickDevice(utf8(id)); });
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
    if (index < 0 || index >= static_cast<int>(widgets_.size()))
        return;
    const Control& control = shell_.canvas().at(index);
    QWidget* widget = controlWidget(index);
    if (!widget && control.visible)
        widget = makeInPlace(index);
    if (!widget)
        return;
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
