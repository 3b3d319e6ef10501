#pragma once
// Grading mode: one grading script over every file of a folder (the files a
// homework submission puts on the share), each run in a fresh program folder
// with the file loaded first, and the results as text and as report files.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lab_runner.hpp"

namespace pw::cli {

struct GradeRun {
    std::string folder;               // the submissions
    std::optional<std::string> csv;   // where the CSV goes, if anywhere
    std::optional<std::string> xlsx;  // where the workbook goes, if anywhere
    std::optional<std::string> html;  // where the page goes, if anywhere
    std::vector<std::string> script;  // the grading script's lines
    // The grading script's file; nullopt when it came on standard input.
    std::optional<std::string> scriptPath;
    // Sets up each run as the command line asks (share, address).
    std::function<void(LabRunner&)> prepare;
};

// Grades every entry of the folder in name order: a regular file is graded
// or, when it cannot be loaded, refused; anything else is skipped with its
// reason. Returns the exit status: 2 when a report path is refused (before
// anything runs), 1 when a file's run failed or a report could not be
// written (reported on `err`), 0 otherwise.
int gradeFolder(const GradeRun& run, std::ostream& out, std::ostream& err);

}  // namespace pw::cli
