#pragma once
// The text box of a console window: a plain-text editor that edits like the
// console's text box (the caret always at the end, Enter a line break, Tab
// and undo doing nothing) and reports its keys to the core console with the
// virtual-key codes of the same physical keys.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <optional>

#include "line_chunks.hpp"
#include "platform/text_box.hpp"
#include "qt_key_event.hpp"

namespace pw {
class ConsoleWindow;
}

namespace pw::gui {

class ConsoleTextEdit : public QPlainTextEdit, public TextBox {
    Q_OBJECT

  public:
    explicit ConsoleTextEdit(QWidget* parent = nullptr);

    void setConsole(ConsoleWindow* console) { console_ = console; }

    std::string text() const override;
    void setText(std::string_view text) override;
    void write(std::string_view text) override;
    void caretToEnd() override;
    // Lines are the document's blocks, a long line's chunks joined: reading
    // one converts that line alone.
    int lineCount() const override;
    std::string line(int index) const override;
    bool endsWithLineBreak() const override;
    void setLastLine(std::string_view line) override;
    std::size_t typingLineSize() const override;
    std::size_t textSize() const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Inserts at the end; the last line goes on in blocks of one row each.
    void append(QStringView text);
    void appendToLastLine(QStringView text);
    // Splits the last block where Qt's layout wraps it, into chunks of `line`.
    void splitWrappedRows(int line);
    // Ends the last line with a line break, joining its rows if it is short.
    void endLastLine();
    // Cuts the last line's rows again after the width has changed.
    void rewrapLastLine();
    void insertAtEnd(QStringView text);
    void deleteLastCharacter();
    // The index of the last line, an empty last line included.
    int lastLineIndex() const;
    static qsizetype longestLine(QStringView text);
    // How much of `text` is whole lines, line breaks included, each shorter
    // than a long line, up to the first long line or the last line.
    static qsizetype shortLinesAtStart(QStringView text);
    static std::string blockText(const QTextBlock& block);
    // The text of line `index`'s blocks before its last chunk, read once per chunk.
    const std::string& longLineHead(int index, int chunks) const;

    ConsoleWindow* console_ = nullptr;
    LineChunks chunks_;
    // The text of a long line's blocks before its last chunk, as last read.
    struct LongLineHead {
        int line = -1;
        int chunks = 0;
        std::string text;
    };
    mutable LongLineHead longLineHead_;
    bool scrollPending_ = false;  // a scroll to the caret waits for the event loop
};

}  // namespace pw::gui
