#pragma once
// The main window: menu bar, canvas and status bar, a view of the MainShell.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/main_shell.hpp"

class QLabel;

namespace pw::gui {

class CanvasWidget;
class OverviewWindow;
class HomeworkWindow;
class ConsoleWindows;
class InstructionWindowView;
class WayKeeper;
class PathDialog;
class SelfCheckWindow;
class MatrixWindow;
class ConsoleClearance;

class MainWindow : public QMainWindow, public ShellView {
    Q_OBJECT

  public:
    // The shell must have been started: the window shows its caption, status and canvas.
    explicit MainWindow(MainShell& shell, QWidget* parent = nullptr);
    ~MainWindow() override;

    CanvasWidget& canvas() { return *canvas_; }
    ConsoleWindows& consoleWindows() { return *consoles_; }
    // The text windows, made when first shown or asked for: most runs never
    // open them, and a start makes only what it shows.
    OverviewWindow& overviewWindow();
    HomeworkWindow& homeworkWindow();
    InstructionWindowView& instructionWindow(InstructionWindow which);

    // The exercise labs the program brings: the exercises name their folder,
    // the self-check takes their grading scripts from it.
    void setExerciseLabFolder(const QString& folder);

    // The way drawn on the canvas (the overlay: canvas().pathOverlay()).
    const WayKeeper& ways() const { return *ways_; }
    // Draws the way from `source` to `target` as "显示路径…" does; the
    // sentence for the user when either names nothing.
    std::optional<std::string> showWay(const std::string& source, const std::string& target);
    void clearWay();
    // The windows of the check menu, made when first asked for.
    PathDialog& pathDialog();
    SelfCheckWindow& selfCheckWindow();
    MatrixWindow& matrixWindow();
    // The menu items "显示路径…", "检查实验", "连通矩阵".
    void askForWay();
    void checkExercise();
    void showMatrix();

    void captionChanged(const std::string& caption) override;
    void statusChanged(const std::string& text) override;
    void repaintRequested() override;
    void linksDrawn() override;
    void textWindowChanged(const TextWindow& window) override;
    void closeRequested() override;
    void consoleWalked(const ConsoleWalk& walk) override;
    void commandExecuted() override;
    void routingTicked() override;

  signals:
    // The window was closed; the program ends with it.
    void closed();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void controlChanged(int index);
    QPoint centredTopLeft(QSize outer) const;
    void buildCheckMenu();
    // Draws the way the keeper holds, or none, and says it in the status bar.
    void drawWay();
    // Keeps the drawing true after anything that may have changed the lab.
    void recheckWay();

    MainShell& shell_;
    CanvasWidget* canvas_ = nullptr;
    QLabel* statusText_ = nullptr;
    QLabel* wayStatus_ = nullptr;
    QString exerciseLabs_;
    std::unique_ptr<WayKeeper> ways_;
    // A top-level window of its own: it may lie behind the main window.
    std::unique_ptr<OverviewWindow> overview_;
    std::unique_ptr<HomeworkWindow> homework_;
    // The router, switch and host console windows.
    std::unique_ptr<ConsoleWindows> consoles_;
    // The command list, lab exercises and usage windows.
    std::array<std::unique_ptr<InstructionWindowView>, 3> instructions_;
    std::unique_ptr<PathDialog> pathDialog_;
    std::unique_ptr<SelfCheckWindow> selfCheck_;
    std::unique_ptr<MatrixWindow> matrix_;
    // Each owned by its window.
    ConsoleClearance* pathClearance_ = nullptr;
    ConsoleClearance* selfCheckClearance_ = nullptr;
    ConsoleClearance* matrixClearance_ = nullptr;
};

}  // namespace pw::gui
