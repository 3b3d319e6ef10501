/*
 * Draws the canvas pictures of routers, switches and hosts, and their port sockets, with QPainter
 * in fixed pixel coordinates. paintDevice saves the painter, turns on antialiasing, hands off to
 * the panel painter for the kind and restores the painter afterwards. The router and switch panels
 * draw a shaded chassis, labels, LEDs and vents, then paintPlugs draws each port from portGeometry
 * as a plugged socket. paintSocket chooses the serial or the RJ45 drawing from the socket kind.
 * Helpers set the pen, brush or font they need and leave it set, so the order of calls inside a
 * panel decides what is drawn over what.
 */
#include "device_pictures.hpp"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pw::gui {

namespace {

// The size is in pixels, not points, so labels keep the same size as the fixed-pixel panel
// whatever the screen's DPI.
QFont panelFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Changes the painter's font and pen and does not restore them. Text is centred in `area` unless
// `align` says otherwise.
void panelText(QPainter& painter, const QRect& area, const QString& text, const QColor& colour,
               int pixelSize, Qt::Alignment align = Qt::AlignCenter) {
    painter.setFont(panelFont(pixelSize));
    painter.setPen(colour);
    painter.drawText(area, align, text);
}

// A 4 by 4 circle around `centre`, outlined in a darker shade of its own colour. The brush stays
// set to `colour` afterwards.
void led(QPainter& painter, QPoint centre, const QColor& colour) {
    painter.setPen(QPen(colour.darker(180), 1));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(centre.x() - 2, centre.y() - 2, 4, 4));
}

// FastEthernet, and any value outside the enum, falls through to the light grey after the switch.
QColor socketFrame(SocketKind kind) {
    switch (kind) {
        case SocketKind::Console:
            return QColor(0x8f, 0xc8, 0xe8);
        case SocketKind::Aux:
            return QColor(0x60, 0x64, 0x68);
        case SocketKind::Serial:
            return QColor(0xb8, 0xbc, 0xc0);
        case SocketKind::FastEthernet:
            break;
    }
    return QColor(0xd8, 0xdc, 0xe0);
}

// An RJ45 socket seen from the front: a frame, the cavity with its latch notch
// below, the contacts at the top; plugged, a clear plug with its cable fills it.
void paintModularSocket(QPainter& painter, const QRect& area, SocketKind kind, bool plugged) {
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays sharp inside
    // `area`. An area at 0,0 that is 20 wide gives a frame from 0.5 to 19.5.
    const QRectF frame = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    painter.setBrush(socketFrame(kind));
    painter.drawRect(frame);

    // The cavity leaves 4 pixels at the bottom for the latch notch, a rectangle 6 wide and 2.5
    // tall centred under it. Winding fill and simplified() merge the two rectangles into one
    // outline.
    const QRectF cavity = frame.adjusted(3, 2, -3, -4);
    QPainterPath hole;
    hole.addRect(cavity);
    hole.addRect(QRectF(cavity.center().x() - 3, cavity.bottom(), 6, 2.5));
    hole.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x10, 0x10));
    painter.drawPath(hole.simplified());

    // Empty socket: gold contacts every 2 pixels along the top of the cavity, starting 1.5 pixels
    // in.
    if (!plugged) {
        painter.setPen(QPen(QColor(0xd4, 0xa0, 0x17), 1));
        for (qreal x = cavity.left() + 1.5; x < cavity.right() - 0.5; x += 2)
            painter.drawLine(QPointF(x, cavity.top() + 0.5), QPointF(x, cavity.top() + 2.5));
        return;
    }
    // A console plug is a lighter blue than the others. The plug reaches 1.5 pixels below the
    // cavity, into the notch.
    const QColor plug =
        kind == SocketKind::Console ? QColor(0x3d, 0x8e, 0xd0) : QColor(0x2f, 0x6f, 0xb5);
    painter.setPen(QPen(plug.darker(160), 1));
    painter.setBrush(plug);
    painter.drawRect(cavity.adjusted(0.5, 0.5, -0.5, 1.5));
    painter.setPen(QPen(QColor(0xf0, 0xd0, 0x60), 1));
    for (qreal x = cavity.left() + 2; x < cavity.right() - 1; x += 2)
        painter.drawPoint(QPointF(x, cavity.top() + 2));
}

