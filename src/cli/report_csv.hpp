#pragma once
// The grades as CSV: a header `file,student,score,total,failed` and one row
// per entry of the folder, as a spreadsheet opens it. The workbook's first
// sheet holds the same table, cell for cell.

#include <optional>
#include <string>
#include <vector>

#include "grade_results.hpp"

namespace pw::cli {

// The student of a submission: the file name without its extension and
// without the digits at its end ("Li7.txt" gives "Li").
std::string studentOf(const std::string& fileName);

// A text as a spreadsheet cell holds it: a text a spreadsheet would take for
// a formula (it begins with =, +, -, @, a tab or a carriage return) gets a
// leading ' and stays text.
std::string spreadsheetText(const std::string& text);

// One CSV field: the spreadsheet's text, quoted when it holds a comma, a
// quote or a line break.
std::string csvField(const std::string& text);

// The `failed` column of a graded file: its FAIL lines and its ERROR line,
// separated by " | "; of a refused or skipped entry, why.
std::string failedColumn(const FileResult& file);

// One cell of the grades: a number, or a text already escaped and made
// spreadsheet-safe (empty for an empty cell).
struct GradeCell {
    std::string text;
    std::optional<int> number;
};

// The table the CSV writes: the header, then one row per entry of the
// folder, names escaped as the text report prints them.
std::vector<std::vector<GradeCell>> gradeTableOf(const GradeReport& report);

// The whole CSV.
std::string csvOf(const GradeReport& report);

}  // namespace pw::cli
