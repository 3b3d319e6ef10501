/*
 * Registers `points` and `check` as two directives that share one handler. That handler rebuilds
 * the whole line and dispatches it to the first matching row of a four-row rule table; the last
 * row matches anything, so a check of an unknown kind raises a ScriptError. Each check handler
 * validates its arguments, may warn when the routers' learned routes are cleared, and writes its
 * outcome through the runner's score sheet. `points` only changes the weight the score sheet gives
 * later checks. The ping argument helpers are shared with other directives.
 */
#include "grading_directives.hpp"

#include <array>

#include "grading/ping_check.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "topology/devices.hpp"

namespace pw::cli {

namespace {

// The directive line as written, which the check's output line repeats.
std::string wholeLine(const ScriptLine& line) {
    // Joining directive and text with one blank gives back the line as split: directive "check"
    // and text "ping PCA SWB yes" give "check ping PCA SWB yes".
    return line.directive + " " + line.text;
}

// Writes to the runner's output the line the score sheet's record returns for this check, then a
// newline.
void report(LabRunner& runner, const ScriptLine& line, const grading::CheckOutcome& outcome) {
    runner.out() << runner.scoreSheet().record(wholeLine(line), outcome.passed, outcome.reason)
                 << '\n';
}

// A check between a press and the next routing tick sees routers that have
// learned nothing, and fails where the running program, seconds later,
// would pass; the teacher hears of it. A lab without a router has no learned
// route to miss.
void warnWhileLearnedRoutesCleared(LabRunner& runner) {
    // The flag is only set once a line has made the routes disappear, so a lab that never had
    // learned routes never warns.
    if (!runner.learnedRoutesCleared())
        return;
    const Canvas& canvas = runner.shell().canvas();
    // One shown router is enough; the return keeps it to one warning per check, however many
    // routers are on the canvas.
    for (const auto router : kRouterIds) {
        if (canvas.isShown(router)) {
            runner.warn(
                "a press on the canvas (a double-click too) cleared the routers' learned routes "
                "and the routing tick has not rebuilt them yet, so this check sees none; put "
                "'wait 2000' after the double-click");
            return;
        }
    }
}

// Exactly one whole-number argument within intArg's range; zero is accepted, so "points 0" makes
// the following checks worth nothing.
void setPoints(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const int points = intArg(line, 0);
    if (points < 0)
        throw ScriptError("points cannot be negative");
    runner.scoreSheet().setPoints(points);
}

void checkPing(LabRunner& runner, const ScriptLine& line) {
    // args[0] is always "ping" here, since the rule matched "check ping "; source, target and the
    // expected answer follow.
    expectArgs(line, 4, 4);
    const PingSource source = pingSourceArg(line);
    const std::string& target = pingTargetArg(runner, line);
    const std::string& answer = line.args[3];
    if (answer != "yes" && answer != "no")
        throw ScriptError("a ping check ends in 'yes' or 'no'");
    // The warning comes after every argument has been validated, so a malformed line throws
    // without leaving a warning.
    warnWhileLearnedRoutesCleared(runner);
    report(runner, line,
           grading::checkPing(runner.shell().store(), source, target, answer == "yes"));
}

void checkStore(LabRunner& runner, const ScriptLine& line) {
    // KEY may hold blanks: it runs to the first " = ", VALUE to the end of the line.
    const std::string rest = text::after(line.text, " ");
    // Example: text "store ROA hostname: = R1" gives rest "ROA hostname: = R1", section "ROA",
    // keyAndValue "hostname: = R1", equals 9, key "hostname:" and value "R1"; equals 0 would mean
    // an empty key, and "KEY = " gives an empty value.
    const std::string section = text::before(rest, " ");
    const std::string keyAndValue = text::after(rest, " ");
    const auto equals = keyAndValue.find(" = ");
    if (section.empty() || equals == std::string::npos || equals == 0)
        throw ScriptError("'check store' needs SECTION KEY = VALUE");
    const std::string key = keyAndValue.substr(0, equals);
    // Only a check on the learned-routes key can be misled by a press, so other keys never warn.
    if (key == keys::kLearnedRoutes)
        warnWhileLearnedRoutesCleared(runner);
    report(
        runner, line,
        grading::checkStore(runner.shell().store(), section, key, keyAndValue.substr(equals + 3)));
}

void unknownCheck(LabRunner&, const ScriptLine& line) {
    // args[0] is the word after "check", e.g. "route" for "check route ROA"; a bare "check" has no
    // arguments and names an empty check.
    throw ScriptError("there is no check '" + (line.args.empty() ? "" : line.args[0]) + "'");
}

bool isPoints(std::string_view line) {
    // A bare "points" must match here, so setPoints reports the missing argument instead of the
    // catch-all calling it an unknown check.
    return text::startsWith(line, "points ") || line == "points";
}
bool isCheckPing(std::string_view line) {
    return text::startsWith(line, "check ping ");
}
bool isCheckStore(std::string_view line) {
    return text::startsWith(line, "check store ");
}
bool anyLine(std::string_view) {
    return true;
}

// firstMatch takes the first row whose predicate holds, and anyLine holds for every line, so the
// catch-all must stay last. Each row's second string is a sample line that the row matches.
constexpr std::array<GradingRule, 4> kRules{{
    {"points", "points 2", isPoints, setPoints},
    {"check ping", "check ping PCA SWB yes", isCheckPing, checkPing},
    {"check store", "check store ROA hostname: = R1", isCheckStore, checkStore},
    {"unknown check", "check route ROA", anyLine, unknownCheck},
}};

void grade(LabRunner& runner, const ScriptLine& line) {
    // A line without text is matched on its directive alone, with no trailing blank added.
    const std::string whole = line.text.empty() ? line.directive : wholeLine(line);
    kRules[firstMatch(kRules, std::string_view(whole))].effect(runner, line);
}

}  // namespace

std::span<const GradingRule> gradingRules() {
    return kRules;
}

PingSource pingSourceArg(const ScriptLine& line) {
    // arg throws before the lookup when argument 1 is missing, so line.args[1] below always
    // exists.
    const auto source = grading::pingSourceNamed(arg(line, 1));
    if (!source)
        throw ScriptError("'" + line.args[1] + "' is not a device (PCx, SWx or ROx)");
    return *source;
}

const std::string& pingTargetArg(LabRunner& runner, const ScriptLine& line) {
    const std::string& target = arg(line, 2);
    // The target only has to resolve to an address in the current store; the string itself is
    // returned, as a reference into the line's arguments.
    if (!grading::targetAddress(runner.shell().store(), target))
        throw ScriptError("'" + target + "' is neither a dotted address nor PCx or SWx");
    return target;
}

void addGradingDirectives(std::map<std::string, DirectiveHandler>& table) {
    // Both directives go to the same handler; the rule table, not this map, tells `points` from
    // the kinds of check.
    table["points"] = grade;
    table["check"] = grade;
}

}  // namespace pw::cli
