#include "console_text_edit.hpp"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "console/console_window.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

// Qt lays out a whole block again on every change to it and shapes and
// paints all of it whenever any of it shows, so a key typed at the end of a
// long block costs that block's length. The line being typed is therefore
// kept in blocks of one visual row each: after each insertion the last block
// is split where Qt's own layout starts its second row, so the rows are where
// Qt would have wrapped the line and a key costs one row. A finished line
// shorter than kLongLineStart is joined back into one block, which Qt wraps
// again as the window changes; a longer one keeps its rows (see LineChunks).
// While the box is hidden, no block grows past kLongLineStart.
constexpr int kLongLineStart = 1024;
// Text goes in at most this much at a time, so a row split moves less than a row.
constexpr qsizetype kPiece = 64;

}  // namespace

ConsoleTextEdit::ConsoleTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A console wraps at blanks, and inside a word only where the word is
    // wider than the console. Looking for a word boundary costs a long word
    // its length squared, but a block is never longer than kLongLineStart
    // characters (long lines go on in chunks), so a key costs what it did.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Every change of the text puts the caret at the end.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { caretToEnd(); });
}

std::string ConsoleTextEdit::text() const {
    QString all = toPlainText();
    if (chunks_.total() == 0)
        return utf8(all);
    // The line break before each chunk block is not in the text.
    QString joined;
    joined.reserve(all.size());
    qsizetype from = 0;
    chunks_.forEachChunk([&](int blockNumber) {
        const qsizetype lineBreak = document()->findBlockByNumber(blockNumber).position() - 1;
        joined.append(QStringView(all).mid(from, lineBreak - from));
        from = lineBreak + 1;
    });
    joined.append(QStringView(all).mid(from));
    return utf8(joined);
}

void ConsoleTextEdit::setText(std::string_view text) {
    const QString all = qs(text);
    chunks_.clear();
    longLineHead_ = {};
    if (longestLine(all) < kLongLineStart) {
        setPlainText(all);
    } else {
        setPlainText(QString());
        append(all);
    }
    caretToEnd();
}

void ConsoleTextEdit::write(std::string_view text) {
    caretToEnd();
    append(qs(text));
    caretToEnd();
}

qsizetype ConsoleTextEdit::longestLine(QStringView text) {
    qsizetype longest = 0;
    for (qsizetype from = 0; from <= text.size();) {
        qsizetype lineBreak = text.indexOf(QLatin1Char('\n'), from);
        if (lineBreak < 0)
            lineBreak = text.size();
        longest = std::max(longest, lineBreak - from);
        from = lineBreak + 1;
    }
    return longest;
}

int ConsoleTextEdit::lastLineIndex() const {
    return document()->blockCount() - chunks_.total() - 1;
}

void ConsoleTextEdit::append(QStringView text) {
    while (true) {
        const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
        if (lineBreak < 0) {
            appendToLastLine(text);
            return;
        }
        appendToLastLine(text.left(lineBreak));
        endLastLine();
        text = text.mid(lineBreak + 1);
        // The whole lines up to the next long one go in with one insertion.
        const qsizetype shortLines = shortLinesAtStart(text);
        insertAtEnd(text.left(shortLines));
        text = text.mid(shortLines);
    }
}

qsizetype ConsoleTextEdit::shortLinesAtStart(QStringView text) {
    qsizetype end = 0;
    while (true) {
        const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'), end);
        if (lineBreak < 0 || lineBreak - end >= kLongLineStart)
            return end;
        end = lineBreak + 1;
    }
}

void ConsoleTextEdit::appendToLastLine(QStringView text) {
    const int line = lastLineIndex();
    while (!text.isEmpty()) {
        const qsizetype used = document()->lastBlock().length() - 1;
        if (used >= kLongLineStart) {
            insertAtEnd(u"\n");
            chunks_.addChunk(line);
            continue;
        }
        qsizetype take = std::min({text.size(), kPiece, kLongLineStart - used});
        // A character made of two UTF-16 units stays in one block.
        if (take < text.size() && take > 1 && text[take - 1].isHighSurrogate())
            --take;
        insertAtEnd(text.left(take));
        text = text.mid(take);
        splitWrappedRows(line);
    }
}

