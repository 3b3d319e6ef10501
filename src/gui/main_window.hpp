#pragma once
// The main window: menu bar, canvas and status bar, a view of the MainShell.

#include <QMainWindow>
#include <array>
#include <memory>

#include "app/main_shell.hpp"

class QLabel;

namespace pw::gui {

class CanvasWidget;
class OverviewWindow;
class HomeworkWindow;
class ConsoleWindows;
class InstructionWindowView;

class MainWindow : public QMainWindow, public ShellView {
    Q_OBJECT

  public:
    // The shell must have been started: the window shows its caption, status and canvas.
    explicit MainWindow(MainShell& shell, QWidget* parent = nullptr);
    ~MainWindow() override;

    CanvasWidget& canvas() { return *canvas_; }
    OverviewWindow& overviewWindow() { return *overview_; }
    HomeworkWindow& homeworkWindow() { return *homework_; }
    ConsoleWindows& consoleWindows() { return *consoles_; }
    InstructionWindowView& instructionWindow(InstructionWindow which) {
        return *instructions_[static_cast<std::size_t>(which)];
    }

    // The exercise labs the program brings: the exercises name their folder.
    void setExerciseLabFolder(const QString& folder);

    void captionChanged(const std::string& caption) override;
    void statusChanged(const std::string& text) override;
    void repaintRequested() override;
    void linksDrawn() override;
    void textWindowChanged(const TextWindow& window) override;
    void closeRequested() override;

  signals:
    // The window was closed; the program ends with it.
    void closed();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void controlChanged(int index);
    QPoint centredTopLeft(QSize outer) const;

    MainShell& shell_;
    CanvasWidget* canvas_ = nullptr;
    QLabel* statusText_ = nullptr;
    // A top-level window of its own: it may lie behind the main window.
    std::unique_ptr<OverviewWindow> overview_;
    std::unique_ptr<HomeworkWindow> homework_;
    // The router, switch and host console windows.
    std::unique_ptr<ConsoleWindows> consoles_;
    // The command list, lab exercises and usage windows.
    std::array<std::unique_ptr<InstructionWindowView>, 3> instructions_;
};

}  // namespace pw::gui
