#pragma once
// The homework window (Form3): one editable text box with a vertical scroll bar
// filling a 455 x 452 window. It shows sim.txt as the menu found it; edits made
// here are not saved.

#include <QWidget>

#include "platform/text_window.hpp"

class QPlainTextEdit;

namespace pw {
class MainShell;
}

namespace pw::gui {

class HomeworkWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HomeworkWindow(MainShell& shell, QWidget* parent = nullptr);

    void follow(const TextWindow& window);
    QPlainTextEdit& textBox() { return *text_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    MainShell& shell_;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace pw::gui
