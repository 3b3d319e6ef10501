#include "overview_window.hpp"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/main_shell.hpp"
#include "outer_geometry.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

constexpr QPoint kOuterTopLeft{1, 2};
constexpr QSize kOuterSize{181, 504};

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
    // Disabled, yet to be read: grey text on the white of a text box, not on a greyed box.
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    text_->setPalette(palette);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);

    new OuterGeometry(*this, kOuterSize, [](QSize) { return kOuterTopLeft; });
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
    if (!isVisible())
        show();
    raise();
}

void OverviewWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The shell hides the window through follow().
    shell_.closeOverview();
}

}  // namespace pw::gui
