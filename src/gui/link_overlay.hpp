#pragma once
// The cables, drawn over the canvas: a see-through layer above the router and
// switch pictures and their ports, beneath the host pictures, so a host's icon
// covers the end of its line. It paints exactly the lines the core's drawline
// computed last, on every repaint, so a repaint never loses a cable and never
// shows one drawline did not decide on.

#include <QColor>
#include <QWidget>

namespace pw {
class MainShell;
}

namespace pw::gui {

inline const QColor kLinkColour{255, 0, 0};
inline constexpr int kLinkWidth = 2;

class LinkOverlay : public QWidget {
    Q_OBJECT

  public:
    LinkOverlay(const MainShell& shell, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const MainShell& shell_;
};

}  // namespace pw::gui
