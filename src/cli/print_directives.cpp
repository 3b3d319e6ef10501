/*
 * Handles `print` and `selfcheck`. `print` dispatches on its first argument to helpers that gather
 * lines from the shell, the store, the dialogs or the score sheet. Each writes them through the
 * runner's "=== print WHAT" ... "=== end" framing, and an unknown subject raises a ScriptError.
 * `selfcheck` loads an exercise's grading script from labs/ and runs it over the current store and
 * canvas, writing its own "=== selfcheck" block with each check's line and the score over the
 * total.
 */
#include "app/consoles.hpp"
#include "console/console_window.hpp"
#include "grading/ping_check.hpp"
#include "grading/reach_matrix.hpp"
#include "lab_runner.hpp"
#include "platform/file_system.hpp"
#include "runner_windows.hpp"
#include "self_check.hpp"
#include "text/slice.hpp"

namespace pw::cli {

namespace {

void printCanvas(LabRunner& runner) {
    std::vector<std::string> lines;
    const auto& controls = runner.shell().canvas().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        // One line per control in canvas order: its index, name, left,top position and "shown" or
        // "hidden", e.g. "0 NAME 10,20 hidden".
        lines.push_back(std::to_string(i) + " " + c.name + " " + std::to_string(c.left) + "," +
                        std::to_string(c.top) + (c.visible ? " shown" : " hidden"));
    }
    runner.print("canvas", lines);
}

void printStore(LabRunner& runner, const ScriptLine& line) {
    // KEY is the rest of the line after SECTION and one blank, blanks included.
    const std::string rest = text::after(line.text, " ");
    const std::string section = text::before(rest, " ");
    const std::string key = text::after(rest, " ");
    // The contains test rejects a section given without a key. A key that is absent prints
    // "<absent>" and does not fail.
    if (section.empty() || !text::contains(rest, " "))
        throw ScriptError("'print store' needs a section and a key");
    const std::string value = runner.shell().store().has(section, key)
                                  ? runner.shell().store().read(section, key)
                                  : "<absent>";
    runner.print("store " + section + " " + key, {value});
}

void printLinks(LabRunner& runner) {
    std::vector<std::string> lines;
    for (const auto& link : runner.shell().links()) {
        // Each link is printed as its two endpoints, "x,y x,y".
        lines.push_back(std::to_string(link.from.x) + "," + std::to_string(link.from.y) + " " +
                        std::to_string(link.to.x) + "," + std::to_string(link.to.y));
    }
    runner.print("links", lines);
}

// "shown" or "hidden", then the text split at its line breaks.
std::vector<std::string> windowLines(const TextWindow& window) {
    std::vector<std::string> lines{window.shown ? "shown" : "hidden"};
    for (auto& line : textLines(window.text)) lines.push_back(std::move(line));
    return lines;
}

void printConsole(LabRunner& runner, const ScriptLine& line) {
    // Exactly "console NAME"; the name must be a known console kind.
    expectArgs(line, 2, 2);
    const auto kind = consoleNamed(arg(line, 1));
    if (!kind)
        throw ScriptError("there is no console '" + line.args[1] + "'");
    runner.print("console " + line.args[1],
                 textLines(runner.shell().consoles().window(*kind).textBox().text()));
}

void printWindow(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 2, 2);
    const std::string& name = arg(line, 1);
    // Names are tried in order: homework, the instruction windows, then overview; anything else is
    // refused.
    if (name == "homework") {
        runner.print("window " + name, windowLines(runner.shell().classroom().homeworkWindow()));
        return;
    }
    if (const auto instructions = instructionWindowNamed(name)) {
        runner.print("window " + name, windowLines(runner.shell().instructions(*instructions)));
        return;
    }
    if (name != "overview")
        throw ScriptError("there is no text window '" + name + "' in this version");
    runner.print("window " + name, windowLines(runner.shell().overview()));
}

void printCaption(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 2, 2);
    const std::string& window = arg(line, 1);
    // "main" is tried before the console names.
    if (window == "main") {
        runner.print("caption main", {runner.shell().caption()});
        return;
    }
    const auto kind = consoleNamed(window);
    if (!kind)
        throw ScriptError("there is no window '" + window + "' with a caption");
    runner.print("caption " + window, {runner.shell().consoles().window(*kind).caption()});
}

