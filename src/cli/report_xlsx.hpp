#pragma once
// The grades as a workbook. Sheet "成绩" holds the CSV's table cell for cell
// (scores as numbers, every text written as text, never as a formula, and
// made safe as the CSV makes it); sheet "检查" has one row per file and one
// column per check (1 passed, 0 failed or not reached, empty for a refused
// file), and a last row with the share of the graded files that passed each.

#include <string>

#include "grade_results.hpp"
#include "report_context.hpp"

namespace pw::cli {

// The workbook's bytes; throws std::runtime_error when it cannot be made.
std::string xlsxOf(const GradeReport& report, const ReportContext& context);

// A text cut to what one cell holds (32767 characters), ending in "…" when cut.
std::string cellText(const std::string& text);

// How many columns a text takes on screen: a wide character (Chinese) two,
// any other one.
std::size_t displayWidth(const std::string& text);

}  // namespace pw::cli
