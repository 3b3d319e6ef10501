/*
 * Puts a started MainShell on screen. The window holds the core's menus plus a check menu, the
 * canvas as central widget, and a status bar with the shell's banner and the drawn way's outcome.
 * As the shell's ShellView, it turns caption, status, repaint, link, text-window, console and
 * routing notices into widget updates. The overview, homework, instruction, path, self-check and
 * matrix windows are made on first need and kept. The WayKeeper holds the way shown on the canvas
 * and is rechecked after repaints, executed commands and routing ticks, and closing goes through
 * shell_.requestClose.
 */
#include "main_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "canvas_widget.hpp"
#include "caption_room.hpp"
#include "console_clearance.hpp"
#include "console_windows.hpp"
#include "font_substitutions.hpp"
#include "homework_window.hpp"
#include "instruction_window.hpp"
#include "link_overlay.hpp"
#include "main_menu.hpp"
#include "matrix_window.hpp"
#include "outer_geometry.hpp"
#include "overview_window.hpp"
#include "path_dialog.hpp"
#include "path_overlay.hpp"
#include "qt_text.hpp"
#include "self_check_window.hpp"
#include "way_keeper.hpp"

namespace pw::gui {

namespace {

constexpr QSize kOuterSize{800, 600};
constexpr QSize kPathDialogSize{320, 200};
constexpr QSize kSelfCheckSize{560, 380};
constexpr QSize kMatrixSize{480, 420};

// The check menu: after the menus of the lab itself, one title of its own.
const QString kCheckMenuTitle = QStringLiteral("    检查工具");

}  // namespace

MainWindow::MainWindow(MainShell& shell, QWidget* parent) : QMainWindow(parent), shell_(shell) {
    setObjectName(QStringLiteral("main"));
    setFont(programFont(QStringLiteral("MS Sans Serif"), 8));
    buildMainMenu(*menuBar(), shell_);
    // Added after buildMainMenu, so its title comes after the lab's own menus.
    buildCheckMenu();

    canvas_ = new CanvasWidget(shell_, this);
    setCentralWidget(canvas_);
    // drawWay and recheckWay use the keeper, which works on the shell's configuration store.
    ways_ = std::make_unique<WayKeeper>(shell_.store());

    // Where a drawn way stops and why, beside the banner; hidden without one.
    wayStatus_ = new QLabel;
    wayStatus_->setObjectName(QStringLiteral("wayStatus"));
    wayStatus_->hide();
    statusBar()->addPermanentWidget(wayStatus_, 0);
    statusText_ = new QLabel(qs(shell_.statusText()));
    statusText_->setObjectName(QStringLiteral("StatusBar1"));
    // A permanent widget: menu hints never overwrite the banner.
    statusBar()->addPermanentWidget(statusText_, 1);
    // Applies the status-bar control once now, so the bar's visibility is right from the start and
    // not only from its first change.
    controlChanged(Canvas::kStatusBar);

    // Made after the canvas it refers to and before any ConsoleClearance, which all take
    // *consoles_.
    consoles_ = std::make_unique<ConsoleWindows>(shell_, canvas_);

    setWindowTitle(qs(shell_.caption()));
    keepCaptionWhole(*this);
    // From here on each canvas control change reaches controlChanged; the destructor removes the
    // handler so the shell never calls into a destroyed window.
    shell_.canvas().setChangeHandler([this](int index) { controlChanged(index); });
    shell_.setView(this);

    // 800 x 600 is the outer size, centred on the screen.
    new OuterGeometry(*this, kOuterSize, [this](QSize outer) { return centredTopLeft(outer); });
}

MainWindow::~MainWindow() {
    // The shell is made before this window in main and outlives it, so both hooks into this object
    // are undone here.
    shell_.setView(nullptr);
    shell_.canvas().setChangeHandler({});
}

void MainWindow::controlChanged(int index) {
    // The status bar only follows its control's visible flag; every other index is a control the
    // canvas widget resyncs.
    if (index == Canvas::kStatusBar) {
        statusBar()->setVisible(shell_.canvas().at(index).visible);
        return;
    }
    canvas_->syncControl(index);
    // A dragged device takes its outline along.
    canvas_->pathOverlay().follow();
}

void MainWindow::setExerciseLabFolder(const QString& folder) {
    exerciseLabs_ = folder;
    // Only an exercises window that already exists is told now; one made later gets exerciseLabs_
    // from instructionWindow.
    if (const auto& exercises =
            instructions_[static_cast<std::size_t>(InstructionWindow::Exercises)])
        exercises->setLabsFolder(folder);
}

OverviewWindow& MainWindow::overviewWindow() {
    if (!overview_) {
        // Instruction windows made before the overview learn of it in the loop below; those made
        // after get it in instructionWindow.
        overview_ = std::make_unique<OverviewWindow>(shell_);
        overview_->keepClearOf(menuBar());
        // The consoles and the instruction windows move off it once it shows.
        consoles_->keepClearOf(overview_.get());
        for (const auto& view : instructions_) {
            if (view)
                view->keepClearOf(menuBar(), overview_.get());
        }
    }
    return *overview_;
}

HomeworkWindow& MainWindow::homeworkWindow() {
    if (!homework_)
        homework_ = std::make_unique<HomeworkWindow>(shell_);
    return *homework_;
}

InstructionWindowView& MainWindow::instructionWindow(InstructionWindow which) {
    auto& view = instructions_[static_cast<std::size_t>(which)];
    if (!view) {
        view = std::make_unique<InstructionWindowView>(shell_, which);
        // overview_.get() is null while no overview has been made; overviewWindow passes it on
        // later.
        view->keepClearOf(menuBar(), overview_.get());
        if (which == InstructionWindow::Exercises)
            view->setLabsFolder(exerciseLabs_);
    }
    return *view;
}

void MainWindow::buildCheckMenu() {
    QMenu* menu = menuBar()->addMenu(kCheckMenuTitle);
    menu->setObjectName(QStringLiteral("checkMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("checkMenu"));
    // Makes one check-menu item with its caption, key and the member it runs when triggered.
    auto add = [this, menu](const char* name, const QString& caption, QKeySequence key,
                            void (MainWindow::*act)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // Anywhere in the main window; the consoles are windows of their own.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, act);
        // Reached by its key even while the menu is closed.
        addAction(action);
    };
    add("showWay", QStringLiteral("显示路径…"), QKeySequence(Qt::Key_F6), &MainWindow::askForWay);
    add("clearWay", QStringLiteral("清除路径"), QKeySequence(Qt::Key_Escape),
        &MainWindow::clearWay);
    menu->addSeparator();
    add("checkExercise", QStringLiteral("检查实验"), QKeySequence(Qt::Key_F7),
        &MainWindow::checkExercise);
    add("reachMatrix", QStringLiteral("连通矩阵"), QKeySequence(Qt::Key_F8),
        &MainWindow::showMatrix);
}

std::optional<std::string> MainWindow::showWay(const std::string& source,
                                               const std::string& target) {
    // show returns the sentence for the user when source or target names nothing; the overlay and
    // status label are redrawn only when there is no such sentence.
    auto problem = ways_->show(source, target);
    if (!problem)
        drawWay();
    return problem;
}

void MainWindow::clearWay() {
    ways_->clear();
    // drawWay with no way held hides the outline and empties the way status.
    drawWay();
}

void MainWindow::drawWay() {
    const auto& drawn = ways_->way();
    // A null pointer tells the overlay to draw no way.
    canvas_->pathOverlay().show(drawn ? &*drawn : nullptr);
    if (!drawn) {
        wayStatus_->clear();
        wayStatus_->hide();
        return;
    }
    // For example "A → B" followed by "：能 ping 通" in green, or by the reason the ping stops in
    // red.
    const QString pair = qs(drawn->source.device) + QStringLiteral(" → ") + qs(drawn->target);
    if (drawn->way.reached) {
        wayStatus_->setText(pair + QStringLiteral("：能 ping 通"));
        wayStatus_->setStyleSheet(QStringLiteral("color: #008200;"));
    } else {
        wayStatus_->setText(pair + QStringLiteral("：") + qs(drawn->way.reason));
        wayStatus_->setStyleSheet(QStringLiteral("color: #c80000;"));
    }
    // The bar may cut a long reason short; the pointer reads it whole.
    wayStatus_->setToolTip(wayStatus_->text());
    wayStatus_->show();
}

void MainWindow::recheckWay() {
    // Redraws only when recheck returns true, so routing ticks leave the overlay and label alone
    // otherwise.
    if (ways_->recheck())
        drawWay();
}

void MainWindow::consoleWalked(const ConsoleWalk& walk) {
    ways_->consoleWalked(walk);
    // Unlike recheckWay, a console walk always redraws.
    drawWay();
}

void MainWindow::commandExecuted() {
    recheckWay();
}

void MainWindow::routingTicked() {
    recheckWay();
    // A hidden or never-made matrix is skipped; showMatrix refreshes it before it shows.
    if (matrix_ && matrix_->isVisible())
        matrix_->refresh();
}

PathDialog& MainWindow::pathDialog() {
    if (!pathDialog_) {
        pathDialog_ = std::make_unique<PathDialog>(
            shell_, [this](const std::string& source, const std::string& target) {
                // The dialog gets showWay's sentence back to tell the user.
                return showWay(source, target);
            });
        // Made together with the dialog, so askForWay can use pathClearance_ whenever pathDialog_
        // exists.
        pathClearance_ = new ConsoleClearance(*pathDialog_, kPathDialogSize, *consoles_, *canvas_);
    }
    return *pathDialog_;
}

SelfCheckWindow& MainWindow::selfCheckWindow() {
    if (!selfCheck_) {
        selfCheck_ = std::make_unique<SelfCheckWindow>(shell_, exerciseLabs_);
        selfCheckClearance_ =
            new ConsoleClearance(*selfCheck_, kSelfCheckSize, *consoles_, *canvas_);
    }
    return *selfCheck_;
}

MatrixWindow& MainWindow::matrixWindow() {
    if (!matrix_) {
        matrix_ = std::make_unique<MatrixWindow>(
            shell_, [this](const std::string& from, const std::string& to) { showWay(from, to); });
        matrixClearance_ = new ConsoleClearance(*matrix_, kMatrixSize, *consoles_, *canvas_);
    }
    return *matrix_;
}

void MainWindow::askForWay() {
    // Made on first use and refilled each time before it shows.
    pathDialog().refill();
    pathClearance_->showInFront();
}

void MainWindow::checkExercise() {
    // Called only to make selfCheck_ and selfCheckClearance_ on first use.
    selfCheckWindow();
    selfCheckClearance_->showInFront();
    selfCheck_->checkLoadedExercise();
}

void MainWindow::showMatrix() {
    // Refreshed before it shows, so the grid matches the lab at the moment it opens.
    matrixWindow().refresh();
    matrixClearance_->showInFront();
}

void MainWindow::captionChanged(const std::string& caption) {
    setWindowTitle(qs(caption));
}

void MainWindow::statusChanged(const std::string& text) {
    statusText_->setText(qs(text));
}

void MainWindow::repaintRequested() {
    canvas_->update();
    // Gestures, lab files and closed windows redraw the canvas.
    recheckWay();
}

void MainWindow::linksDrawn() {
    // Only the cable layer repaints, not the whole canvas.
    canvas_->linkOverlay().update();
    // The ports' anchors may have moved with a dragged device.
    canvas_->pathOverlay().follow();
}

void MainWindow::textWindowChanged(const TextWindow& window) {
    // A window never made has nothing to hide.
    if (&window == &shell_.overview()) {
        // Once a window exists it follows every change; before that, only a change that shows it
        // makes it.
        if (overview_ || window.shown)
            overviewWindow().follow(window);
        return;
    }
    if (&window == &shell_.classroom().homeworkWindow()) {
        if (homework_ || window.shown)
            homeworkWindow().follow(window);
        return;
    }
    for (const auto& layout : instructionWindowLayouts()) {
        // Each text window is matched by address against the shell's instruction windows.
        if (&window != &shell_.instructions(layout.which))
            continue;
        if (instructions_[static_cast<std::size_t>(layout.which)] || window.shown)
            instructionWindow(layout.which).follow(window);
    }
}

void MainWindow::closeRequested() {
    // The shell has backed the lab up; closing now ends the program.
    close();
}

QPoint MainWindow::centredTopLeft(QSize outer) const {
    // Before the window is on a screen, the primary one is used; with no screen at all, the
    // position stays as it is.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return pos();
    QRect frame(QPoint(0, 0), outer);
    // For example, an 800 x 600 frame on an available area of 1920 x 1040 gets its top-left at
    // (560, 220).
    frame.moveCenter(screen->availableGeometry().center());
    return frame.topLeft();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Runs after the base handler, so the shell's redraw sees the new size.
    shell_.canvasRedraw();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box saves the layout and backs the lab up as the menu exit does;
    // after the menu exit the shell is already closed and does nothing again.
    if (!shell_.requestClose()) {
        // The backup failed and the user was told: the lab stays open.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // closed ends the program in main, so it is emitted only if the event is still accepted after
    // the base handler.
    if (event->isAccepted())
        emit closed();
}

}  // namespace pw::gui
