#pragma once
// The three console windows of the desktop program (router TForm1, switch
// TForm7, host TForm13): top-level windows around a console text box, shown
// and activated as the core asks and reporting activation and closing back.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "console/console_window_host.hpp"

namespace pw {
class MainShell;
}

namespace pw::gui {

class CanvasWidget;
class ConsoleTextEdit;

class ConsoleWindowWidget : public QWidget {
    Q_OBJECT

  public:
    ConsoleWindowWidget(MainShell& shell, ConsoleKind kind);
    ~ConsoleWindowWidget() override;

    ConsoleKind kind() const { return kind_; }
    // The size the window opens at where the screen has room: its fixed layout.
    QSize preferredSize() const { return preferredSize_; }
    ConsoleTextEdit& textEdit() { return *edit_; }

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    MainShell& shell_;
    ConsoleKind kind_;
    ConsoleTextEdit* edit_ = nullptr;
    QSize preferredSize_;
};

// Owns the three windows and lets the core show, hide and caption them.
class ConsoleWindows {
  public:
    // Installs itself as the consoles' windows. A double-click on a device
    // image of `canvas` opens the device's console, which opens clear of the
    // device and of the menu bar of the window holding the canvas.
    ConsoleWindows(MainShell& shell, CanvasWidget* canvas);
    ~ConsoleWindows();

    // The console's window, made the first time it is needed: most starts
    // open no console, and a window of its own costs a text box and its layout.
    ConsoleWindowWidget& window(ConsoleKind kind);
    // The window if it was made, else null.
    ConsoleWindowWidget* made(ConsoleKind kind) const {
        return windows_[static_cast<std::size_t>(kind)].get();
    }
    // `filter` sees the events of every console window, those made later too.
    void watchWindows(QObject* filter);

    // Consoles open beside `window` (the IP overview) while it is shown, and
    // move beside it when it appears or grows over them.
    void keepClearOf(QWidget* window);
    // True when the console would cover what it must leave in sight: the
    // menu bar, the device it shows, another console shown or its device, the
    // overview.
    bool coversWhatMustShow(ConsoleKind kind) const;
    // Places a console about to open: where the user left it unless it would
    // cover what must show; else tiled beside the main window, or over the
    // canvas clear of its devices, or at least clear of what must show, as
    // the screen has room; always whole on the screen.
    void place(ConsoleKind kind);

  private:
    class Watcher : public QObject {
      public:
        explicit Watcher(ConsoleWindows& windows) : windows_(windows) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

      private:
        ConsoleWindows& windows_;
    };

    void moveClearOfOverview();
    std::vector<QRect> mustShow(ConsoleKind kind) const;
    QRect deviceAreaOf(ConsoleKind kind) const;
    QRect menuBarArea() const;

    MainShell& shell_;
    QPointer<CanvasWidget> canvas_;
    QPointer<QWidget> clearOf_;
    Watcher watcher_{*this};
    std::array<bool, 3> placed_{};
    std::array<std::unique_ptr<ConsoleWindowWidget>, 3> windows_;
    std::vector<QPointer<QObject>> windowWatchers_;
};

}  // namespace pw::gui
