#include "outer_geometry.hpp"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "window_placement.hpp"

namespace pw::gui {

namespace {

// Without a window manager no frame ever comes; stop waiting for one after this.
constexpr int kFrameWaitMs = 2000;

}  // namespace

OuterGeometry::OuterGeometry(QWidget& window, QSize outerSize,
                             std::function<QRect(QSize)> outerPlace)
    : QObject(&window), window_(window), outerSize_(outerSize), outerPlace_(std::move(outerPlace)) {
    place();
    window_.installEventFilter(this);
}

OuterGeometry::OuterGeometry(QWidget& window, QSize outerSize,
                             std::function<QPoint(QSize)> frameTopLeft)
    : OuterGeometry(window, outerSize, [topLeft = std::move(frameTopLeft)](QSize outer) {
          return QRect(topLeft(outer), outer);
      }) {}

void OuterGeometry::setOuterSize(QSize outerSize) {
    if (outerSize == outerSize_)
        return;
    outerSize_ = outerSize;
    place();
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || settled_)
        return false;
    switch (event->type()) {
        case QEvent::Show:
            if (!shown_) {
                shown_ = true;
                QTimer::singleShot(0, this, [this] { apply(); });
                QTimer::singleShot(kFrameWaitMs, this, [this] { settled_ = true; });
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager framing the window moves it.
            if (shown_)
                apply();
            break;
        default:
            break;
    }
    return false;
}

void OuterGeometry::apply() {
    if (settled_)
        return;
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    if (frame == appliedFrame_)
        return;
    appliedFrame_ = frame;
    place();
    if (!frame.isNull())
        settled_ = true;
}

void OuterGeometry::place() {
    // The given size and place where the screen has room for them; on a
    // smaller screen the window is moved and shrunk onto it, never left
    // partly off it.
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    const QRect outer = fittedInto(outerPlace_(outerSize_), availableArea(window_));
    window_.resize(outer.size() - frame);
    window_.move(outer.topLeft());
}

}  // namespace pw::gui
