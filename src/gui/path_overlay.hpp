#pragma once
// The way of a ping, drawn over the canvas: the devices it passes outlined in
// order and numbered, the cables between them drawn over in green, and where
// it stops a red mark on the device, or on its port when the reason names
// one, with the reason in a small label beside it. Hovering a device of the
// way tells the ports it came in by and left by. The layer lies above
// everything on the canvas and takes no mouse press; the tooltips belong to
// the device pictures beneath it while a way is shown.

#include <QLine>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace pw {
class MainShell;
}

namespace pw::gui {

class CanvasWidget;
struct DrawnWay;

inline const QColor kWayColour{0, 160, 0};
inline const QColor kStopColour{220, 0, 0};

class PathOverlay : public QWidget {
    Q_OBJECT

  public:
    PathOverlay(MainShell& shell, CanvasWidget& canvas);

    // Draws `way`, or nothing when there is none.
    void show(const DrawnWay* way);
    // The devices or ports have moved: the same way drawn where they are now.
    void follow();

    // What is drawn, for the tests and the tooltips.
    bool drawing() const { return way_.has_value(); }
    // The devices of the way in order, a device passed twice named twice.
    std::vector<std::string> devices() const;
    // The cable of each hop, between the anchors the cables are drawn at.
    const std::vector<QLine>& cables() const { return cables_; }
    // Where the way stops: the device, and its port when the reason names
    // one. Empty when it reached the target or nothing is drawn.
    const std::string& stopDevice() const { return stopDevice_; }
    const std::string& stopPort() const { return stopPort_; }
    QPoint stopMark() const { return stopMark_; }
    // The label beside the stop, saying why; made when first needed.
    QLabel& reasonLabel();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Step {
        std::string device;
        std::string in;
        std::string out;
        QRect area;  // the device's picture, where it is now
    };
    struct Shown {
        std::vector<Step> steps;
        bool reached = false;
        std::string reason;
    };

    void layOut();
    void setTooltips();
    void clearTooltips();
    QRect pictureOf(const std::string& device) const;
    std::optional<QPoint> anchorOf(const std::string& portId) const;
    std::string portNamedIn(const std::string& device, const std::string& reason) const;
    void placeReason();
    void hideReason();

    MainShell& shell_;
    CanvasWidget& canvas_;
    std::optional<Shown> way_;
    std::vector<QLine> cables_;
    std::string stopDevice_;
    std::string stopPort_;
    QPoint stopMark_;
    QLabel* reason_ = nullptr;
    std::vector<QPointer<QWidget>> tipped_;
};

}  // namespace pw::gui
