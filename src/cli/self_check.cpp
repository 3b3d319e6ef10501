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

std::string exerciseOfLab(const std::string& fileName) {
    return fileName.substr(0, fileName.find('.'));
}

bool isExerciseName(const std::string& name) {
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
    runner.dialogs().answerFile(kCopyPath);
    runner.shell().choose(MenuItem::N3);
    runner.dialogs().takeMessages();

    const std::vector<std::string> lines = scriptLines(script);
    const GradingPlan plan = planOf(lines);
    SelfCheckResult result;
    result.exercise = std::move(exercise);
    result.total = plan.total();
    std::vector<std::string> outcome(plan.checks.size());
    std::string stopped;
    for (std::size_t i = 0; i < lines.size() && !runner.finished(); ++i) {
        const std::size_t failuresBefore = runner.scoreSheet().failures().size();
        try {
            runner.runLine(lines[i]);
        } catch (const std::exception& e) {
            stopped = "检查脚本在第 " + std::to_string(i + 1) + " 行停止（" + e.what() +
                      "），这一项没有运行";
            break;
        }
        const int check = plan.checkOnLine[i];
        if (check < 0)
            continue;
        const PlannedCheck& planned = plan.checks[static_cast<std::size_t>(check)];
        const auto& failures = runner.scoreSheet().failures();
        if (failures.size() == failuresBefore) {
            outcome[static_cast<std::size_t>(check)] = "PASS " + planned.line;
            result.score += planned.points;
        } else {
            outcome[static_cast<std::size_t>(check)] = failures.back();
        }
        discarded.str({});
    }
    if (stopped.empty())
        stopped = "检查脚本没有运行到这一项";
    for (std::size_t i = 0; i < plan.checks.size(); ++i) {
        result.lines.push_back(outcome[i].empty() ? "FAIL " + plan.checks[i].line + ": " + stopped
                                                  : outcome[i]);
    }
    return result;
}

}  // namespace pw::cli