// A serial socket: a trapezoid shell with two rows of pins between its screw
// posts; plugged, the dark cable connector with its thumbscrews covers it.
void paintSerialSocket(QPainter& painter, const QRect& area, bool plugged) {
    const QRectF box = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    painter.setBrush(socketFrame(SocketKind::Serial));
    painter.drawRoundedRect(box, 1.5, 1.5);

    // The 6-pixel side insets leave room for the screw posts drawn 3 pixels inside each edge of
    // the box.
    const QRectF shell = box.adjusted(6, 2, -6, -2);
    QPolygonF trapezoid;
    trapezoid << shell.topLeft() << shell.topRight() << QPointF(shell.right() - 2, shell.bottom())
              << QPointF(shell.left() + 2, shell.bottom());
    painter.setBrush(QColor(0x18, 0x18, 0x18));
    painter.drawPolygon(trapezoid);
    for (qreal x : {box.left() + 3, box.right() - 3}) {
        painter.setBrush(QColor(0x70, 0x70, 0x70));
        painter.drawEllipse(QPointF(x, box.center().y()), 1.5, 1.5);
    }

    // Empty socket: two rows of pins 2 pixels apart. The lower row skips pins within 3 pixels of
    // either end of the shell, so it is the shorter row.
    if (!plugged) {
        painter.setPen(QPen(QColor(0xd4, 0xa0, 0x17), 1));
        for (qreal x = shell.left() + 2; x < shell.right() - 1; x += 2) {
            painter.drawPoint(QPointF(x, shell.top() + 2.5));
            if (x > shell.left() + 3 && x < shell.right() - 3)
                painter.drawPoint(QPointF(x, shell.top() + 5.5));
        }
        return;
    }
    // The connector body covers the shell, and its thumbscrews, radius 2, are drawn over the
    // radius-1.5 screw posts.
    painter.setPen(QPen(QColor(0x05, 0x05, 0x05), 1));
    painter.setBrush(QColor(0x38, 0x38, 0x3c));
    painter.drawRoundedRect(box.adjusted(4, 1, -4, -1), 1.5, 1.5);
    painter.setBrush(QColor(0xc0, 0xc0, 0xc0));
    for (qreal x : {box.left() + 3, box.right() - 3})
        painter.drawEllipse(QPointF(x, box.center().y()), 2, 2);
}

// Each port of the kind is drawn as plugged, with no check of any cable. Port offsets count from
// the picture's top-left corner.
void paintPlugs(QPainter& painter, DeviceKind kind) {
    for (const auto& port : portGeometry(kind)) {
        const QRect area(port.offset.x, port.offset.y, port.size.width, port.size.height);
        paintSocket(painter, area, socketKindOf(port.key), true);
    }
}

