#include "console_windows.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/consoles.hpp"
#include "app/main_shell.hpp"
#include "canvas_widget.hpp"
#include "caption_room.hpp"
#include "console/console_window.hpp"
#include "console_text_edit.hpp"
#include "qt_text.hpp"
#include "window_placement.hpp"

namespace pw::gui {

namespace {

constexpr ConsoleKind kKinds[] = {ConsoleKind::Router, ConsoleKind::Switch, ConsoleKind::Host};

// Between a console and the windows and devices it keeps clear of.
constexpr int kGap = 4;
// Smaller than this a console is no use; it then opens where it was or cascaded.
constexpr QSize kSmallestConsole{240, 160};
// A console this large still shows a router's tables; to stay off the canvas
// or its devices it may shrink to it, not further.
constexpr QSize kRoomyConsole{400, 400};
// Consoles placed without room for them step down and right from each other.
constexpr int kCascadeStep = 32;

std::size_t indexOf(ConsoleKind kind) {
    return static_cast<std::size_t>(kind);
}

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
        // A shown console moves only when the device it now shows lies under it.
        if (!w.isVisible() || windows_.coversWhatMustShow(kind))
            windows_.place(kind);
        w.show();
        w.raise();
        w.activateWindow();
    }
    void hide(ConsoleKind kind) override {
        if (ConsoleWindowWidget* w = windows_.made(kind))
            w->hide();
    }
    void captionChanged(ConsoleKind kind, const std::string& caption) override {
        // A window made later takes the caption from its console.
        if (ConsoleWindowWidget* w = windows_.made(kind))
            w->setWindowTitle(qs(caption));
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
    // Letters need no shaping: a key lays out its row in a fraction of the time.
    font.setStyleStrategy(QFont::PreferNoShaping);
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
    setWindowTitle(qs(console.caption()));
    keepCaptionWhole(*this);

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

ConsoleWindows::ConsoleWindows(MainShell& shell, CanvasWidget* canvas)
    : shell_(shell), canvas_(canvas) {
    shell_.consoles().setWindowHost(std::make_unique<QtConsoleWindowHost>(*this));
}

ConsoleWindowWidget& ConsoleWindows::window(ConsoleKind kind) {
    auto& w = windows_[indexOf(kind)];
    if (!w) {
        // The text the console wrote so far moves from its memory into the window.
        w = std::make_unique<ConsoleWindowWidget>(shell_, kind);
        for (const auto& watcher : windowWatchers_) {
            if (watcher)
                w->installEventFilter(watcher);
        }
    }
    return *w;
}

void ConsoleWindows::watchWindows(QObject* filter) {
    windowWatchers_.emplace_back(filter);
    for (const auto& w : windows_) {
        if (w)
            w->installEventFilter(filter);
    }
}

void ConsoleWindows::keepClearOf(QWidget* window) {
    if (clearOf_)
        clearOf_->removeEventFilter(&watcher_);
    clearOf_ = window;
    if (clearOf_)
        clearOf_->installEventFilter(&watcher_);
}

QRect ConsoleWindows::deviceAreaOf(ConsoleKind kind) const {
    if (!canvas_)
        return {};
    const ConsoleSelection& selection = shell_.consoles().selection();
    switch (kind) {
        case ConsoleKind::Router:
            return canvas_->deviceArea(selection.currentRouter);
        case ConsoleKind::Switch:
            return canvas_->deviceArea(selection.currentSwitch);
        case ConsoleKind::Host:
            return canvas_->deviceArea(selection.currentHost);
    }
    return {};
}

QRect ConsoleWindows::menuBarArea() const {
    if (!canvas_ || !canvas_->window()->isVisible())
        return {};
    const auto* menus = canvas_->window()->findChild<QMenuBar*>();
    return menus && menus->isVisible() ? screenRect(*menus) : QRect();
}

std::vector<QRect> ConsoleWindows::mustShow(ConsoleKind kind) const {
    std::vector<QRect> areas{deviceAreaOf(kind), menuBarArea()};
    for (ConsoleKind other : kKinds) {
        const ConsoleWindowWidget* w = made(other);
        if (other == kind || !w || !w->isVisible())
            continue;
        areas.push_back(w->frameGeometry());
        areas.push_back(deviceAreaOf(other));
    }
    if (clearOf_ && clearOf_->isVisible())
        areas.push_back(clearOf_->frameGeometry());
    areas.erase(
        std::remove_if(areas.begin(), areas.end(), [](const QRect& r) { return r.isEmpty(); }),
        areas.end());
    return areas;
}

bool ConsoleWindows::coversWhatMustShow(ConsoleKind kind) const {
    const ConsoleWindowWidget* w = made(kind);
    if (!w)
        return false;
    const QRect frame = w->frameGeometry();
    const std::vector<QRect> areas = mustShow(kind);
    return std::any_of(areas.begin(), areas.end(),
                       [&frame](const QRect& r) { return r.intersects(frame); });
}

void ConsoleWindows::place(ConsoleKind kind) {
    ConsoleWindowWidget& w = window(kind);
    const QRect available = availableArea(w);
    // Before its first showing a console has no frame yet: the main window's
    // (or the overview's) tells what the window manager will add.
    QMargins frame = frameMarginsOf(w);
    if (frame.isNull() && canvas_)
        frame = frameMarginsOf(*canvas_->window());
    if (frame.isNull() && clearOf_)
        frame = frameMarginsOf(*clearOf_);
    // Never narrower than its caption needs (caption_room).
    const QSize wanted = w.preferredSize().expandedTo(w.minimumSize()).grownBy(frame);
    const QSize smallest =
        kSmallestConsole.expandedTo(QSize(w.minimumWidth() + frame.left() + frame.right(), 0));
    const std::size_t index = indexOf(kind);

    std::optional<QRect> outer;
    if (placed_[index] && !coversWhatMustShow(kind)) {
        // Where the user left it, kept on the screen.
        outer = w.frameGeometry();
    }
    if (!outer) {
        const std::vector<QRect> must = mustShow(kind);
        std::vector<QRect> clearOfDevices = must;
        if (canvas_) {
            for (const QRect& area : canvas_->shownDeviceAreas()) clearOfDevices.push_back(area);
        }
        std::vector<QRect> besideMain = clearOfDevices;
        if (canvas_ && canvas_->window()->isVisible())
            besideMain.push_back(canvas_->window()->frameGeometry());
        // Towards the screen's side its device is on, at the device's height:
        // a router on the left and a host on the right open side by side.
        const QRect device = deviceAreaOf(kind);
        QPoint near = available.topLeft();
        if (!device.isEmpty()) {
            near.setY(device.top());
            if (device.center().x() > available.center().x())
                near.setX(available.right() - wanted.width() + 1);
        }
        // Crowded, a console may cover the others; never its device, the
        // menus or the overview.
        std::vector<QRect> least{deviceAreaOf(kind), menuBarArea()};
        if (clearOf_ && clearOf_->isVisible())
            least.push_back(clearOf_->frameGeometry());
        const QSize roomy = kRoomyConsole.expandedTo(smallest).boundedTo(wanted);
        outer = firstFreePlace(
            wanted, near, available,
            {{besideMain, roomy}, {clearOfDevices, roomy}, {must, smallest}, {least, smallest}},
            kGap);
    }
    if (!outer) {
        // No room anywhere: cascaded from the screen's top-left corner.
        const int step = kCascadeStep * static_cast<int>(index + 1);
        outer = QRect(available.topLeft() + QPoint(step, step), wanted);
    }
    const QRect fitted = fittedInto(*outer, available);
    w.resize(fitted.size().shrunkBy(frame));
    w.move(fitted.topLeft());
    placed_[index] = true;
}

void ConsoleWindows::moveClearOfOverview() {
    if (!clearOf_ || !clearOf_->isVisible())
        return;
    for (ConsoleKind kind : kKinds) {
        const ConsoleWindowWidget* w = made(kind);
        if (w && w->isVisible() && w->frameGeometry().intersects(clearOf_->frameGeometry()))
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
