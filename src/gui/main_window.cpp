#include "main_window.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "canvas_widget.hpp"
#include "console_windows.hpp"
#include "main_menu.hpp"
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

    consoles_ = std::make_unique<ConsoleWindows>(shell_, canvas_);

    setWindowTitle(qs(shell_.caption()));
    shell_.canvas().setChangeHandler([this](int index) { controlChanged(index); });
    shell_.setView(this);

    resize(kOuterSize);
    placeOnScreen();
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

void MainWindow::captionChanged(const std::string& caption) {
    setWindowTitle(qs(caption));
}

void MainWindow::statusChanged(const std::string& text) {
    statusText_->setText(qs(text));
}

void MainWindow::repaintRequested() {
    canvas_->update();
}

void MainWindow::closeRequested() {
    close();
}

void MainWindow::placeOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // 800 x 600 is the outer size; the frame is known only once the window is on screen.
    QTimer::singleShot(0, this, [this] {
        const QSize frameExtra = frameGeometry().size() - geometry().size();
        resize(kOuterSize - frameExtra);
        placeOnScreen();
    });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    shell_.canvasRedraw();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

}  // namespace pw::gui
