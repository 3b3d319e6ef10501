#pragma once
// Well-formed UTF-8: the one check the homework window, the runner's report
// and the classroom tool's share paths all rely on.

#include <cstddef>
#include <string_view>

namespace pw::text {

// The length of the UTF-8 character that begins at `at` (1 to 4), or 0 when
// none does: a stray continuation byte, a cut-short sequence, an overlong
// form, a surrogate or a code point past U+10FFFF. `at` must lie in `s`.
std::size_t utf8CharacterAt(std::string_view s, std::size_t at);

// Whether all of `bytes` is well-formed UTF-8.
bool isUtf8(std::string_view bytes);

}  // namespace pw::text
