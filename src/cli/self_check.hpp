#pragma once
// The self-check: the grading script of an exercise run on a copy of the
// running lab, as the teacher grades it, so the student sees which checks
// pass and why the others fail. The running lab, its consoles, timers and
// stored values are not touched: the copy runs in a runner of its own over
// files in memory.

#include <optional>
#include <string>
#include <vector>

#include "store/config_store.hpp"
#include "topology/canvas.hpp"

namespace pw::cli {

// One check of the script, as it came out.
struct SelfCheckOutcome {
    std::string check;  // the directive line
    int points = 1;
    bool passed = false;
    std::string reason;  // why it failed; empty when passed

    // "PASS " + check, or "FAIL " + check + ": " + reason, as a check prints.
    std::string line() const;
};

struct SelfCheckResult {
    std::string exercise;                  // the script's name without ".grade"
    std::vector<SelfCheckOutcome> checks;  // in script order
    int score = 0;
    int total = 0;
};

// An exercise name a student may give: letters, digits, '-' and '_' only, so
// that it names a file in the exercise labs folder and nothing else.
bool isExerciseName(const std::string& name);

// The exercise a lab file belongs to, by its name: the name up to its first
// '.' (route3b, route3b.txt, route3b.bak all belong to route3b).
std::string exerciseOfLab(const std::string& fileName);

// Runs `script` (the text of NAME.grade) on a copy of the lab in `store`
// laid out as `canvas` shows it. A check a stopped script did not reach
// fails with the reason that it did not run.
SelfCheckResult selfCheck(const ConfigStore& store, const Canvas& canvas, std::string exercise,
                          const std::string& script);

// The script NAME.grade of the exercise labs folder (ending in '/'), or
// nullopt with `problem` saying why there is none.
std::optional<std::string> exerciseScript(FileSystem& files, const std::string& labsFolder,
                                          const std::string& exercise, std::string* problem);

}  // namespace pw::cli
