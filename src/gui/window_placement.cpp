#include "window_placement.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace pw::gui {

QRect availableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect fittedInto(QRect outer, const QRect& available) {
    if (available.isEmpty())
        return outer;
    outer.setWidth(std::min(outer.width(), available.width()));
    outer.setHeight(std::min(outer.height(), available.height()));
    outer.moveLeft(
        std::clamp(outer.left(), available.left(), available.right() - outer.width() + 1));
    outer.moveTop(
        std::clamp(outer.top(), available.top(), available.bottom() - outer.height() + 1));
    return outer;
}

std::optional<QRect> besideOf(QSize outer, const QRect& avoid, const QRect& available, int gap,
                              int minWidth) {
    const int rightRoom = available.right() - avoid.right() - gap;
    const int leftRoom = avoid.left() - gap - available.left();
    int left = 0;
    int width = outer.width();
    if (rightRoom >= width) {
        left = avoid.right() + 1 + gap;
    } else if (leftRoom >= width) {
        left = avoid.left() - gap - width;
    } else if (std::max(rightRoom, leftRoom) >= minWidth) {
        width = std::max(rightRoom, leftRoom);
        left = rightRoom >= leftRoom ? avoid.right() + 1 + gap : available.left();
    } else {
        return std::nullopt;
    }
    // Only the height may still need fitting: the width already does.
    return fittedInto(QRect(left, avoid.top(), width, outer.height()), available);
}

}  // namespace pw::gui
