/*
 * Runs an exercise's grading script on an in-memory copy of a lab and turns the runner's score
 * sheet into one outcome per planned check. The lab text and canvas layout go into a
 * MemoryFileSystem, a LabRunner over those files loads the copy through the Load Lab menu item,
 * and the script runs line by line. A check passes, adding its points, when its line leaves the
 * failure list no longer.
 */
#include "self_check.hpp"

#include <sstream>

#include "grade_plan.hpp"
#include "lab_runner.hpp"
#include "platform/memory_file_system.hpp"
#include "text/slice.hpp"
#include "topology/canvas_layout.hpp"

namespace pw::cli {

namespace {

constexpr const char* kCopyPath = "/selfcheck/lab";
constexpr const char* kCopyProgramFolder = "/selfcheck/program/";

// A trailing '\r' is dropped, so a script with CRLF line ends plans and runs like one with LF
// ends.
std::vector<std::string> scriptLines(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

// A name with no '.' gives npos from find, and the whole name is kept.
std::string exerciseOfLab(const std::string& fileName) {
    return fileName.substr(0, fileName.find('.'));
}

std::string SelfCheckOutcome::line() const {
    return passed ? "PASS " + check : "FAIL " + check + ": " + reason;
}

bool isExerciseName(const std::string& name) {
    // The 64-character cap and the letter, digit, '-' and '_' set keep the name to one plain file
    // name with no '/' or '.'.
    if (name.empty() || name.size() > 64)
        return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}

std::optional<std::string> exerciseScript(FileSystem& files, const std::string& labsFolder,
                                          const std::string& exercise, std::string* problem) {
    if (!isExerciseName(exercise)) {
        *problem = "\"" + exercise + "\" 不是练习的名字";
        return std::nullopt;
    }
    const std::string path = labsFolder + exercise + ".grade";
    // An empty folder would leave a bare relative file name, so it counts as having no script.
    if (labsFolder.empty() || !files.exists(path)) {
        *problem = "练习 " + exercise + " 没有检查脚本";
        return std::nullopt;
    }
    std::string error;
    auto script = files.readAll(path, &error);
    if (!script)
        *problem = "无法读取 " + path + "：" + error;
    return script;
}

SelfCheckResult selfCheck(const ConfigStore& store, const Canvas& canvas, std::string exercise,
                          const std::string& script) {
    // The copy: the lab as stored, with the layout the canvas shows now.
    MemoryFileSystem files;
    {
        ConfigStore copy(files, kCopyPath);
        copy.replaceContent(store.text());
        savep(copy, canvas);
    }
    std::ostringstream discarded;
    LabRunner runner(kCopyProgramFolder, discarded, files);
    // The file answer is queued before Load Lab so its open-file dialog takes the copy's path; the
    // messages loading shows are then dropped.
    runner.dialogs().answerFile(kCopyPath);
    runner.shell().choose(MenuItem::LoadLab);
    runner.dialogs().takeMessages();

    const std::vector<std::string> lines = scriptLines(script);
    const GradingPlan plan = planOf(lines);
    SelfCheckResult result;
    result.exercise = std::move(exercise);
    result.total = plan.total();
    for (const PlannedCheck& planned : plan.checks)
        result.checks.push_back({planned.line, planned.points, false, {}});
    std::vector<bool> reached(plan.checks.size(), false);
    std::string stopped = "检查脚本没有运行到这一项";
    // The loop stops once the runner reports it has finished, or when a line throws, in which case
    // the line number becomes the reason for every check not yet reached.
    for (std::size_t i = 0; i < lines.size() && !runner.finished(); ++i) {
        // Counting failures before the line lets a check tell a failure of its own from earlier
        // ones.
        const std::size_t failuresBefore = runner.scoreSheet().failures().size();
        try {
            runner.runLine(lines[i]);
        } catch (const std::exception& e) {
            stopped = "检查脚本在第 " + std::to_string(i + 1) + " 行停止（" + e.what() +
                      "），这一项没有运行";
            break;
        }
        // Output is cleared after every line so the discarded stream does not grow over a long
        // script.
        discarded.str({});
        const int check = plan.checkOnLine[i];
        if (check < 0)
            continue;
        SelfCheckOutcome& outcome = result.checks[static_cast<std::size_t>(check)];
        reached[static_cast<std::size_t>(check)] = true;
        const auto& failures = runner.scoreSheet().failures();
        if (failures.size() == failuresBefore) {
            outcome.passed = true;
            result.score += outcome.points;
            continue;
        }
        // A failure line is "FAIL " + the check + ": " + the reason.
        const std::string prefix = "FAIL " + outcome.check + ": ";
        const std::string& failure = failures.back();
        outcome.reason =
            text::startsWith(failure, prefix) ? failure.substr(prefix.size()) : failure;
    }
    for (std::size_t i = 0; i < result.checks.size(); ++i) {
        if (!reached[i])
            result.checks[i].reason = stopped;
    }
    return result;
}

}  // namespace pw::cli