void ConsoleTextEdit::splitWrappedRows(int line) {
    // A hidden box's width is not the one it will show at: its rows are cut
    // when it shows.
    if (!isVisible() || lineWrapMode() == QPlainTextEdit::NoWrap)
        return;
    while (true) {
        const QTextBlock last = document()->lastBlock();
        // Lays the block out if the change left it without a layout.
        document()->documentLayout()->blockBoundingRect(last);
        const QTextLayout* layout = last.layout();
        if (layout == nullptr || layout->lineCount() < 2)
            return;
        const int cut = layout->lineAt(1).textStart();
        if (cut <= 0 || cut >= last.length() - 1)
            return;
        QTextCursor cursor(document());
        cursor.setPosition(last.position() + cut);
        cursor.insertText(QStringLiteral("\n"));
        chunks_.addChunk(line);
    }
}

void ConsoleTextEdit::endLastLine() {
    const int line = lastLineIndex();
    const int chunks = chunks_.chunksOf(line);
    if (chunks > 0) {
        const int start = document()->findBlockByNumber(chunks_.firstBlockOf(line)).position();
        const int end = document()->characterCount() - 1;
        if (end - start - chunks < kLongLineStart) {
            // Joined, the line wraps as Qt wraps it, at any width the window takes.
            QTextCursor cursor(document());
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            QString joined = cursor.selectedText();
            joined.remove(QChar::ParagraphSeparator);
            cursor.insertText(joined);
            chunks_.dropFrom(line);
            longLineHead_ = {};
        }
    }
    insertAtEnd(u"\n");
}

void ConsoleTextEdit::rewrapLastLine() {
    // The rows of the line being typed were cut for the old width.
    if (endsWithLineBreak())
        return;
    const int line = lastLineIndex();
    if (chunks_.chunksOf(line) == 0) {
        splitWrappedRows(line);
        return;
    }
    const QString typed = qs(this->line(line));
    QTextCursor cursor(document());
    cursor.setPosition(document()->findBlockByNumber(chunks_.firstBlockOf(line)).position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    chunks_.dropFrom(line);
    longLineHead_ = {};
    appendToLastLine(typed);
}

void ConsoleTextEdit::insertAtEnd(QStringView text) {
    if (text.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text.toString());
}

void ConsoleTextEdit::deleteLastCharacter() {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const int line = lastLineIndex();
    if (chunks_.chunksOf(line) > 0 && document()->lastBlock().length() == 2) {
        // A chunk's only character goes with the chunk: no chunk is empty.
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 2);
        chunks_.removeChunk(line);
        longLineHead_ = {};  // the chunk before is the last one now, and may be edited
        cursor.removeSelectedText();
        return;
    }
    cursor.deletePreviousChar();
}

void ConsoleTextEdit::insertFromMimeData(const QMimeData* source) {
    // Pasted or dropped text goes to the end like typed text.
    if (source == nullptr || !source->hasText())
        return;
    if (console_ == nullptr) {
        append(source->text());
        return;
    }
    append(qs(console_->admitPasted(utf8(source->text()))));
}

void ConsoleTextEdit::caretToEnd() {
    // Moving the caret and scrolling to it cost what the visible lines cost,
    // so a command's output scrolls once: the caret moves only when it is not
    // at the end already, and the scroll waits for the event loop.
    const QTextCursor caret = textCursor();
    if (!caret.atEnd() || caret.hasSelection())
        moveCursor(QTextCursor::End);
    if (scrollPending_)
        return;
    scrollPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scrollPending_ = false;
            ensureCursorVisible();
        },
        Qt::QueuedConnection);
}

int ConsoleTextEdit::lineCount() const {
    const int all = document()->blockCount() - chunks_.total();
    return endsWithLineBreak() ? all - 1 : all;
}

std::string ConsoleTextEdit::line(int index) const {
    if (index < 0 || index >= lineCount())
        return {};
    QTextBlock block = document()->findBlockByNumber(chunks_.firstBlockOf(index));
    const int chunks = chunks_.chunksOf(index);
    if (chunks == 0)
        return blockText(block);
    const std::string& head = longLineHead(index, chunks);
    block = document()->findBlockByNumber(block.blockNumber() + chunks);
    return head + blockText(block);
}

