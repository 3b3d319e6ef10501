#pragma once
// The text box of a console window: a plain-text editor that edits like the
// console's text box (the caret always at the end, Enter a line break, Tab
// and undo doing nothing) and reports its keys to the core console with the
// virtual-key codes of the same physical keys.

#include <QPlainTextEdit>
#include <optional>

#include "platform/text_box.hpp"

namespace pw {
class ConsoleWindow;
}

namespace pw::gui {

// The key event the core expects for a Qt key event; press and release differ
// only for the modifier keys themselves (held on their press, released on their release).
KeyEvent toKeyEvent(const QKeyEvent& event, bool press);

class ConsoleTextEdit : public QPlainTextEdit, public TextBox {
    Q_OBJECT

  public:
    explicit ConsoleTextEdit(QWidget* parent = nullptr);

    void setConsole(ConsoleWindow* console) { console_ = console; }

    std::string text() const override;
    void setText(std::string_view text) override;
    void write(std::string_view text) override;
    void caretToEnd() override;
    // Lines are the document's blocks: reading one converts that block alone.
    int lineCount() const override;
    std::string line(int index) const override;
    bool endsWithLineBreak() const override;
    void setLastLine(std::string_view line) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    ConsoleWindow* console_ = nullptr;
    bool scrollPending_ = false;  // a scroll to the caret waits for the event loop
};

}  // namespace pw::gui
