#pragma once
// Where top-level windows open: always whole on the screen's available area
// (the screen less panels and docks), and clear of what the user must still
// see: the main window's menu bar, the device whose console opens, the other
// consoles, the IP overview.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

namespace pw::gui {

// The available area of the screen `window` is on (the primary screen when it
// has none yet); an empty rectangle when there is no screen at all.
QRect availableArea(const QWidget& window);

// The frame the window manager puts around `window`, zero while it has none.
QMargins frameMarginsOf(const QWidget& window);

// Where a child widget lies on the screen.
QRect screenRect(const QWidget& widget);

// `outer` moved, and shrunk where it is larger than `available`, so that it
// lies whole inside it. An empty `available` leaves `outer` as it is.
QRect fittedInto(QRect outer, const QRect& available);

// One try at placing a window: the rectangles it keeps clear of and the least
// size it may shrink to.
struct PlacementTry {
    std::vector<QRect> avoid;
    QSize least;
};

// A place for a window of outer size `wanted`, from the first try that finds
// one: inside `available`, `gap` pixels clear of every rectangle that try
// avoids, as large as room allows up to `wanted` and not smaller than the
// try's least size. Size and nearness to `near` (the wanted top-left corner)
// are weighed together: each pixel of distance costs a row of the window's
// width. nullopt when no try finds room.
std::optional<QRect> firstFreePlace(QSize wanted, QPoint near, const QRect& available,
                                    const std::vector<PlacementTry>& tries, int gap);

}  // namespace pw::gui
