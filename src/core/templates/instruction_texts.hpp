#pragma once
// The teaching texts of the instruction windows, kept as UTF-8 data files in
// templates/texts/ and compiled in, so the program needs no file at run time.
// Every line of a text ends with a line break.

#include <string_view>

namespace pw::templates {

// The command list (commands.txt).
std::string_view commandListText();
// The twelve lab exercises (exercises.txt).
std::string_view exercisesText();
// The usage notes (usage.txt).
std::string_view usageText();

}  // namespace pw::templates
