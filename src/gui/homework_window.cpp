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
    text_->setPlainText(qs(window.text));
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