const std::string& ConsoleTextEdit::longLineHead(int index, int chunks) const {
    // Typing changes only the last chunk: the blocks before it are read once.
    if (longLineHead_.line != index || longLineHead_.chunks != chunks) {
        QTextBlock block = document()->findBlockByNumber(chunks_.firstBlockOf(index));
        QString head;
        for (int chunk = 0; chunk < chunks; ++chunk, block = block.next()) head += block.text();
        head.replace(QChar::Nbsp, QLatin1Char(' '));
        longLineHead_ = {index, chunks, utf8(head)};
    }
    return longLineHead_.text;
}

std::size_t ConsoleTextEdit::typingLineSize() const {
    if (endsWithLineBreak())
        return 0;
    const int index = lastLineIndex();
    const int chunks = chunks_.chunksOf(index);
    const std::size_t last = blockText(document()->lastBlock()).size();
    return chunks == 0 ? last : longLineHead(index, chunks).size() + last;
}

std::size_t ConsoleTextEdit::textSize() const {
    return static_cast<std::size_t>(document()->characterCount());
}

std::string ConsoleTextEdit::blockText(const QTextBlock& block) {
    QString text = block.text();
    // As the whole text reads it: a no-break space is a blank.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return utf8(text);
}

bool ConsoleTextEdit::endsWithLineBreak() const {
    // The last block's length counts its own end: 1 is an empty last line
    // (a chunk block is never empty).
    return document()->lastBlock().length() == 1;
}

void ConsoleTextEdit::setLastLine(std::string_view line) {
    const int count = lineCount();
    if (count == 0) {
        setText(line);
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(document()->findBlockByNumber(chunks_.firstBlockOf(count - 1)).position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    chunks_.dropFrom(count - 1);
    longLineHead_ = {};
    if (endsWithLineBreak()) {
        // The line break after the line stays.
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
        cursor.insertText(qs(line));
    } else {
        cursor.removeSelectedText();
        append(qs(line));
    }
    caretToEnd();
}

void ConsoleTextEdit::keyPressEvent(QKeyEvent* event) {
    const KeyEvent key = toKeyEvent(*event, true);
    // A key that would type past the longest line is refused whole.
    if (console_ && !console_->pressKey(key))
        return;
    // Only the end of the last line is ever edited.
    caretToEnd();
    switch (key.key) {
        case vk::kEnter:
            append(u"\n");
            return;
        case vk::kTab:
            return;  // the release completes the word
        case vk::kBackspace:
            deleteLastCharacter();
            return;
        default:
            break;
    }
    if (key.modifiers & (kCtrl | kAlt)) {
        // Copy, paste and select-all stay; nothing that types or deletes text otherwise.
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
            event->matches(QKeySequence::SelectAll)) {
            QPlainTextEdit::keyPressEvent(event);
        }
        return;
    }
    if (!key.text.empty()) {
        append(qs(key.text));
        return;
    }
    // Arrows, Delete and the like: nothing to edit at the end of the text.
}

void ConsoleTextEdit::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    rewrapLastLine();
}

void ConsoleTextEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        rewrapLastLine();
}

QMimeData* ConsoleTextEdit::createMimeDataFromSelection() const {
    // A copied line is one line, whatever rows it is kept in.
    const QTextCursor selection = textCursor();
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    const auto between = [this](int a, int b) {
        QTextCursor cursor(document());
        cursor.setPosition(a);
        cursor.setPosition(b, QTextCursor::KeepAnchor);
        QString text = cursor.selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::Nbsp, QLatin1Char(' '));
        return text;
    };
    QString text;
    int at = from;
    chunks_.forEachChunk([&](int blockNumber) {
        const int lineBreak = document()->findBlockByNumber(blockNumber).position() - 1;
        if (lineBreak < at || lineBreak >= to)
            return;
        text += between(at, lineBreak);
        at = lineBreak + 1;
    });
    text += between(at, to);
    auto* copied = new QMimeData;
    copied->setText(text);
    return copied;
}

void ConsoleTextEdit::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its press, not its release.
    if (event->isAutoRepeat())
        return;
    if (console_)
        console_->releaseKey(toKeyEvent(*event, false));
}

void ConsoleTextEdit::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (console_)
        console_->clicked();
}

bool ConsoleTextEdit::focusNextPrevChild(bool /*next*/) {
    return false;
}

}  // namespace pw::gui
