#pragma once
// Texts that come from outside the grading script (file names, reasons naming
// what a student typed) made safe for the reports: no control character and
// no byte that is not UTF-8 reaches a line, a CSV cell or a page.

#include <string>
#include <string_view>

namespace pw::cli {

// The text with every control character written as an escape (`\n`, `\t`,
// `\r`, otherwise `\xHH`) and every byte that is not part of a UTF-8
// character written as `\xHH`, so that no name can end a line or forge one.
std::string escapedText(std::string_view text);

}  // namespace pw::cli
