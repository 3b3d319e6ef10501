#pragma once
// The main window's canvas: one child widget per canvas control of the core's
// model, made when the control first shows, placed and shown as the model
// says. The status bar control belongs to the main window and has no widget here.

#include <QWidget>
#include <string_view>
#include <vector>

#include "app/main_shell.hpp"

namespace pw::gui {

class LinkOverlay;
class PathOverlay;

inline const QColor kCanvasBackground{0xFF, 0xFF, 0xE1};  // the tooltip background colour

class CanvasWidget : public QWidget {
    Q_OBJECT

  public:
    CanvasWidget(MainShell& shell, QWidget* parent);

    // Places and shows control `index` as the model holds it.
    void syncControl(int index);
    // The widget of a control; nullptr for the status bar and for a control
    // never shown yet.
    QWidget* controlWidget(int index) const;
    // The layer the cables are painted on.
    LinkOverlay& linkOverlay() { return *links_; }
    // The layer above everything that shows a ping's way.
    PathOverlay& pathOverlay() { return *way_; }

    // Where a device lies on the screen with its ports and caption; empty
    // while it is not on the canvas.
    QRect deviceArea(std::string_view deviceId) const;
    // Where every device on the canvas lies on the screen.
    std::vector<QRect> shownDeviceAreas() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* makeControl(const Control& control);
    // Makes control `index`'s widget and puts it in its place in the stacking order.
    QWidget* makeInPlace(int index);
    // Host pictures lie above the cables, everything else below.
    static bool aboveLinks(const Control& control);
    // A click on a port image or a host image: one end of a cable.
    void imageClicked(const QString& imageId);

    MainShell& shell_;
    std::vector<QWidget*> widgets_;  // by ControlIndex
    LinkOverlay* links_ = nullptr;
    PathOverlay* way_ = nullptr;
    bool leftDown_ = false;
};

}  // namespace pw::gui
