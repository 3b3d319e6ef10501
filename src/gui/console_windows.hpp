#pragma once
// The three console windows of the desktop program (router TForm1, switch
// TForm7, host TForm13): top-level windows around a console text box, shown
// and activated as the core asks and reporting activation and closing back.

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
    ConsoleTextEdit& textEdit() { return *edit_; }

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    MainShell& shell_;
    ConsoleKind kind_;
    ConsoleTextEdit* edit_ = nullptr;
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

  private:
    MainShell& shell_;
    std::array<std::unique_ptr<ConsoleWindowWidget>, 3> windows_;
};

}  // namespace pw::gui
