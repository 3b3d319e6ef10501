#include "instruction_window.hpp"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/main_shell.hpp"
#include "caption_room.hpp"
#include "font_substitutions.hpp"
#include "outer_geometry.hpp"
#include "qt_text.hpp"
#include "window_placement.hpp"

namespace pw::gui {

namespace {

// Between the window and what it keeps clear of.
constexpr int kGap = 4;
// Where it cannot keep its height clear of the menu bar it may shrink to this.
constexpr int kShortestInstructions = 240;

struct Look {
    QPoint outerTopLeft;
    QSize outerSize;
    bool systemMenuOnly;  // a title bar with the close box alone
    bool editable;
    const char* fontFamily;  // as the window names it; font_substitutions maps it
    int pointSize;
    bool whiteOnBlack;
};

Look lookOf(InstructionWindow which) {
    switch (which) {
        case InstructionWindow::Commands:
            return {{154, 10}, {565, 709}, true, true, "宋体", 10, false};
        case InstructionWindow::Exercises:
            return {{25, 9}, {570, 607}, true, true, "宋体", 10, false};
        case InstructionWindow::Usage:
            break;
    }
    return {{285, 172}, {445, 432}, false, false, "楷体_GB2312", 12, true};
}

Qt::WindowFlags flagsOf(const Look& look) {
    if (!look.systemMenuOnly)
        return Qt::Window;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void paintWhiteOnBlack(QPlainTextEdit& box) {
    // Disabled, the text keeps its white on black instead of the greyed look.
    QPalette palette = box.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    box.setPalette(palette);
}

}  // namespace

InstructionWindowView::InstructionWindowView(MainShell& shell, InstructionWindow which,
                                             QWidget* parent)
    : QWidget(parent, flagsOf(lookOf(which))), shell_(shell), which_(which) {
    const Look look = lookOf(which);
    const InstructionWindowLayout& windowLayout = instructionWindowLayout(which);
    setObjectName(qs(windowLayout.formName));
    setWindowTitle(qs(windowLayout.caption));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    if (look.editable) {
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        // Disabled: read only, no caret.
        text_->setReadOnly(true);
        text_->setEnabled(false);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (look.whiteOnBlack)
        paintWhiteOnBlack(*text_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);

    keepCaptionWhole(*this);
    home_ = look.outerTopLeft;
    geometry_ =
        new OuterGeometry(*this, look.outerSize, [this](QSize outer) { return placeFor(outer); });
}

void InstructionWindowView::keepClearOf(QWidget* menuBar, QWidget* overview) {
    if (overview_)
        overview_->removeEventFilter(this);
    menuBar_ = menuBar;
    overview_ = overview;
    if (overview_)
        overview_->installEventFilter(this);
}

QRect InstructionWindowView::placeFor(QSize outer) const {
    // The place of its kind unless that covers the menu bar (the main window
    // lies in the middle of the screen) or the overview. Its size it keeps
    // where the screen has room; the menu bar it leaves in sight always.
    std::vector<QRect> menus;
    if (menuBar_ && menuBar_->isVisible())
        menus.push_back(screenRect(*menuBar_));
    std::vector<QRect> both = menus;
    if (overview_ && overview_->isVisible())
        both.push_back(overview_->frameGeometry());
    const QSize shortest(outer.width(), kShortestInstructions);
    const auto place =
        firstFreePlace(outer, home_, availableArea(*this),
                       {{both, outer}, {menus, outer}, {both, shortest}, {menus, shortest}}, kGap);
    return place.value_or(QRect(home_, outer));
}

bool InstructionWindowView::meetsWhatItKeepsClearOf() const {
    const QRect frame = frameGeometry();
    return (menuBar_ && menuBar_->isVisible() && screenRect(*menuBar_).intersects(frame)) ||
           (overview_ && overview_->isVisible() && overview_->frameGeometry().intersects(frame));
}

bool InstructionWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == overview_ && isVisible()) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
                if (overview_->frameGeometry().intersects(frameGeometry()))
                    geometry_->placeAgain();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InstructionWindowView::follow(const TextWindow& window) {
    if (!window.shown) {
        hide();
        return;
    }
    // Filled once: showing again keeps what the user typed.
    if (!filled_) {
        // The font is chosen with the first text: finding 宋体's stand-in
        // measures the CJK faces, which a start without instructions skips.
        const Look look = lookOf(which_);
        const QString family = QString::fromUtf8(look.fontFamily);
        if (family == QStringLiteral("宋体"))
            installSongSubstitution();
        text_->setFont(programFont(family, look.pointSize));
        QString text = qs(namingLabsFolder(window.text, utf8(labsFolder_)));
        if (text.endsWith(u'\n'))
            text.chop(1);
        text_->setPlainText(text);
        filled_ = true;
    }
    if (!isVisible()) {
        // Placed when first shown, when the main window has its place; later
        // where the user left it unless that covers the menu bar or overview.
        if (!shownOnce_ || meetsWhatItKeepsClearOf())
            geometry_->placeAgain();
        shownOnce_ = true;
        show();
    }
    raise();
    activateWindow();
}

void InstructionWindowView::closeEvent(QCloseEvent* event) {
    event->accept();
    // The shell hides the window through follow() and redraws the canvas.
    shell_.closeInstructions(which_);
}

}  // namespace pw::gui
