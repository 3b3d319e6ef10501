/*
 * Implements the string helpers over std::string_view, returning fresh std::string copies, with
 * explicit checks for absent substrings and positions past the end.
 */
#include "text/slice.hpp"

#include <string.h>

#include <charconv>

namespace pw::text {

namespace {

// The last occurrence of sub; a single character is searched for with the
// vectorised library search, since a console asks for the last blank of a
// line that may be very long on every key.
std::size_t findLast(std::string_view s, std::string_view sub) {
    // Substrings longer or shorter than one character, and every search in an empty text, fall
    // back to rfind.
    if (sub.size() != 1 || s.empty())
        return s.rfind(sub);
    // memrchr is the GNU C library's backwards byte search from string.h; its pointer result is
    // turned back into an offset from the start of s.
    const void* found = ::memrchr(s.data(), sub.front(), s.size());
    return found == nullptr ? npos
                            : static_cast<std::size_t>(static_cast<const char*>(found) - s.data());
}

}  // namespace

bool contains(std::string_view s, std::string_view sub) {
    return s.find(sub) != npos;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}

std::size_t find(std::string_view s, std::string_view sub, std::size_t from) {
    if (from > s.size())
        return npos;
    return s.find(sub, from);
}

std::string before(std::string_view s, std::string_view sub) {
    const auto p = s.find(sub);
    return p == npos ? std::string() : std::string(s.substr(0, p));
}

std::string after(std::string_view s, std::string_view sub) {
    const auto p = s.find(sub);
    // An empty sub is found at 0, so before gives "" and after gives all of s; with findLast it is
    // found at s.size(), so beforeLast gives all of s and afterLast gives "".
    return p == npos ? std::string() : std::string(s.substr(p + sub.size()));
}

std::string beforeLast(std::string_view s, std::string_view sub) {
    const auto p = findLast(s, sub);
    return p == npos ? std::string() : std::string(s.substr(0, p));
}

std::string afterLast(std::string_view s, std::string_view sub) {
    const auto p = findLast(s, sub);
    return p == npos ? std::string() : std::string(s.substr(p + sub.size()));
}

std::string mid(std::string_view s, std::size_t pos, std::size_t n) {
    if (pos >= s.size())
        return {};
    return std::string(s.substr(pos, n));
}

std::string left(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, n));
}

std::string right(std::string_view s, std::size_t n) {
    // right("abc", 2) takes the substring from 3 - 2 = 1 and gives "bc"; any n of 3 or more gives
    // the whole text.
    return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}

std::string dropLast(std::string_view s, std::size_t n) {
    return n >= s.size() ? std::string() : std::string(s.substr(0, s.size() - n));
}

char at(std::string_view s, std::size_t pos) {
    return pos < s.size() ? s[pos] : '\0';
}

std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    // For "  ab \n", first is 2 and last is 3, so the result is 2 characters long: "ab".
    return std::string(s.substr(first, last - first + 1));
}

static char lowerAscii(char c) {
    // Only the bytes 'A' to 'Z' change, so other bytes, including those of UTF-8 sequences, pass
    // through untouched.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string toLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

std::optional<long long> parseInt(std::string_view s) {
    if (s.empty())
        return std::nullopt;
    long long value = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    // from_chars accepts no leading '+' or whitespace. An out-of-range value sets an error code,
    // and text left over, as in "12a", leaves ptr short of end; both cases give nullopt.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::vector<std::string> barEntries(std::string_view list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // Empty entries are kept: "a||b" gives "a" and "", and the "b" after the last bar is dropped.
    for (std::size_t bar = list.find('|'); bar != npos; bar = list.find('|', start)) {
        entries.emplace_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    return entries;
}

}  // namespace pw::text
