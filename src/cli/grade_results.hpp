#pragma once
// What grading a folder gave, entry by entry: the text report and every
// report file are written from this.

#include <optional>
#include <string>
#include <vector>

#include "grade_plan.hpp"

namespace pw::cli {

enum class EntryKind { Graded, Refused, Skipped };

enum class CheckOutcome { Passed, Failed, NotRun };

struct FileResult {
    std::string name;  // the entry's name as it lies in the folder (not escaped)
    EntryKind kind = EntryKind::Graded;
    std::string reason;  // why it was refused or skipped
    int score = 0;
    int total = 0;
    // One per check of the plan, in script order, and the reason of each failed one.
    std::vector<CheckOutcome> outcomes;
    std::vector<std::string> reasons;
    // The FAIL lines, in order.
    std::vector<std::string> failures;
    // "ERROR line N: REASON" when a line of the script could not run.
    std::optional<std::string> error;
};

struct GradeReport {
    GradingPlan plan;
    std::vector<FileResult> files;
};

}  // namespace pw::cli
