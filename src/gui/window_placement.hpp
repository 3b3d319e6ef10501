#pragma once
// Where top-level windows open: always whole on the screen's available area
// (the screen less panels and docks), and a console beside the IP overview
// rather than under it.

#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace pw::gui {

// The available area of the screen `window` is on (the primary screen when it
// has none yet); an empty rectangle when there is no screen at all.
QRect availableArea(const QWidget& window);

// The frame the window manager puts around `window`, zero while it has none.
QMargins frameMarginsOf(const QWidget& window);

// `outer` moved, and shrunk where it is larger than `available`, so that it
// lies whole inside it. An empty `available` leaves `outer` as it is.
QRect fittedInto(QRect outer, const QRect& available);

// A place of size `outer` inside `available` that does not meet `avoid`:
// right of it, else left of it, `gap` pixels away, narrowed when neither side
// has room for the whole width but one has at least `minWidth`. Its top is
// `avoid`'s, and the height fits `available`. nullopt when no side has room.
std::optional<QRect> besideOf(QSize outer, const QRect& avoid, const QRect& available, int gap,
                              int minWidth);

}  // namespace pw::gui
