#include "main_window.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "canvas_widget.hpp"
#include "caption_room.hpp"
#include "console_windows.hpp"
#include "homework_window.hpp"
#include "instruction_window.hpp"
#include "link_overlay.hpp"
#include "main_menu.hpp"
#include "outer_geometry.hpp"
#include "overview_window.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

constexpr QSize kOuterSize{800, 600};

}  // namespace

MainWindow::MainWindow(MainShell& shell, QWidget* parent) : QMainWindow(parent), shell_(shell) {
    setObjectName(QStringLiteral("main"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    buildMainMenu(*menuBar(), shell_);

    canvas_ = new CanvasWidget(shell_, this);
    setCentralWidget(canvas_);

    statusText_ = new QLabel(qs(shell_.statusText()));
    statusText_->setObjectName(QStringLiteral("StatusBar1"));
    // A permanent widget: menu hints never overwrite the banner.
    statusBar()->addPermanentWidget(statusText_, 1);
    controlChanged(Canvas::kStatusBar);

    overview_ = std::make_unique<OverviewWindow>(shell_);
    overview_->keepClearOf(menuBar());
    homework_ = std::make_unique<HomeworkWindow>(shell_);
    consoles_ = std::make_unique<ConsoleWindows>(shell_, canvas_);
    consoles_->keepClearOf(overview_.get());
    for (const auto& layout : instructionWindowLayouts()) {
        instructions_[static_cast<std::size_t>(layout.which)] =
            std::make_unique<InstructionWindowView>(shell_, layout.which);
        instructions_[static_cast<std::size_t>(layout.which)]->keepClearOf(menuBar(),
                                                                           overview_.get());
    }

    setWindowTitle(qs(shell_.caption()));
    keepCaptionWhole(*this);
    shell_.canvas().setChangeHandler([this](int index) { controlChanged(index); });
    shell_.setView(this);

    // 800 x 600 is the outer size, centred on the screen.
    new OuterGeometry(*this, kOuterSize, [this](QSize outer) { return centredTopLeft(outer); });
}

MainWindow::~MainWindow() {
    shell_.setView(nullptr);
    shell_.canvas().setChangeHandler({});
}

void MainWindow::controlChanged(int index) {
    if (index == Canvas::kStatusBar) {
        statusBar()->setVisible(shell_.canvas().at(index).visible);
        return;
    }
    canvas_->syncControl(index);
}

void MainWindow::setExerciseLabFolder(const QString& folder) {
    instructionWindow(InstructionWindow::Exercises).setLabsFolder(folder);
}

void MainWindow::captionChanged(const std::string& caption) {
    setWindowTitle(qs(caption));
}

void MainWindow::statusChanged(const std::string& text) {
    statusText_->setText(qs(text));
}

void MainWindow::repaintRequested() {
    canvas_->update();
}

void MainWindow::linksDrawn() {
    canvas_->linkOverlay().update();
}

void MainWindow::textWindowChanged(const TextWindow& window) {
    if (&window == &shell_.overview()) {
        overview_->follow(window);
        return;
    }
    if (&window == &shell_.classroom().homeworkWindow()) {
        homework_->follow(window);
        return;
    }
    for (auto& view : instructions_) {
        if (&window == &shell_.instructions(view->which()))
            view->follow(window);
    }
}

void MainWindow::closeRequested() {
    // The shell has backed the lab up; closing now ends the program.
    close();
}

QPoint MainWindow::centredTopLeft(QSize outer) const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return pos();
    QRect frame(QPoint(0, 0), outer);
    frame.moveCenter(screen->availableGeometry().center());
    return frame.topLeft();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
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
    if (event->isAccepted())
        emit closed();
}

}  // namespace pw::gui
