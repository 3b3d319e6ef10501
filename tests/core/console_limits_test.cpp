// What a console holds stays bounded whatever is typed, pasted or run in it:
// the line being typed stops at kLongestConsoleLine, the text drops its oldest
// lines past kMostConsoleLines or kLargestConsoleText, and recall and the
// Transcripts stay right across the cut.

#include <gtest/gtest.h>

#include "app/consoles.hpp"
#include "console/console_limits.hpp"
#include "console/key_strokes.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

struct ConsoleCase {
    DeviceKind device;
    const char* id;
    ConsoleKind console;
};
constexpr ConsoleCase kConsoles[] = {
    {DeviceKind::Router, "ROA", ConsoleKind::Router},
    {DeviceKind::Switch, "SWA", ConsoleKind::Switch},
    {DeviceKind::Host, "PCA", ConsoleKind::Host},
};

// A shell with one device of the case's kind, its console open.
struct OpenConsole {
    explicit OpenConsole(const ConsoleCase& c) : kind(c.console) {
        fixture.gestures().add(c.device);
        fixture.shell->doubleClickDevice(c.id);
    }
    ConsoleWindow& console() { return fixture.shell->consoles().window(kind); }
    TextBox& box() { return console().textBox(); }

    void strike(const std::vector<KeyStroke>& strokes) {
        for (const auto& s : strokes) {
            if (!s.press)
                console().releaseKey(s.event);
            else if (console().pressKey(s.event))
                console().memoryTextBox().applyKeyPress(s.event);
        }
        fixture.clock.advanceBy(200);  // the execution and help timers
    }
    void type(const std::string& text) { strike(*strokesForText(text)); }
    void press(const std::string& key) { strike(*strokesForKeyName(key)); }
    bool noticeShown() { return console().caption().starts_with(kLineFullNotice); }
    // Fills the line being typed, and a further key makes the caption say so.
    void fillTheLine() {
        box().write(std::string(kLongestConsoleLine - box().typingLineSize(), 'a'));
        type("b");
    }

    test::ShellFixture fixture;
    ConsoleKind kind;
};

TEST(ConsoleLineLimit, KeysPastTheLongestLineAreRefusedWholeAndTheCaptionSaysSo) {
    for (const auto& c : kConsoles) {
        SCOPED_TRACE(c.id);
        OpenConsole open(c);
        TextBox& box = open.box();
        // A 100,000-character line still takes keys.
        box.write(std::string(100000 - box.typingLineSize(), 'a'));
        open.type("b");
        EXPECT_EQ(box.typingLineSize(), 100001u);
        EXPECT_FALSE(open.noticeShown());

        box.write(std::string(kLongestConsoleLine - box.typingLineSize() - 2, 'a'));
        const std::string before = box.text();
        // Two keys fit; the rest, "?" included, neither type nor reach the console.
        open.type("xyz?");
        EXPECT_EQ(box.typingLineSize(), kLongestConsoleLine);
        EXPECT_EQ(box.text(), before + "xy");
        EXPECT_TRUE(open.noticeShown()) << open.console().caption();

        // A character of two bytes does not fit into the one byte Backspace frees.
        open.press("Backspace");
        EXPECT_FALSE(open.noticeShown());
        open.type("é");
        EXPECT_EQ(box.text(), before + "x");
        EXPECT_TRUE(open.noticeShown());

        // Enter still runs the line, and the next line takes keys again.
        open.press("Enter");
        open.type("e");
        EXPECT_FALSE(open.noticeShown());
        EXPECT_EQ(box.typingLineSize() > 0, true);
        EXPECT_LT(box.typingLineSize(), 1000u);
    }
}

