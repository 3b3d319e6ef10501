#pragma once
// The "?" help of the router and switch consoles: from the line ending in "?"
// a key is built and looked up in the help tree by substring.

#include <optional>
#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view kRouterHelpMarker = "?";
inline constexpr std::string_view kSwitchHelpMarker = "??";

struct HelpAnswer {
    std::string line;      // the line without its "?" (and one blank before it), typed on again
    std::string lastWord;  // the text after the line's last blank
    std::string key;       // the help-tree key that was searched
    std::string body;      // the listing; it begins and ends with a line break
};

// Nothing for a line that carries neither ">" nor "#".
std::optional<HelpAnswer> contextHelp(std::string_view line, std::string_view marker,
                                      std::string_view hostname);

// The help-tree key for a line already stripped of its "?".
std::string helpKey(std::string_view line, std::string_view marker, std::string_view hostname);
// The body found by a key: a prefix search; a key found nowhere gives an empty body.
std::string helpBody(std::string_view key, std::string_view marker);

}  // namespace pw
