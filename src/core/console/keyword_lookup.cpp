/*
 * Looks up keyword completion in one keyword list shared by all three console families, whose
 * entries are told apart by a one-character marker before each keyword. help searches for marker
 * plus prefix and returns the text from just after the marker up to the next ".".
 */
#include "console/keyword_lookup.hpp"

#include "templates/keyword_list.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

std::string_view markerOf(KeywordFamily family) {
    switch (family) {
        case KeywordFamily::Router:
            return "/";
        case KeywordFamily::Switch:
            return "?";
        case KeywordFamily::Host:
            return "#";
    }
    return "/";
}

}  // namespace

KeywordFamily activeFamily(const ConsoleSelection& selection) {
    // The switch flag is checked first, so with both flags set the switch family wins.
    if (selection.switchConsoleActive)
        return KeywordFamily::Switch;
    if (selection.routerConsoleActive)
        return KeywordFamily::Router;
    return KeywordFamily::Host;
}

std::string help(KeywordFamily family, std::string_view word, std::string* searchText) {
    const std::string search = std::string(markerOf(family)) + std::string(word);
    if (searchText != nullptr)
        *searchText = search;
    const std::string& list = templates::keywordList();
    const auto found = text::find(list, search);
    // Not found: the list from its start, whose first line "." ends the keyword at once.
    const std::string rest = text::mid(list, found == text::npos ? 0 : found);
    const auto dot = text::find(rest, ".");
    if (dot == text::npos)
        return text::mid(rest, 1);
    if (dot < 1)
        return {};
    // Takes dot - 1 characters after the marker: a match in "/show." has its dot at 5, giving
    // "show".
    return text::mid(rest, 1, dot - 1);
}

}  // namespace pw
