#include "link_overlay.hpp"

#include <QPainter>

#include "app/main_shell.hpp"

namespace pw::gui {

LinkOverlay::LinkOverlay(const MainShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
    setObjectName(QStringLiteral("links"));
    // Presses go to the ports and pictures beneath; the layer only paints.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void LinkOverlay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // No smoothing: a cable is pure red, two pixels wide, as drawn on the window surface.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kLinkColour, kLinkWidth, Qt::SolidLine, Qt::RoundCap));
    for (const LinkLine& line : shell_.links())
        painter.drawLine(line.from.x, line.from.y, line.to.x, line.to.y);
}

}  // namespace pw::gui
