#pragma once
// The key presses and releases a keyboard gives for typed text and for named
// keys, as the headless runner delivers them: a shifted character is Shift
// down, the key down and up, Shift up; a chord releases its keys in reverse.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_box.hpp"

namespace pw {

struct KeyStroke {
    bool press = true;  // false: the release
    KeyEvent event;
};

// The physical key of an ASCII character on a US keyboard: its virtual-key
// code and whether Shift is needed. Nothing for control characters other than tab.
struct PhysicalKey {
    int key = 0;
    bool shift = false;
};
std::optional<PhysicalKey> physicalKeyOf(char c);

// Strokes for typing `text`; a character beyond ASCII is one key of code 0
// that types it. Nothing when the text holds a control character.
std::optional<std::vector<KeyStroke>> strokesForText(std::string_view text);

// Strokes for a key name of the lab scripts (Enter, Tab, Ctrl+Z, Ctrl+Break ...).
std::optional<std::vector<KeyStroke>> strokesForKeyName(std::string_view name);

// One raw key event of a lab script's keydown/keyup: the key NAME (a letter,
// a digit, Enter, Tab, Backspace, Space, F2, F3, Up, Down, Delete, Shift, Ctrl,
// Break) going down or up while `held` modifiers are down. A press types what
// the key types under them; Break with Ctrl is the Cancel key.
std::optional<KeyStroke> rawKeyStroke(std::string_view name, unsigned held, bool press);

}  // namespace pw
