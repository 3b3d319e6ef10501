#pragma once
// Keyword completion (`help`): the first keyword of a console family that
// begins with a typed prefix.

#include <string>
#include <string_view>

#include "console/console_state.hpp"

namespace pw {

enum class KeywordFamily { Router, Switch, Host };

// The family of the console activated last: switch, else router, else host.
KeywordFamily activeFamily(const ConsoleSelection& selection);

// The search text (marker + word) is left in *searchText when given. A prefix
// that no keyword begins with gives the empty keyword.
std::string help(KeywordFamily family, std::string_view word, std::string* searchText = nullptr);

}  // namespace pw
