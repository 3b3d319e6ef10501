#pragma once
// The main window: menu bar, canvas and status bar, a view of the MainShell.

#include <QMainWindow>
#include <memory>

#include "app/main_shell.hpp"

class QLabel;

namespace pw::gui {

class CanvasWidget;
class ConsoleWindows;

class MainWindow : public QMainWindow, public ShellView {
    Q_OBJECT

  public:
    // The shell must have been started: the window shows its caption, status and canvas.
    explicit MainWindow(MainShell& shell, QWidget* parent = nullptr);
    ~MainWindow() override;

    CanvasWidget& canvas() { return *canvas_; }
    ConsoleWindows& consoleWindows() { return *consoles_; }

    void captionChanged(const std::string& caption) override;
    void statusChanged(const std::string& text) override;
    void repaintRequested() override;
    void closeRequested() override;

  signals:
    // The window was closed; the program ends with it.
    void closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void controlChanged(int index);
    void placeOnScreen();

    MainShell& shell_;
    CanvasWidget* canvas_ = nullptr;
    QLabel* statusText_ = nullptr;
    // The router, switch and host console windows.
    std::unique_ptr<ConsoleWindows> consoles_;
    bool placed_ = false;
};

}  // namespace pw::gui
