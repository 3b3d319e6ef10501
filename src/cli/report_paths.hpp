#pragma once
// Where grading mode may write its reports. Checked before anything runs, by
// what the paths resolve to (device and inode, the real folder), never by how
// they are spelt: a report never lands on a pipe, a device or a folder, never
// replaces the grading script, and never becomes a file of the graded folder
// (the next run would grade it) nor overwrites one of its submissions.

#include <optional>
#include <string>
#include <vector>

namespace pw::cli {

struct ReportRequest {
    std::string option;  // "--csv", "--html", "--xlsx": how the user named it
    std::string path;
};

struct ReportRefusal {
    int status = 0;       // 2 for a path that is refused, 1 for one that cannot be written
    std::string message;  // a sentence for standard error
};

// nullopt when every report may be written; `script` is the grading script's
// path, or nullopt when it is read from standard input.
std::optional<ReportRefusal> refusalOfReports(const std::vector<ReportRequest>& reports,
                                              const std::string& folder,
                                              const std::optional<std::string>& script);

}  // namespace pw::cli
