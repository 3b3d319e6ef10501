#pragma once
// The one set of string helpers every interpreter and reader is built on.
// Positions are 0-based. Every helper has a defined answer for a missing
// substring or an out-of-range position and never throws or reads past the end.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw::text {

inline constexpr std::size_t npos = std::string_view::npos;

bool contains(std::string_view s, std::string_view sub);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);

// Position of the first occurrence of sub at or after from; npos when absent.
std::size_t find(std::string_view s, std::string_view sub, std::size_t from = 0);

// Text before / after the first occurrence of sub; empty when sub is absent.
std::string before(std::string_view s, std::string_view sub);
std::string after(std::string_view s, std::string_view sub);
// Text before / after the last occurrence of sub; empty when sub is absent.
std::string beforeLast(std::string_view s, std::string_view sub);
std::string afterLast(std::string_view s, std::string_view sub);

// Up to n characters from position pos; empty when pos is past the end.
std::string mid(std::string_view s, std::size_t pos, std::size_t n = npos);
// The first / last n characters (all of s when it is shorter).
std::string left(std::string_view s, std::size_t n);
std::string right(std::string_view s, std::size_t n);
// s without its last n characters (empty when it is shorter).
std::string dropLast(std::string_view s, std::size_t n);
// The character at pos, or '\0' when pos is out of range.
char at(std::string_view s, std::size_t pos);

std::string trim(std::string_view s);
std::string toLowerAscii(std::string_view s);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// A whole decimal integer with an optional leading '-', nothing else around it.
std::optional<long long> parseInt(std::string_view s);

// The entries of a bar list: every entry is followed by '|', text after the last '|' is ignored.
std::vector<std::string> barEntries(std::string_view list);

}  // namespace pw::text