TEST(ConsoleLineLimit, OpeningAnotherDeviceTakesTheNoticeAway) {
    const std::pair<const ConsoleCase*, const char*> devices[] = {
        {&kConsoles[0], "ROB"}, {&kConsoles[1], "SWB"}, {&kConsoles[2], "PCB"}};
    for (const auto& [c, other] : devices) {
        SCOPED_TRACE(c->id);
        OpenConsole open(*c);
        open.fixture.gestures().add(c->device);
        open.fillTheLine();
        ASSERT_TRUE(open.noticeShown());

        open.fixture.shell->doubleClickDevice(other);
        EXPECT_FALSE(open.noticeShown()) << open.console().caption();
        EXPECT_NE(open.console().caption().find(other), std::string::npos);
    }
}

TEST(ConsoleLineLimit, TheBreakKeysNewScreenTakesTheNoticeAway) {
    OpenConsole open(kConsoles[0]);
    open.fillTheLine();
    ASSERT_TRUE(open.noticeShown());
    open.press("Ctrl+Break");
    EXPECT_EQ(open.box().text(), "rommon>");
    EXPECT_FALSE(open.noticeShown()) << open.console().caption();
}

TEST(ConsoleLineLimit, PastedTextKeepsEveryLineWithinTheLimit) {
    const std::size_t full = kLongestConsoleLine;
    struct Case {
        std::size_t typed;  // bytes on the line being typed
        std::string pasted;
        std::string admitted;
        bool notice;
    } cases[] = {
        {0, "show ip route\nshow run", "show ip route\nshow run", false},
        {full - 3, "abcd", "abc", true},
        {full - 2, "éé", "é", true},  // a character is never split
        {full, "ab\ncd", "\ncd", true},
        {0, std::string(full + 1, 'a') + "\nx", std::string(full, 'a') + "\nx", true},
    };
    for (const auto& c : cases) {
        OpenConsole open(kConsoles[0]);
        open.box().setText(std::string(c.typed, 'a'));
        EXPECT_EQ(open.console().admitPasted(c.pasted), c.admitted) << c.pasted.substr(0, 20);
        EXPECT_EQ(open.noticeShown(), c.notice) << c.pasted.substr(0, 20);
    }
}

// A console's text of `lines` lines of earlier output, the prompt after them.
std::string screenOf(int lines, const std::string& prompt) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "earlier output " + std::to_string(i) + "\n";
    return text + prompt;
}

TEST(ConsoleTextLimit, ManyCommandsKeepTheTextBoundedAndRecallWorks) {
    const char* commands[] = {"enable", "enable", "root"};
    for (std::size_t k = 0; k < std::size(kConsoles); ++k) {
        const auto& c = kConsoles[k];
        SCOPED_TRACE(c.id);
        OpenConsole open(c);
        TextBox& box = open.box();
        std::string commandLine;
        for (int round = 0; round < 5; ++round) {
            // Output piles up between the commands, as a long lesson's would.
            box.setText(box.text() + "\n" + screenOf(kMostConsoleLines / 3, box.lastLine()));
            commandLine = box.lastLine() + commands[k];
            open.type(commands[k]);
            open.press("Enter");
            EXPECT_LE(box.lineCount(), kMostConsoleLines);
        }
        EXPECT_GT(box.lineCount(), kMostConsoleLines / 3);
        // The Transcript is the text as the window shows it after the cut.
        EXPECT_EQ(open.fixture.shell->consoles().transcripts()[c.id], box.text());
        // Recall counts back from the line of the last command, as the cut left it.
        const int lineCount = open.fixture.shell->consoles().editor().lineCount;
        EXPECT_EQ(box.line(lineCount - 1), commandLine);
        open.press("Up");
        EXPECT_EQ(box.lastLine(), commandLine);
    }
}

TEST(ConsoleTextLimit, ATextOfFewLongLinesIsBoundedToo) {
    OpenConsole open(kConsoles[0]);
    TextBox& box = open.box();
    const std::string longLine(100000, 'o');
    std::string text;
    while (text.size() <= kLargestConsoleText) text += longLine + "\n";
    box.setText(text + box.lastLine());
    open.press("Enter");
    EXPECT_LE(box.textSize(), kLargestConsoleText / 2 + longLine.size());
    EXPECT_GT(box.textSize(), kLargestConsoleText / 4);
}

}  // namespace
}  // namespace pw