// print path FROM TARGET: the devices a ping passes, then how it ends.
void printPath(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 3, 3);
    const PingSource source = pingSourceArg(line);
    const std::string& target = pingTargetArg(runner, line);
    const grading::PingWay way = grading::pingWay(runner.shell().store(), source, target);
    std::vector<std::string> lines;
    // Each step is its device, then " in X" and " out Y" when those are set. A final line says
    // "reached" or "stopped: " with the reason.
    for (const PathStep& step : way.steps) {
        std::string text = step.device;
        if (!step.in.empty())
            text += " in " + step.in;
        if (!step.out.empty())
            text += " out " + step.out;
        lines.push_back(std::move(text));
    }
    lines.push_back(way.reached ? "reached" : "stopped: " + way.reason);
    // The heading repeats the source as written and the target string.
    runner.print("path " + line.args[1] + " " + target, lines);
}

// The runner's exercise labs: labs/ of the working folder, where scripts load
// the exercises from (menu N3 labs/NAME).
constexpr const char* kExerciseLabs = "labs/";

// selfcheck [NAME]: the exercise's grading script on a copy of the running lab.
void selfcheck(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 0, 1);
    // Without an argument, the exercise comes from the loaded lab. An empty exercise means none
    // can be told, and the default problem text is printed.
    const std::string exercise =
        line.args.empty() ? exerciseOfLab(runner.shell().state().loadedLab) : line.args[0];
    std::string problem = "还没有装入练习，不知道要检查哪一个";
    std::optional<std::string> script;
    if (!exercise.empty()) {
        // The script is read from the local disk under labs/ relative to the working folder, not
        // through the runner's file system; exerciseScript may replace the problem text.
        LocalFileSystem files;
        script = exerciseScript(files, kExerciseLabs, exercise, &problem);
    }
    std::ostream& out = runner.out();
    if (!script) {
        out << "=== selfcheck\n" << problem << "\n=== end\n";
        return;
    }
    // The check runs on the running store and canvas; the runner's score sheet is not touched.
    const SelfCheckResult result =
        selfCheck(runner.shell().store(), runner.shell().canvas(), exercise, *script);
    out << "=== selfcheck " << result.exercise << '\n';
    for (const auto& check : result.checks) out << check.line() << '\n';
    out << result.score << '/' << result.total << "\n=== end\n";
}

void print(LabRunner& runner, const ScriptLine& line) {
    // arg throws when `print` has no subject. Every subject either checks its own argument count
    // or leaves that to its helper.
    const std::string& what = arg(line, 0);
    if (what == "canvas") {
        expectArgs(line, 1, 1);
        printCanvas(runner);
    } else if (what == "status") {
        expectArgs(line, 1, 1);
        runner.print("status", {runner.shell().statusText()});
    } else if (what == "messages") {
        expectArgs(line, 1, 1);
        runner.print("messages", runner.dialogs().takeMessages());
    } else if (what == "store") {
        printStore(runner, line);
    } else if (what == "caption") {
        printCaption(runner, line);
    } else if (what == "links") {
        expectArgs(line, 1, 1);
        printLinks(runner);
    } else if (what == "window") {
        printWindow(runner, line);
    } else if (what == "console") {
        printConsole(runner, line);
    } else if (what == "score") {
        expectArgs(line, 1, 1);
        runner.print("score", {runner.scoreSheet().scoreText()});
    } else if (what == "path") {
        printPath(runner, line);
    } else if (what == "matrix") {
        expectArgs(line, 1, 1);
        const ConfigStore& store = runner.shell().store();
        // The matrix covers the devices that matrixDevices picks from the store and canvas.
        runner.print("matrix", grading::matrixLines(
                                   store, grading::matrixDevices(store, runner.shell().canvas())));
    } else {
        throw ScriptError("there is nothing called '" + what + "' to print");
    }
}

}  // namespace

void addPrintDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["print"] = print;
    // selfcheck is registered here beside print.
    table["selfcheck"] = selfcheck;
}

}  // namespace pw::cli
