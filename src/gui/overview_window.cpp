#include "overview_window.hpp"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "app/main_shell.hpp"
#include "outer_geometry.hpp"
#include "qt_text.hpp"
#include "window_placement.hpp"

namespace pw::gui {

namespace {

constexpr QPoint kOuterTopLeft{1, 2};
constexpr QSize kOuterSize{181, 504};
// Room in the title bar beside the caption: the system menu, the close box and
// the window manager's padding.
constexpr int kTitleBarButtonsWidth = 96;
// Room for the caret and rounding of the text box's own width.
constexpr int kTextSlack = 6;
// Between the window and the menu bar it keeps clear of.
constexpr int kGapToMenus = 4;

}  // namespace

OverviewWindow::OverviewWindow(MainShell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      shell_(shell) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(qs(shell_.overview().caption));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setReadOnly(true);
    // Disabled: nothing to type, nothing to select.
    text_->setEnabled(false);
    // Disabled, yet to be read: the active text box's colours, not faint grey on grey.
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    text_->setPalette(palette);
    // One address, one line: the window widens instead (see widthFor).
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);

    geometry_ =
        new OuterGeometry(*this, kOuterSize, [this](QSize outer) { return placeFor(outer); });
}

QRect OverviewWindow::placeFor(QSize outer) const {
    const QRect fixed(kOuterTopLeft, outer);
    if (!menuBar_ || !menuBar_->isVisible())
        return fixed;
    const auto place = firstFreePlace(outer, kOuterTopLeft, availableArea(*this),
                                      {{{screenRect(*menuBar_)}, outer}}, kGapToMenus);
    return place.value_or(fixed);
}

int OverviewWindow::widthFor(const QString& text) const {
    // The fixed width unless the longest line or the caption needs more; the
    // screen's edge limits it in the end (OuterGeometry).
    const QFontMetrics textMetrics(text_->font());
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, textMetrics.horizontalAdvance(line));
    const int frame = frameGeometry().width() - geometry().width();
    const int margins = 2 * static_cast<int>(text_->document()->documentMargin()) +
                        2 * text_->frameWidth() + kTextSlack;
    const int forText = widest + margins + frame;
    const int forCaption =
        QFontMetrics(font()).horizontalAdvance(windowTitle()) + kTitleBarButtonsWidth + frame;
    return std::max({kOuterSize.width(), forText, forCaption});
}

void OverviewWindow::follow(const TextWindow& window) {
    if (!window.shown) {
        hide();
        return;
    }
    // The text ends with a line break after its last line, as a text box's lines do.
    QString text = qs(window.text);
    if (text.endsWith(u'\n'))
        text.chop(1);
    text_->setPlainText(text);
    geometry_->setOuterSize(QSize(widthFor(text), geometry_->outerSize().height()));
    if (!isVisible()) {
        // The main window may have moved since the place was last asked.
        geometry_->placeAgain();
        show();
    }
    raise();
}

void OverviewWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The shell hides the window through follow().
    shell_.closeOverview();
}

}  // namespace pw::gui
