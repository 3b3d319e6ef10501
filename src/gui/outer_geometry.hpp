#pragma once
// A top-level window whose size and place are given for its outer edges, frame
// included. The window manager's frame is known only some time after the
// window is first shown, so the client area is corrected when the frame
// appears; after that the user may move and resize the window freely. The
// window always lies whole on the screen's available area: where the screen
// is too small for the given place and size, it is moved and shrunk onto it.

#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace pw::gui {

class OuterGeometry : public QObject {
  public:
    // `outerPlace` tells where the outer edges go for an outer size: its size
    // may be smaller where the window must shrink to keep clear of something.
    OuterGeometry(QWidget& window, QSize outerSize, std::function<QRect(QSize)> outerPlace);
    // `frameTopLeft` tells where the outer top-left corner goes for an outer size.
    OuterGeometry(QWidget& window, QSize outerSize, std::function<QPoint(QSize)> frameTopLeft);

    // Gives the window a new outer size at once (the place is asked again).
    void setOuterSize(QSize outerSize);
    QSize outerSize() const { return outerSize_; }
    // Asks the place again now, for what it keeps clear of has moved.
    void placeAgain() { place(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply();
    void place();

    QWidget& window_;
    QSize outerSize_;
    std::function<QRect(QSize)> outerPlace_;
    QSize appliedFrame_{-1, -1};
    bool shown_ = false;
    bool settled_ = false;
};

}  // namespace pw::gui
