/*
 * Keeps an explaining window off the shown consoles and the main window's menu bar. OuterGeometry
 * asks placeFor for a place whenever the window is placed again. placeFor tries five layouts in
 * order: full size beside the main window, full size clear of the canvas devices, then the same
 * two at the shrunk size, and last the shrunk size clear only of consoles and menus. watchWindows
 * routes the consoles' events to eventFilter, which moves the window again when a console shows,
 * moves or resizes over it.
 */
#include "console_clearance.hpp"

#include <QEvent>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

#include "canvas_widget.hpp"
#include "console_windows.hpp"
#include "outer_geometry.hpp"
#include "window_placement.hpp"

namespace pw::gui {

namespace {

constexpr ConsoleKind kKinds[] = {ConsoleKind::Router, ConsoleKind::Switch, ConsoleKind::Host};
// Between the window and what it keeps clear of.
constexpr int kGap = 4;
// Crowded, the window may shrink to this; smaller it is of no use.
constexpr QSize kSmallest{260, 200};

}  // namespace

ConsoleClearance::ConsoleClearance(QWidget& window, QSize outerSize, ConsoleWindows& consoles,
                                   CanvasWidget& canvas)
    : QObject(&window), window_(window), consoles_(consoles), canvas_(&canvas) {
    consoles_.watchWindows(this);
    geometry_ =
        new OuterGeometry(window_, outerSize, [this](QSize outer) { return placeFor(outer); });
}

std::vector<QRect> ConsoleClearance::mustShow() const {
    std::vector<QRect> areas;
    for (ConsoleKind kind : kKinds) {
        const QWidget* console = consoles_.made(kind);
        if (console && console->isVisible())
            areas.push_back(console->frameGeometry());
    }
    if (canvas_ && canvas_->window()->isVisible()) {
        const auto* menus = canvas_->window()->findChild<QMenuBar*>();
        if (menus && menus->isVisible())
            areas.push_back(screenRect(*menus));
    }
    return areas;
}

bool ConsoleClearance::coversWhatMustShow() const {
    const QRect frame = window_.frameGeometry();
    const auto areas = mustShow();
    return std::any_of(areas.begin(), areas.end(),
                       [&frame](const QRect& r) { return r.intersects(frame); });
}

QRect ConsoleClearance::placeFor(QSize outer) const {
    const QRect available = availableArea(window_);
    const std::vector<QRect> must = mustShow();
    std::vector<QRect> clearOfDevices = must;
    std::vector<QRect> besideMain = must;
    QPoint near = available.topLeft();
    if (canvas_ && canvas_->window()->isVisible()) {
        const QRect main = canvas_->window()->frameGeometry();
        besideMain.push_back(main);
        // Right of the main window, level with its top: the canvas stays in sight.
        near = QPoint(main.right() + 1 + kGap, main.top());
        for (const QRect& area : canvas_->shownDeviceAreas()) clearOfDevices.push_back(area);
    }
    // A window already smaller than kSmallest is never grown: an outer size of 300x150 gives
    // 260x150.
    const QSize least = kSmallest.boundedTo(outer);
    const auto place = firstFreePlace(outer, near, available,
                                      {{besideMain, outer},
                                       {clearOfDevices, outer},
                                       {besideMain, least},
                                       {clearOfDevices, least},
                                       {must, least}},
                                      kGap);
    // With no free place anywhere, the window goes at the near point at full size, even over what
    // it should keep clear of.
    return place.value_or(QRect(near, outer));
}

void ConsoleClearance::showInFront() {
    if (!window_.isVisible()) {
        // A window shown before keeps the place the student left it in, unless that place now
        // covers a console or the menus.
        if (!shownOnce_ || coversWhatMustShow())
            geometry_->placeAgain();
        shownOnce_ = true;
        window_.show();
    }
    window_.raise();
    window_.activateWindow();
}

bool ConsoleClearance::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize: {
            const auto* console = qobject_cast<QWidget*>(watched);
            if (console && window_.isVisible() &&
                console->frameGeometry().intersects(window_.frameGeometry()))
                geometry_->placeAgain();
            break;
        }
        default:
            break;
    }
    // The console's event always goes on to the console.
    return QObject::eventFilter(watched, event);
}

}  // namespace pw::gui
