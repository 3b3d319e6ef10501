#include "console_windows.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QVBoxLayout>

#include "app/consoles.hpp"
#include "app/main_shell.hpp"
#include "console/console_window.hpp"
#include "console_text_edit.hpp"
#include "device_image_widget.hpp"
#include "qt_text.hpp"
#include "window_placement.hpp"

namespace pw::gui {

namespace {

// Between a console and the overview it opens beside.
constexpr int kGapToOverview = 4;
// Narrower than this a console is no use; it then opens over the overview.
constexpr int kNarrowestConsole = 240;

struct Look {
    const char* objectName;
    QColor background;
    QColor foreground;
    QSize size;
};

Look lookOf(ConsoleKind kind) {
    switch (kind) {
        case ConsoleKind::Router:
            return {"Form1", QColor(0xC0, 0xDC, 0xC0), Qt::black, {483, 646}};
        case ConsoleKind::Switch:
            return {"Form7", QColor(0xB9, 0xD1, 0xEA), Qt::black, {418, 679}};
        case ConsoleKind::Host:
            return {"Form13", Qt::black, Qt::white, {480, 630}};
    }
    return {"Form1", Qt::white, Qt::black, {483, 646}};
}

class QtConsoleWindowHost : public ConsoleWindowHost {
  public:
    explicit QtConsoleWindowHost(ConsoleWindows& windows) : windows_(windows) {}

    void show(ConsoleKind kind) override {
        auto& w = windows_.window(kind);
        if (!w.isVisible())
            windows_.place(kind);
        w.show();
        w.raise();
        w.activateWindow();
    }
    void hide(ConsoleKind kind) override { windows_.window(kind).hide(); }
    void captionChanged(ConsoleKind kind, const std::string& caption) override {
        windows_.window(kind).setWindowTitle(qs(caption));
    }
    void focusText(ConsoleKind kind) override { windows_.window(kind).textEdit().setFocus(); }

  private:
    ConsoleWindows& windows_;
};

}  // namespace

ConsoleWindowWidget::ConsoleWindowWidget(MainShell& shell, ConsoleKind kind)
    : QWidget(nullptr), shell_(shell), kind_(kind) {
    const Look look = lookOf(kind);
    setObjectName(QString::fromLatin1(look.objectName));
    edit_ = new ConsoleTextEdit(this);
    edit_->setObjectName(QStringLiteral("Memo1"));
    QFont font(QStringLiteral("System"));
    font.setBold(true);
    edit_->setFont(font);
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, look.background);
    palette.setColor(QPalette::Text, look.foreground);
    edit_->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    preferredSize_ = look.size;
    resize(look.size);

    ConsoleWindow& console = shell_.consoles().window(kind);
    edit_->setText(console.textBox().text());
    edit_->setConsole(&console);
    console.setTextBox(edit_);
}

ConsoleWindowWidget::~ConsoleWindowWidget() {
    ConsoleWindow& console = shell_.consoles().window(kind_);
    console.setTextBox(nullptr);
    edit_->setConsole(nullptr);
}

void ConsoleWindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        shell_.consoles().activated(kind_);
}

void ConsoleWindowWidget::closeEvent(QCloseEvent* event) {
    // Closing only hides the window; the device keeps its Transcript.
    QWidget::closeEvent(event);
    shell_.consoles().closed(kind_);
}

ConsoleWindows::ConsoleWindows(MainShell& shell, QWidget* canvasOwner) : shell_(shell) {
    for (ConsoleKind kind : {ConsoleKind::Router, ConsoleKind::Switch, ConsoleKind::Host}) {
        windows_[static_cast<std::size_t>(kind)] =
            std::make_unique<ConsoleWindowWidget>(shell, kind);
    }
    shell_.consoles().setWindowHost(std::make_unique<QtConsoleWindowHost>(*this));
    if (canvasOwner == nullptr)
        return;
    // Double-clicking a device image opens the device's console.
    for (auto* image : canvasOwner->findChildren<DeviceImageWidget*>()) {
        QObject::connect(image, &DeviceImageWidget::doubleClicked, image,
                         [this](const QString& id) { shell_.doubleClickDevice(utf8(id)); });
    }
}

void ConsoleWindows::keepClearOf(QWidget* window) {
    if (clearOf_)
        clearOf_->removeEventFilter(&watcher_);
    clearOf_ = window;
    if (clearOf_)
        clearOf_->installEventFilter(&watcher_);
}

void ConsoleWindows::place(ConsoleKind kind) {
    ConsoleWindowWidget& w = window(kind);
    const QRect available = availableArea(w);
    const bool avoiding = clearOf_ && clearOf_->isVisible();
    // Before its first showing a console has no frame yet: the overview's
    // (or the main window's) tells what the window manager will add.
    QMargins frame = frameMarginsOf(w);
    if (frame.isNull() && clearOf_)
        frame = frameMarginsOf(*clearOf_);
    const QSize outerSize = w.preferredSize().grownBy(frame);
    std::optional<QRect> outer;
    if (avoiding)
        outer = besideOf(outerSize, clearOf_->frameGeometry(), available, kGapToOverview,
                         kNarrowestConsole);
    if (!outer && placed_[static_cast<std::size_t>(kind)]) {
        // Where the user left it, kept on the screen.
        outer = QRect(w.frameGeometry().topLeft(), w.frameGeometry().size());
    }
    if (!outer) {
        outer = QRect(QPoint(0, 0), outerSize);
        outer->moveCenter(available.center());
    }
    const QRect fitted = fittedInto(*outer, available);
    w.resize(fitted.size().shrunkBy(frame));
    w.move(fitted.topLeft());
    placed_[static_cast<std::size_t>(kind)] = true;
}

void ConsoleWindows::moveClearOfOverview() {
    if (!clearOf_ || !clearOf_->isVisible())
        return;
    for (ConsoleKind kind : {ConsoleKind::Router, ConsoleKind::Switch, ConsoleKind::Host}) {
        ConsoleWindowWidget& w = window(kind);
        if (w.isVisible() && w.frameGeometry().intersects(clearOf_->frameGeometry()))
            place(kind);
    }
}

bool ConsoleWindows::Watcher::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            windows_.moveClearOfOverview();
            break;
        default:
            break;
    }
    return false;
}

ConsoleWindows::~ConsoleWindows() {
    keepClearOf(nullptr);
    // The core must not reach the windows once they are gone.
    shell_.consoles().setWindowHost(nullptr);
}

}  // namespace pw::gui
