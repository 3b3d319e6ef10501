#pragma once
// An instruction window (the command list Form21, the lab exercises Form22,
// the usage notes Form99): one text box filling the window with the shell's
// fixed text. What the user types into an editable one stays until the
// program ends; showing the window again keeps it.

#include <QWidget>

#include "app/instruction_windows.hpp"

class QPlainTextEdit;

namespace pw {
class MainShell;
}

namespace pw::gui {

class InstructionWindowView : public QWidget {
    Q_OBJECT

  public:
    InstructionWindowView(MainShell& shell, InstructionWindow which, QWidget* parent = nullptr);

    // Follows the shell's window: shown it is brought to the front, closed it hides.
    void follow(const TextWindow& window);

    InstructionWindow which() const { return which_; }
    QPlainTextEdit& textBox() { return *text_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    MainShell& shell_;
    InstructionWindow which_;
    QPlainTextEdit* text_ = nullptr;
    bool filled_ = false;
};

}  // namespace pw::gui
