#pragma once
// What a grading script promises before any file runs: its checks in script
// order and the points each is worth. A file's total is the plan's total,
// whether its run reaches every check or stops on the way.

#include <string>
#include <vector>

namespace pw::cli {

struct PlannedCheck {
    int lineNumber = 0;  // 1-based, as the error lines name it
    std::string line;    // the directive line, as the check's PASS/FAIL line repeats it
    int points = 1;
};

struct GradingPlan {
    std::vector<PlannedCheck> checks;
    // The check on each script line, as an index into `checks`, or -1.
    std::vector<int> checkOnLine;
    int total() const;
};

// Every `check` line counts, even one the runner will reject (a misspelt
// check is a check that cannot pass); `points N` sets the weight of the
// checks after it exactly as the runner does, and a `points` line the runner
// rejects leaves the weight as it was (the run stops there anyway).
GradingPlan planOf(const std::vector<std::string>& script);

}  // namespace pw::cli
