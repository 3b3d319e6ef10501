/*
 * Places windows inside the screen's available area. Small helpers give the screen area, a
 * window's frame margins, a widget's global rectangle, and a rectangle shrunk and moved to fit the
 * area. firstFreePlace walks the PlacementTry list in order; for each try it grows the rectangles
 * to avoid by the gap, takes every free rectangle emptyRects finds, and scores where the wanted
 * size would sit in each, trading area against distance from the requested point. The first try
 * that yields any place decides.
 */
#include "window_placement.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace pw::gui {

namespace {

// Every rectangle inside `available` that meets none of `avoid` and is at
// least `least` in size, among them every largest such rectangle: its edges
// are the area's own or lie next to a rectangle avoided. A handful of
// windows make a few thousand candidates at most.
std::vector<QRect> emptyRects(const QRect& available, const std::vector<QRect>& avoid,
                              QSize least) {
    // A free rectangle's left edge is either the area's left or the column just right of an
    // avoided rectangle, and likewise for the other three edges.
    std::vector<int> lefts{available.left()};
    std::vector<int> rights{available.right()};
    std::vector<int> tops{available.top()};
    std::vector<int> bottoms{available.bottom()};
    for (const QRect& r : avoid) {
        lefts.push_back(r.right() + 1);
        rights.push_back(r.left() - 1);
        tops.push_back(r.bottom() + 1);
        bottoms.push_back(r.top() - 1);
    }
    // Edges outside the area are dropped, then sorted and deduplicated, which keeps the four
    // nested loops small.
    const auto inside = [](std::vector<int>& edges, int low, int high) {
        edges.erase(std::remove_if(edges.begin(), edges.end(),
                                   [low, high](int e) { return e < low || e > high; }),
                    edges.end());
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    };
    inside(lefts, available.left(), available.right());
    inside(rights, available.left(), available.right());
    inside(tops, available.top(), available.bottom());
    inside(bottoms, available.top(), available.bottom());

    std::vector<QRect> found;
    for (int left : lefts) {
        for (int right : rights) {
            // A left/right pair narrower than `least` is skipped before the inner loops over tops
            // and bottoms.
            if (right - left + 1 < least.width())
                continue;
            for (int top : tops) {
                for (int bottom : bottoms) {
                    if (bottom - top + 1 < least.height())
                        continue;
                    const QRect room(QPoint(left, top), QPoint(right, bottom));
                    // Each candidate is tested against every avoided rectangle; only those meeting
                    // none are kept.
                    if (std::none_of(avoid.begin(), avoid.end(),
                                     [&room](const QRect& r) { return r.intersects(room); }))
                        found.push_back(room);
                }
            }
        }
    }
    return found;
}

}  // namespace

QRect availableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the result is a null rectangle, for which fittedInto returns its input
    // unchanged and firstFreePlace finds nothing.
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // A frame from (100,70) to (900,700) around a client from (104,100) to (896,696) gives margins
    // 4, 30, 4, 4.
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect screenRect(const QWidget& widget) {
    // The widget's top-left mapped to global coordinates, with the widget's own size.
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

QRect fittedInto(QRect outer, const QRect& available) {
    if (available.isEmpty())
        return outer;
    outer.setWidth(std::min(outer.width(), available.width()));
    outer.setHeight(std::min(outer.height(), available.height()));
    // The size is capped first, so the clamp's upper bound never falls below its lower one: left
    // 1500 with width 800 in an area spanning 0 to 1919 becomes 1120.
    outer.moveLeft(
        std::clamp(outer.left(), available.left(), available.right() - outer.width() + 1));
    outer.moveTop(
        std::clamp(outer.top(), available.top(), available.bottom() - outer.height() + 1));
    return outer;
}

std::optional<QRect> firstFreePlace(QSize wanted, QPoint near, const QRect& available,
                                    const std::vector<PlacementTry>& tries, int gap) {
    if (available.isEmpty())
        return std::nullopt;
    for (const PlacementTry& attempt : tries) {
        std::vector<QRect> avoid;
        for (const QRect& r : attempt.avoid) {
            // Empty rectangles are skipped; each other one grows by `gap` on every side, so a
            // found place stays at least that far from it.
            if (!r.isEmpty())
                avoid.push_back(r.adjusted(-gap, -gap, gap, gap));
        }
        // The smallest acceptable size never exceeds the wanted one.
        const QSize least = attempt.least.boundedTo(wanted);
        std::optional<QRect> best;
        std::int64_t bestWorth = 0;
        for (const QRect& room : emptyRects(available, avoid, least)) {
            const QSize size = wanted.boundedTo(room.size());
            const QPoint topLeft(
                std::clamp(near.x(), room.left(), room.right() - size.width() + 1),
                std::clamp(near.y(), room.top(), room.bottom() - size.height() + 1));
            // A window moved a pixel further from where it belongs loses as
            // much as a row of its own pixels: a little smaller and near its
            // device beats larger across the screen.
            const std::int64_t distance =
                std::abs(topLeft.x() - near.x()) + std::abs(topLeft.y() - near.y());
            // For wanted 800×600, a full-size place 50 pixels away scores 480000 − 50×800 = 440000
            // and beats a 700×600 place right at the point, which scores 420000.
            const std::int64_t worth =
                std::int64_t{size.width()} * size.height() - distance * wanted.width();
            // The first candidate is always taken even with a negative worth; on equal worth the
            // one found earlier stays.
            if (!best || worth > bestWorth) {
                best = QRect(topLeft, size);
                bestWorth = worth;
            }
        }
        // A later try is consulted only when every earlier one found no free rectangle at all.
        if (best)
            return best;
    }
    return std::nullopt;
}

}  // namespace pw::gui
