// The self-check runs an exercise's grading script on a copy of the running
// lab: the lab, its consoles and its timers are exactly as they were after.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/consoles.hpp"
#include "cli_support.hpp"
#include "console/console_window.hpp"
#include "self_check.hpp"

namespace pw::cli {
namespace {

// Reads the whole file in binary mode, so the grading script reaches selfCheck byte for byte.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Everything of the running lab a self-check must leave alone.
struct Snapshot {
    std::string store;
    std::string routerConsole;
    std::int64_t now;
    // Empty when no tick is due; a self-check that scheduled or consumed a tick in the running lab
    // would change it.
    std::optional<std::int64_t> nextTick;
    std::string caption;
    // The defaulted comparison covers every field, so a change in any one of the five makes the
    // EXPECT_EQ after a self-check fail.
    bool operator==(const Snapshot&) const = default;
};

// Taken before and after each selfCheck call; only the router console's text is read, as that is
// the console the script types into.
Snapshot snapshotOf(LabRunner& runner) {
    return {runner.shell().store().text(),
            runner.shell().consoles().window(ConsoleKind::Router).textBox().text(),
            runner.clock().now(), runner.clock().nextDue(), runner.shell().caption()};
}

TEST(SelfCheck, GradesACopyAndLeavesTheRunningLabAsItWas) {
    test::RunnerInFolder folder;
    folder.run(
        "menu N3 labs/route3b\n"
        "dblclick ROC\n"
        "line enable\n"
        "line\n"
        "line conf t\n"
        "line access-list 1 deny 10.1.1.0 0.0.0.255\n"
        "line access-list 1 permit any\n"
        "line interface s0/1\n");
    // Half done: the list exists but is bound nowhere; the routes are not yet
    // learned in the running lab, the copy's own tick learns them.
    const Snapshot before = snapshotOf(folder.runner());
    // Grading is handed the running lab's own store and canvas, so the equality right after is
    // what shows it worked on a copy.
    const SelfCheckResult half =
        selfCheck(folder.runner().shell().store(), folder.runner().shell().canvas(), "route3b",
                  readFile(folder.work() + "/labs/route3b.grade"));
    EXPECT_EQ(snapshotOf(folder.runner()), before);
    // The failing first check is worth 3 points, so the other four checks together give 4 of the
    // 7.
    EXPECT_EQ(half.score, 4);
    EXPECT_EQ(half.total, 7);
    ASSERT_EQ(half.checks.size(), 5u);
    EXPECT_EQ(half.checks[0].line(),
              "FAIL check ping PCA PCC no: PCA 能 ping 通 10.1.5.2，本应不通");
    EXPECT_EQ(half.checks[0].points, 3);

    // Binding list 1 inbound on s0/1 and leaving configuration mode finishes the exercise.
    folder.run("line ip access-group 1 in\nkey Ctrl+Z\n");
    const Snapshot solved = snapshotOf(folder.runner());
    const SelfCheckResult full =
        selfCheck(folder.runner().shell().store(), folder.runner().shell().canvas(), "route3b",
                  readFile(folder.work() + "/labs/route3b.grade"));
    EXPECT_EQ(snapshotOf(folder.runner()), solved);
    EXPECT_EQ(full.score, 7);
    for (const auto& check : full.checks) EXPECT_TRUE(check.passed) << check.line();
}

TEST(SelfCheck, AScriptThatStopsFailsTheChecksItDidNotReach) {
    test::RunnerInFolder folder;
    folder.run("menu N3 labs/route3b\n");
    const SelfCheckResult result =
        selfCheck(folder.runner().shell().store(), folder.runner().shell().canvas(), "broken",
                  "points 2\ncheck ping PCA PCB yes\ndblclick RZZ\ncheck ping PCB PCA yes\n");
    // "points 2" gives both checks 2 points, so the total of 4 counts the second check even though
    // the script stops before it.
    EXPECT_EQ(result.total, 4);
    ASSERT_EQ(result.checks.size(), 2u);
    EXPECT_TRUE(
        result.checks[1].line().starts_with("FAIL check ping PCB PCA yes: 检查脚本在第 3 行停止"))
        << result.checks[1].line();
}

TEST(SelfCheck, OnlyAPlainNameNamesAnExercise) {
    struct Case {
        const char* name;
        bool allowed;
    } cases[] = {{"route3b", true}, {"Switch3", true}, {"my-lab_2", true}, {"", false},
                 {"../x", false},   {"a/b", false},    {"a.grade", false}, {"a b", false}};
    // Of these, names made of letters, digits, '-' and '_' pass, while an empty name, a slash, a
    // dot or a blank is refused.
    for (const auto& c : cases) EXPECT_EQ(isExerciseName(c.name), c.allowed) << c.name;
    EXPECT_EQ(exerciseOfLab("route3b"), "route3b");
    // A ".txt" ending on the lab's name is dropped to give the exercise name.
    EXPECT_EQ(exerciseOfLab("route3b.txt"), "route3b");
}

}  // namespace
}  // namespace pw::cli
