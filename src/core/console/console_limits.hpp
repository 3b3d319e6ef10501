#pragma once
// How much a console holds, whatever is typed, pasted or run in it: a line
// being typed stops growing at kLongestConsoleLine, and the text of a window
// drops its oldest part once it holds more than kMostConsoleLines lines or
// kLargestConsoleText bytes.

#include <cstddef>
#include <string_view>

namespace pw {

// Long enough for any line a lesson types, and for a pasted lab listing.
inline constexpr std::size_t kLongestConsoleLine = 128 * 1024;
// Shown in the console's caption while keys find the line full.
inline constexpr std::string_view kLineFullNotice =
    "【这一行已达 128 KB 上限，多出的字符没有输入】";

// A whole lesson's commands stay on screen; past either limit the text is cut
// back to half of it, so the cut costs what the text holds only once in many commands.
inline constexpr int kMostConsoleLines = 20000;
inline constexpr std::size_t kLargestConsoleText = 4 * 1024 * 1024;

}  // namespace pw
