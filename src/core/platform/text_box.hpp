#pragma once
// The multi-line text box of a console window and the key events it reports.
// The text box does its own editing (the character a key types, the line break
// of Enter, the deletion of Backspace) before the key release reaches the
// console; the console only reads and rewrites the text. The caret always
// stands at the end of the text, so writing at the caret appends.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace pw {

// Modifier keys held during a key event.
enum Modifier : unsigned {
    kNoModifier = 0,
    kShift = 1u << 0,
    kCtrl = 1u << 1,
    kAlt = 1u << 2,
};

// Virtual-key codes of the keys the consoles react to.
namespace vk {
inline constexpr int kCancel = 3;  // Ctrl+Break
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kCtrl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kPause = 19;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int k3 = 51;
inline constexpr int kP = 80;
inline constexpr int kZ = 90;
inline constexpr int kF2 = 113;
inline constexpr int kF3 = 114;
inline constexpr int kPeriod = 190;
inline constexpr int kSlash = 191;
}  // namespace vk

struct KeyEvent {
    KeyEvent() = default;
    KeyEvent(int virtualKey, unsigned heldModifiers = kNoModifier, std::string typed = {})
        : key(virtualKey), modifiers(heldModifiers), text(std::move(typed)) {}

    int key = 0;  // virtual-key code
    unsigned modifiers = kNoModifier;
    std::string text;  // what the key types (key presses only; empty for most keys)

    bool only(Modifier m) const { return modifiers == static_cast<unsigned>(m); }
};

// A place in the text, counted as lines count it: the line breaks before it
// and the bytes after the last of them. It stays valid while the text before
// it is left alone, whatever is appended after it.
struct TextMark {
    int lineBreaks = 0;
    std::size_t tail = 0;
};

class TextBox {
  public:
    virtual ~TextBox() = default;

    virtual std::string text() const = 0;
    // Replaces the whole text; the caret goes to the end.
    virtual void setText(std::string_view text) = 0;
    // Inserts at the caret, that is at the end of the text.
    virtual void write(std::string_view text) = 0;
    virtual void caretToEnd() = 0;

    // Line access as the consoles count lines: a final empty line is not
    // counted, so right after Enter the last counted line is the typed one.
    // Each box answers from its own index of lines: what a line costs depends
    // on that line, never on how much text the box holds.
    virtual int lineCount() const = 0;
    // Line `index` from 0; the empty text when there is no such line.
    virtual std::string line(int index) const = 0;
    std::string lastLine() const { return line(lineCount() - 1); }
    // Whether the text is empty or ends with a line break.
    virtual bool endsWithLineBreak() const = 0;
    // Appends `line` as a new line: after a text that ends with a line break
    // (or is empty) it is followed by a line break, otherwise preceded by one.
    void addLine(std::string_view line);
    // Replaces the last counted line (the whole text when nothing is counted).
    virtual void setLastLine(std::string_view line) = 0;
    // The bytes of the line being typed: the text after the last line break.
    // Costs what reading the end of that line costs, never its whole length.
    virtual std::size_t typingLineSize() const = 0;
    // How long the text is, at no cost: bytes in memory; the desktop box
    // counts characters, which is as good for keeping the text bounded.
    virtual std::size_t textSize() const = 0;

    // The end of the text as it is now; costs what reading the last line costs.
    TextMark end() const;
    // The text from its start up to `mark`: the whole text when the text is
    // no longer that long.
    std::string textUpTo(TextMark mark) const;
};

}  // namespace pw
