#pragma once
// The grades as CSV: a header `file,student,score,total,failed` and one row
// per entry of the folder, as a spreadsheet opens it.

#include <string>

#include "grade_results.hpp"

namespace pw::cli {

// The student of a submission: the file name without its extension and
// without the digits at its end ("Li7.txt" gives "Li").
std::string studentOf(const std::string& fileName);

// One CSV field: a text a spreadsheet would take for a formula (it begins
// with =, +, -, @, a tab or a carriage return) gets a leading ' and stays
// text; then the field is quoted when it holds a comma, a quote or a line break.
std::string csvField(const std::string& text);

// The `failed` column of a graded file: its FAIL lines and its ERROR line,
// separated by " | "; of a refused or skipped entry, why.
std::string failedColumn(const FileResult& file);

// The whole CSV, names escaped as the text report prints them.
std::string csvOf(const GradeReport& report);

}  // namespace pw::cli
