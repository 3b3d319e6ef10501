#include "caption_room.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "window_placement.hpp"

namespace pw::gui {

namespace {

// The title bar's icon, minimise, maximise and close boxes and the window
// manager's padding around the caption.
constexpr int kTitleBarAllowance = 128;

class CaptionRoom : public QObject {
  public:
    explicit CaptionRoom(QWidget& window) : QObject(&window), window_(window) { update(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowTitleChange)
            update();
        return false;
    }

  private:
    void update() {
        const int frame = window_.frameGeometry().width() - window_.geometry().width();
        const QRect available = availableArea(window_);
        int client = captionWidth(window_) - frame;
        if (!available.isEmpty())
            client = std::min(client, available.width() - frame);
        window_.setMinimumWidth(std::max(client, 0));
        // Grown to the right, a shown window may now stand off the screen.
        if (window_.isVisible()) {
            const QRect fitted = fittedInto(window_.frameGeometry(), available);
            if (fitted.topLeft() != window_.frameGeometry().topLeft())
                window_.move(fitted.topLeft());
        }
    }

    QWidget& window_;
};

}  // namespace

int captionWidth(const QWidget& window) {
    const int frame = window.frameGeometry().width() - window.geometry().width();
    return QFontMetrics(window.font()).horizontalAdvance(window.windowTitle()) +
           kTitleBarAllowance + frame;
}

void keepCaptionWhole(QWidget& window) {
    window.installEventFilter(new CaptionRoom(window));
}

}  // namespace pw::gui
