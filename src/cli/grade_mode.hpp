#pragma once
// Grading mode: one grading script over every file of a folder (the files a
// homework submission puts on the share), each run in a fresh program folder
// with the file loaded first, and the results as text and CSV.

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
    std::vector<std::string> script;  // the grading script's lines
    // Sets up each run as the command line asks (share, address).
    std::function<void(LabRunner&)> prepare;
};

// The student of a submission: the file name without its extension and
// without the digits at its end ("Li7.txt" gives "Li").
std::string studentOf(const std::string& fileName);

// One CSV field, quoted when it holds a comma, a quote or a line break.
std::string csvField(const std::string& text);

// Grades every regular file of the folder in name order; a file that cannot
// be loaded is refused and the run goes on. Returns the exit status: 0 when
// every file was graded or refused, 1 on any other failure (reported on `err`).
int gradeFolder(const GradeRun& run, std::ostream& out, std::ostream& err);

}  // namespace pw::cli