// The highlight line uses absolute coordinates, so it lines up with the body only when the body
// starts at the origin, as it does in both callers.
void paintChassis(QPainter& painter, const QRect& body, const QColor& top, const QColor& bottom) {
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.setPen(QPen(QColor(0x10, 0x12, 0x14), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.setPen(QPen(top.lighter(140), 1));
    painter.drawLine(QPointF(2, 1.5), QPointF(body.width() - 3, 1.5));
}

// One line every 3 pixels from `left` up to and including `right`. For 166 to 220 that is 19
// lines.
void vents(QPainter& painter, int left, int right, int top, int bottom) {
    painter.setPen(QPen(QColor(0x14, 0x16, 0x18), 1));
    for (int x = left; x <= right; x += 3) painter.drawLine(x, top, x, bottom);
}

// Router front panel: serial sockets s0 and s1 above, Fast Ethernet f0 and f1,
// aux and console below, as the port table places them.
void paintRouter(QPainter& painter) {
    // The label rectangles sit next to the sockets that paintPlugs places from the port table, so
    // moving a port in that table also means moving its label here.
    const QRect body(0, 0, 225, 37);
    paintChassis(painter, body, QColor(0x4d, 0x55, 0x5e), QColor(0x25, 0x29, 0x2e));
    const QColor ink(0xe6, 0xe9, 0xec);

    led(painter, QPoint(8, 11), QColor(0x3c, 0xe0, 0x3c));
    panelText(painter, QRect(12, 4, 32, 14), QStringLiteral("2621"), ink, 9,
              Qt::AlignLeft | Qt::AlignVCenter);
    led(painter, QPoint(8, 27), QColor(0xf0, 0xb0, 0x20));
    panelText(painter, QRect(12, 21, 28, 14), QStringLiteral("ACT"), ink.darker(130), 7,
              Qt::AlignLeft | Qt::AlignVCenter);

    panelText(painter, QRect(44, 5, 14, 12), QStringLiteral("S0"), ink, 7);
    panelText(painter, QRect(108, 5, 14, 12), QStringLiteral("S1"), ink, 7);
    panelText(painter, QRect(62, 21, 20, 14), QStringLiteral("F0"), ink, 7);
    panelText(painter, QRect(105, 21, 18, 14), QStringLiteral("F1"), ink, 7);
    panelText(painter, QRect(124, 21, 19, 14), QStringLiteral("AUX"), ink, 7);
    panelText(painter, QRect(185, 21, 20, 14), QStringLiteral("CON"), ink, 7);
    vents(painter, 166, 220, 5, 15);
    led(painter, QPoint(214, 28), QColor(0x3c, 0xe0, 0x3c));

    paintPlugs(painter, DeviceKind::Router);
}

// Switch front panel: eight Fast Ethernet ports f1..f8 with their numbers above.
void paintSwitch(QPainter& painter) {
    const QRect body(0, 0, 221, 33);
    paintChassis(painter, body, QColor(0x3a, 0x5c, 0x78), QColor(0x1f, 0x36, 0x4a));
    const QColor ink(0xe8, 0xf0, 0xf6);

    panelText(painter, QRect(4, 3, 32, 12), QStringLiteral("2900"), ink, 9,
              Qt::AlignLeft | Qt::AlignVCenter);
    led(painter, QPoint(8, 22), QColor(0x3c, 0xe0, 0x3c));
    led(painter, QPoint(16, 22), QColor(0x3c, 0xe0, 0x3c));
    panelText(painter, QRect(4, 25, 34, 8), QStringLiteral("SYS  STAT"), ink.darker(130), 5,
              Qt::AlignLeft | Qt::AlignVCenter);
    // Each port's number is its key without the first character, so "f3" shows "3". It sits in a
    // 12-pixel row at y 4, with the same x and width as the socket below it.
    for (const auto& port : portGeometry(DeviceKind::Switch)) {
        const QRect number(port.offset.x, 4, port.size.width, 12);
        panelText(painter, number, QString::fromStdString(port.key.substr(1)), ink, 8);
    }
    vents(painter, 209, 218, 5, 28);

    paintPlugs(painter, DeviceKind::Switch);
}

// A desk PC: monitor on its stand, keyboard in front.
void paintHost(QPainter& painter) {
    // A host draws no sockets. Its picture fits in about 32 by 32 pixels.
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    painter.setBrush(QColor(0xd6, 0xd2, 0xc4));
    painter.drawRoundedRect(QRectF(3.5, 0.5, 25, 19), 1.5, 1.5);
    QLinearGradient screen(QPointF(0, 3), QPointF(0, 16));
    screen.setColorAt(0, QColor(0x4a, 0x9c, 0xe8));
    screen.setColorAt(1, QColor(0x1c, 0x4e, 0x9a));
    painter.setBrush(screen);
    painter.drawRect(QRectF(5.5, 2.5, 21, 14));
    painter.setPen(QPen(QColor(0xe0, 0xf0, 0xff), 1));
    painter.drawLine(QPointF(8, 6.5), QPointF(16, 6.5));
    painter.drawLine(QPointF(8, 9.5), QPointF(20, 9.5));
    painter.drawLine(QPointF(8, 12.5), QPointF(13, 12.5));

    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    painter.setBrush(QColor(0xb8, 0xb4, 0xa6));
    painter.drawRect(QRectF(13.5, 19.5, 5, 3));
    painter.drawRect(QRectF(8.5, 22.5, 15, 2));
    painter.setBrush(QColor(0xd6, 0xd2, 0xc4));
    painter.drawRoundedRect(QRectF(1.5, 26.5, 29, 5), 1, 1);
    painter.setPen(QPen(QColor(0x70, 0x6c, 0x60), 1));
    for (int x = 4; x <= 28; x += 3) painter.drawPoint(x, 28);
    for (int x = 5; x <= 27; x += 3) painter.drawPoint(x, 30);
}

}  // namespace

// Only the exact keys "s0", "s1", "console" and "aux" are special. Any other key, the empty one
// included, is Fast Ethernet.
SocketKind socketKindOf(std::string_view portKey) {
    if (portKey == "s0" || portKey == "s1")
        return SocketKind::Serial;
    if (portKey == "console")
        return SocketKind::Console;
    if (portKey == "aux")
        return SocketKind::Aux;
    return SocketKind::FastEthernet;
}

// Saving and restoring keeps the socket drawing's pen, brush and antialiasing from leaking to the
// caller.
void paintSocket(QPainter& painter, const QRect& area, SocketKind kind, bool plugged) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (kind == SocketKind::Serial)
        paintSerialSocket(painter, area, plugged);
    else
        paintModularSocket(painter, area, kind, plugged);
    painter.restore();
}

// A kind outside the three draws nothing, and the painter still comes back as it was.
void paintDevice(QPainter& painter, DeviceKind kind) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (kind) {
        case DeviceKind::Router:
            paintRouter(painter);
            break;
        case DeviceKind::Switch:
            paintSwitch(painter);
            break;
        case DeviceKind::Host:
            paintHost(painter);
            break;
    }
    painter.restore();
}

}  // namespace pw::gui
