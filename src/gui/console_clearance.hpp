#pragma once
// The windows that explain a lab (the way's dialog, the self-check, the
// reachability matrix) never lie over a console the student types in, nor
// over the main window's menus: each opens clear of them, beside the main
// window where the screen has room, else over the canvas clear of its
// devices, and moves off a console that opens or moves under it.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace pw::gui {

class ConsoleWindows;
class CanvasWidget;
class OuterGeometry;

class ConsoleClearance : public QObject {
  public:
    // `window` is a top-level window of outer size `outerSize`; `canvas`
    // lies in the main window.
    ConsoleClearance(QWidget& window, QSize outerSize, ConsoleWindows& consoles,
                     CanvasWidget& canvas);

    // Shows the window, placed anew when it was never shown or would now
    // cover a console or the menus, and brings it to the front.
    void showInFront();
    // True when the window covers a shown console or the menu bar.
    bool coversWhatMustShow() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QRect placeFor(QSize outer) const;
    std::vector<QRect> mustShow() const;

    QWidget& window_;
    ConsoleWindows& consoles_;
    QPointer<CanvasWidget> canvas_;
    OuterGeometry* geometry_ = nullptr;
    bool shownOnce_ = false;
};

}  // namespace pw::gui
