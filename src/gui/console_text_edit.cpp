#include "console_text_edit.hpp"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "console/console_window.hpp"
#include "console/key_strokes.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

// The X11 keysym of the Break key, which Ctrl+Break delivers with key() 0.
constexpr quint32 kX11BreakKeysym = 0xFF6B;

unsigned modifiersOf(Qt::KeyboardModifiers m) {
    unsigned held = kNoModifier;
    if (m & Qt::ShiftModifier)
        held |= kShift;
    if (m & Qt::ControlModifier)
        held |= kCtrl;
    if (m & Qt::AltModifier)
        held |= kAlt;
    return held;
}

int virtualKeyOf(const QKeyEvent& e, unsigned held) {
    const int key = e.key();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vk::kEnter;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vk::kTab;
        case Qt::Key_Backspace:
            return vk::kBackspace;
        case Qt::Key_Shift:
            return vk::kShift;
        case Qt::Key_Control:
            return vk::kCtrl;
        case Qt::Key_Alt:
            return vk::kAlt;
        case Qt::Key_Space:
            return vk::kSpace;
        case Qt::Key_Left:
            return vk::kLeft;
        case Qt::Key_Up:
            return vk::kUp;
        case Qt::Key_Right:
            return vk::kRight;
        case Qt::Key_Down:
            return vk::kDown;
        case Qt::Key_Delete:
            return vk::kDelete;
        case Qt::Key_Cancel:
            return vk::kCancel;
        // Depending on the release order Ctrl+Break may arrive as Pause with Ctrl.
        case Qt::Key_Pause:
            return (held & kCtrl) ? vk::kCancel : vk::kPause;
        default:
            break;
    }
    if (key == 0 && e.nativeVirtualKey() == kX11BreakKeysym)
        return vk::kCancel;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if (key >= 0x21 && key <= 0x7E) {
        // Letters and digits are their own codes; a symbol is the key that types it.
        if (const auto physical = physicalKeyOf(static_cast<char>(key)))
            return physical->key;
    }
    return 0;
}

}  // namespace

KeyEvent toKeyEvent(const QKeyEvent& e, bool press) {
    unsigned held = modifiersOf(e.modifiers());
    const int key = virtualKeyOf(e, held);
    // A modifier key counts as held on its own press and as released on its release.
    unsigned own = kNoModifier;
    if (key == vk::kShift)
        own = kShift;
    if (key == vk::kCtrl)
        own = kCtrl;
    if (key == vk::kAlt)
        own = kAlt;
    held = press ? (held | own) : (held & ~own);
    KeyEvent event{key, held};
    if (press && !e.text().isEmpty() && e.text().at(0).isPrint())
        event.text = utf8(e.text());
    return event;
}

ConsoleTextEdit::ConsoleTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A console wraps at the window edge, as a terminal does. Looking for a word
    // boundary first makes laying out one long word cost its length squared,
    // and the paragraph being typed is laid out again on every key.
    setWordWrapMode(QTextOption::WrapAnywhere);
    // Every change of the text puts the caret at the end.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { caretToEnd(); });
}

std::string ConsoleTextEdit::text() const {
    return utf8(toPlainText());
}

void ConsoleTextEdit::setText(std::string_view text) {
    setPlainText(qs(text));
    caretToEnd();
}

void ConsoleTextEdit::write(std::string_view text) {
    caretToEnd();
    insertPlainText(qs(text));
    caretToEnd();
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
    const int all = document()->blockCount();
    return endsWithLineBreak() ? all - 1 : all;
}

std::string ConsoleTextEdit::line(int index) const {
    if (index < 0 || index >= lineCount())
        return {};
    QString text = document()->findBlockByNumber(index).text();
    // As the whole text reads it: a no-break space is a blank.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return utf8(text);
}

bool ConsoleTextEdit::endsWithLineBreak() const {
    // The last block's length counts its own end: 1 is an empty last line.
    return document()->lastBlock().length() == 1;
}

void ConsoleTextEdit::setLastLine(std::string_view line) {
    const int count = lineCount();
    if (count == 0) {
        setText(line);
        return;
    }
    const QTextBlock last = document()->findBlockByNumber(count - 1);
    QTextCursor cursor(document());
    cursor.setPosition(last.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(qs(line));
    caretToEnd();
}

void ConsoleTextEdit::keyPressEvent(QKeyEvent* event) {
    const KeyEvent key = toKeyEvent(*event, true);
    if (console_)
        console_->keyPress(key);
    // Only the end of the last line is ever edited.
    caretToEnd();
    switch (key.key) {
        case vk::kEnter:
            insertPlainText(QStringLiteral("\n"));
            return;
        case vk::kTab:
            return;  // the release completes the word
        case vk::kBackspace: {
            QTextCursor cursor = textCursor();
            cursor.deletePreviousChar();
            return;
        }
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
        insertPlainText(qs(key.text));
        return;
    }
    // Arrows, Delete and the like: nothing to edit at the end of the text.
}

void ConsoleTextEdit::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its press, not its release.
    if (event->isAutoRepeat())
        return;
    if (console_)
        console_->keyRelease(toKeyEvent(*event, false));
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
