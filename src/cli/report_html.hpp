#pragma once
// The grades as one page a teacher opens or prints: the script and the date,
// how many files passed each check (with a bar), every entry with its score
// or why it was refused or skipped, and under each graded file its failed
// checks with their reasons and the matrices its run printed. The page is
// whole in itself: its style inline, no script, nothing fetched from
// anywhere, so it reads the same offline, with scripting off and on paper.

#include <string>
#include <string_view>

#include "grade_results.hpp"
#include "report_context.hpp"

namespace pw::cli {

// A text from outside (a file name, a reason) as page text: control
// characters escaped as the text report prints them, then &, <, >, " and '
// written as entities, so it can neither end an element nor an attribute.
std::string htmlText(std::string_view text);

std::string htmlOf(const GradeReport& report, const ReportContext& context);

}  // namespace pw::cli
