#pragma once
// The key tables of the line editors: the rows a released key is tested
// against, in order, first match wins (the recognition pattern of
// text/rule_table.hpp over key events). The router/switch editor and the host
// editor each have their own table of this one type.

#include <string_view>

#include "platform/text_box.hpp"
#include "text/rule_table.hpp"
#include "text/slice.hpp"

namespace pw {

// A row of the key table of `Console`: its effect is a member of that console.
template <class Console>
using KeyRule = RuleRow<KeyEvent, void (Console::*)(const KeyEvent&)>;

// The test of a table's last row, which takes every key.
inline bool anyKey(const KeyEvent&) {
    return true;
}

// The 1-based position of the first `c` in `s`, 0 when absent: the editors'
// character counters are counted with it.
inline int position1(std::string_view s, std::string_view c) {
    const auto p = text::find(s, c);
    return p == text::npos ? 0 : static_cast<int>(p) + 1;
}

}  // namespace pw
