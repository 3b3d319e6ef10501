#include "homework_window.hpp"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/main_shell.hpp"
#include "outer_geometry.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

constexpr QSize kOuterSize{455, 452};

// Qt lays out and shapes a paragraph whole, so a homework of one very long
// line would cost its length at every layout and its length squared with word
// wrap. Past kLongLine characters a line is shown in blocks of about that many,
// broken after a blank near the end of a block where there is one; the window
// wraps anyway, so only where a block ends shows.
constexpr qsizetype kLongLine = 1024;
constexpr qsizetype kLookBackForBlank = 64;

QString inDisplayBlocks(const QString& text) {
    QString shown;
    shown.reserve(text.size() + text.size() / kLongLine + 1);
    qsizetype lineStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == QLatin1Char('\n')) {
            lineStart = at + 1;
        } else if (at - lineStart >= kLongLine && !c.isLowSurrogate()) {
            qsizetype cut = at;
            for (qsizetype back = at; back > at - kLookBackForBlank; --back) {
                if (text[back - 1] == QLatin1Char(' ')) {
                    cut = back;
                    break;
                }
            }
            shown.insert(shown.size() - (at - cut), QLatin1Char('\n'));
            lineStart = cut;
        }
        shown.append(c);
    }
    return shown;
}

}  // namespace

HomeworkWindow::HomeworkWindow(MainShell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(qs(shell_.classroom().homeworkWindow().caption));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    new OuterGeometry(*this, kOuterSize, [this](QSize) { return pos(); });
}

void HomeworkWindow::follow(const TextWindow& window) {
    if (!window.shown) {
        hide();
        return;
    }
    text_->setPlainText(inDisplayBlocks(qs(window.text)));
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void HomeworkWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    shell_.classroom().closeHomework();
}

}  // namespace pw::gui
