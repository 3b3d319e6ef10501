// The grading directives: their recognition order, their argument checks,
// and that a check leaves the lab exactly as it found it.

#include <gtest/gtest.h>

#include <fstream>

#include "app/consoles.hpp"
#include "cli_support.hpp"
#include "console/console_window.hpp"
#include "grading_directives.hpp"
#include "report_csv.hpp"
#include "rule_table_check.hpp"

namespace pw::cli {
namespace {

TEST(GradingDirectives, EachRowCatchesItsExampleFirst) {
    test::expectEachRowCatchesItsExampleFirst(gradingRules());
}

TEST(GradingDirectives, BadLinesStopTheRun) {
    // Each line lacks an argument, has one too many, or has one that does not fit the lab: an
    // unknown device, a router as a ping target, an address with three or five parts, or a store
    // check without "=".
    const char* lines[] = {
        "points",
        "points -1",
        "points two",
        "points 1 2",
        "check ping PCA",
        "check ping PCA PCB maybe",
        "check ping PCI PCB yes",
        "check ping ROG PCB yes",
        "check ping PCA ROB yes",
        "check ping PCA 10.1.1 yes",
        "check ping PCA 10.1.1.1.1 yes",
        "check store ROA",
        "check store ROA hostname:",
        "check store ROA hostname: R1",
        "check route ROA",
        "check",
    };
    for (const char* line : lines) {
        // Each line gets a fresh folder, so nothing one line changes reaches the next. The empty
        // output shows the line was refused before any PASS or FAIL was printed.
        test::RunnerInFolder folder;
        EXPECT_THROW(folder.runner().runLine(line), ScriptError) << line;
        EXPECT_EQ(folder.out.str(), "") << line;
    }
}

TEST(GradingDirectives, PointsWeighTheChecksThatFollow) {
    test::RunnerInFolder folder;
    folder.run(
        "menu N3 labs/switch1\n"
        "check store PCA PCA to = SWAf1\n"
        "points 3\n"
        "check store PCA PCA to = SWAf2\n"
        "points 0\n"
        "check store PCA PCA x = \n"
        "points 2\n"
        "check ping PCA PCB no\n"
        "print score\n");
    // The score traces as 1 (default weight, passed) + 0 of 3 + 0 of 0 + 2, which is 3 out of 1 +
    // 3 + 0 + 2 = 6. A check weighted 0 still prints its FAIL line.
    EXPECT_EQ(folder.out.str(),
              "PASS check store PCA PCA to = SWAf1\n"
              "FAIL check store PCA PCA to = SWAf2: 存储的值是 \"SWAf1\"，应为 \"SWAf2\"\n"
              "FAIL check store PCA PCA x = : 没有这一项（应为 \"\"）\n"
              "PASS check ping PCA PCB no\n"
              "=== print score\n3/6\n=== end\n");
}

// Everything a check could disturb: the store and its file, the consoles'
// shared ping state, captions, windows, the clock and its timers.
struct LabSnapshot {
    std::string store;
    // The store is captured twice, as the text in memory and as the bytes of its file, so a check
    // that changes only one of them is still caught.
    std::string storeFile;
    std::string caption;
    std::string status;
    std::string overview;
    std::string walkSrc;
    std::string walkDest;
    std::string pingTarget;
    std::string activeWindow;
    std::int64_t now = 0;
    // This is empty when the clock has no timer pending.
    std::optional<std::int64_t> nextDue;
    Transcripts transcripts;
    std::string hostConsole;
    // The defaulted comparison covers every field, so one difference fails the test, though the
    // failure does not say which field differed.
    bool operator==(const LabSnapshot&) const = default;
};

LabSnapshot snapshot(test::RunnerInFolder& folder) {
    LabRunner& r = folder.runner();
    MainShell& shell = r.shell();
    LabSnapshot s;
    s.store = shell.store().text();
    std::ifstream file(shell.store().path(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    s.storeFile = bytes.str();
    s.caption = shell.caption();
    s.status = shell.statusText();
    s.overview = shell.overview().text + (shell.overview().shown ? " shown" : " hidden");
    s.walkSrc = shell.consoles().lastWalk().src;
    s.walkDest = shell.consoles().lastWalk().dest;
    s.pingTarget = shell.consoles().interpreterState().pingTarget;
    s.activeWindow = r.activeWindow();
    s.now = r.clock().now();
    s.nextDue = r.clock().nextDue();
    s.transcripts = shell.consoles().transcripts();
    s.hostConsole = shell.consoles().window(ConsoleKind::Host).textBox().text();
    return s;
}

TEST(GradingDirectives, ChecksAndTheMatrixLeaveTheLabAsItWas) {
    test::RunnerInFolder folder;
    // A lab with an access list, a host console that pinged last (its VLANs
    // and the list's trace in the caption) and the overview shown.
    folder.run(
        "menu N3 labs/route3b\n"
        "wait 2000\n"
        "dblclick ROC\n"
        "line enable\n"
        "line\n"
        "line conf t\n"
        "line access-list 1 deny 10.1.1.0 0.0.0.255\n"
        "line access-list 1 permit any\n"
        "line interface s0/1\n"
        "line ip access-group 1 in\n"
        "key Ctrl+Z\n"
        "dblclick PCB\n"
        "wait 2000\n"
        "line root\n"
        "line pearl\n"
        "line ping 10.1.5.2\n"
        "menu N12\n"
        "activate host\n"
        "type ping 10.1.1");
    const LabSnapshot before = snapshot(folder);
    // The check below makes sure the setup left a walk or a caption behind; otherwise an unchanged
    // snapshot would prove little.
    ASSERT_FALSE(before.walkSrc.empty() && before.caption.empty());
    // Passing and failing pings, from hosts, a router and a switch, store checks, the matrix and
    // the score all run before the second snapshot.
    folder.run(
        "points 2\n"
        "check ping PCA PCC yes\n"
        "check ping PCA PCC no\n"
        "check ping ROA 10.1.5.2 yes\n"
        "check ping PCB SWA yes\n"
        "check ping SWA PCA yes\n"
        "check store ROC ROCs1 in = 1@deny 10.1.1.0 0.0.0.255|permit any|\n"
        "check store ROC ROCs1 out = x\n"
        "print matrix\n"
        "print score");
    EXPECT_TRUE(before == snapshot(folder));
    // The failure's reason names the list, port, direction and addresses that blocked PCA's
    // packet.
    EXPECT_NE(folder.out.str().find("FAIL check ping PCA PCC yes: ROC 的访问列表 1 在端口 ROCs1 "
                                    "的入方向（in）拒绝了从 10.1.1.2 到 10.1.5.2 的包"),
              std::string::npos)
        << folder.out.str();
}

// A press clears every router's learned routes until the next routing tick;
// a check that depends on them in between warns, one that does not stays quiet.
TEST(GradingDirectives, ChecksWarnWhileAPressKeepsTheLearnedRoutesCleared) {
    struct Case {
        const char* what;
        const char* script;
        bool warns;
    };
    const Case cases[] = {
        {"ping right after a double-click on a router",
         "menu N3 labs/route3b\nwait 2000\ndblclick ROC\ncheck ping PCA PCC yes\n", true},
        {"the learned routes compared right after a press on a host",
         "menu N3 labs/route3b\nwait 2000\ndblclick PCA\ncheck store ROA route = x\n", true},
        {"ping after the routing tick",
         "menu N3 labs/route3b\nwait 2000\ndblclick ROC\nwait 2000\ncheck ping PCA PCC yes\n",
         false},
        {"a stored value the routes do not touch",
         "menu N3 labs/route3b\nwait 2000\ndblclick ROC\ncheck store ROC hostname: = x\n", false},
        {"no press since the tick", "menu N3 labs/route3b\nwait 2000\ncheck ping PCA PCC yes\n",
         false},
        {"a lab without a router",
         "menu N3 labs/switch1\nwait 2000\ndblclick SWA\ncheck ping PCA PCB yes\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::RunnerInFolder folder;
        std::istringstream lines(c.script);
        std::vector<std::string> warnings;
        // Warnings are taken after every line, so each one carries the line that raised it.
        for (std::string line; std::getline(lines, line);) {
            folder.runner().runLine(line);
            for (auto& w : folder.runner().takeWarnings()) warnings.push_back(line + ": " + w);
        }
        if (!c.warns) {
            // The message after << is built only when the expectation fails, which happens only
            // when the list is not empty, so front() is valid there.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
            continue;
        }
        // Exactly one warning comes, from the check rather than from the press, and it tells the
        // user to "wait 2000".
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].starts_with("check ")) << warnings[0];
        EXPECT_NE(warnings[0].find("wait 2000"), std::string::npos) << warnings[0];
    }
}

TEST(GradeMode, TheStudentIsTheNameWithoutExtensionAndTrailingDigits) {
    // The name is cut at its last "." and then loses its trailing digits. So "a.b.txt" keeps
    // "a.b", "42.txt" leaves nothing, and a name that starts with "." keeps its whole text.
    EXPECT_EQ(studentOf("Li7.txt"), "Li");
    EXPECT_EQ(studentOf("Wang23.txt"), "Wang");
    EXPECT_EQ(studentOf("Zhao"), "Zhao");
    EXPECT_EQ(studentOf("a.b.txt"), "a.b");
    EXPECT_EQ(studentOf("42.txt"), "");
    EXPECT_EQ(studentOf(".hidden"), ".hidden");
}

TEST(GradeMode, CsvFieldsAreQuotedOnlyWhenNeeded) {
    // A field is quoted only when it holds a comma, a quote or a line break, and a quote inside it
    // is doubled.
    EXPECT_EQ(csvField("plain text"), "plain text");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(csvField("say \"x\""), "\"say \"\"x\"\"\"");
    EXPECT_EQ(csvField("two\nlines"), "\"two\nlines\"");
}

}  // namespace
}  // namespace pw::cli
