#pragma once
// What the page and the workbook show beside the grades: which script graded
// the folder and when, and the matrices the script printed for each file.

#include <string>
#include <vector>

namespace pw::cli {

// What one `print matrix` printed: the header `FROM …`, one line per source,
// then one `SOURCE -> TARGET: REASON` line per N cell (as the lab stores the
// names: nothing escaped yet).
using MatrixLines = std::vector<std::string>;

struct ReportContext {
    std::string script;  // the grading script's file name; empty for standard input
    std::string date;    // when the folder was graded, "YYYY-MM-DD HH:MM" local time
    // One entry per file of the report, in its order: the matrices its run
    // printed, in script order (none when the script prints no matrix).
    std::vector<std::vector<MatrixLines>> matrices;
};

}  // namespace pw::cli
