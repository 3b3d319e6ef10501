#pragma once
// The three console windows of the desktop program (router TForm1, switch
// TForm7, host TForm13): top-level windows around a console text box, shown
// and activated as the core asks and reporting activation and closing back.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "console/console_window_host.hpp"

namespace pw {
class MainShell;
}

namespace pw::gui {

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
    // Installs itself as the consoles' windows; `canvasOwner` is searched for
    // device images whose double-click opens a console.
    ConsoleWindows(MainShell& shell, QWidget* canvasOwner);
    ~ConsoleWindows();

    ConsoleWindowWidget& window(ConsoleKind kind) {
        return *windows_[static_cast<std::size_t>(kind)];
    }

    // Consoles open beside `window` (the IP overview) while it is shown, and
    // move beside it when it appears or grows over them.
    void keepClearOf(QWidget* window);
    // Places a console about to open: beside the overview when that is shown,
    // else where it was last or centred; always whole on the screen.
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

    MainShell& shell_;
    QPointer<QWidget> clearOf_;
    Watcher watcher_{*this};
    std::array<bool, 3> placed_{};
    std::array<std::unique_ptr<ConsoleWindowWidget>, 3> windows_;
};

}  // namespace pw::gui
