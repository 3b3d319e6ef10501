// The instruction windows and their texts: the menu items show the windows,
// closing one redraws the canvas, the texts carry their headings in order, and
// every command that an exercise's lab-script walk-through types stands in that
// exercise's text (and every command the command list's scripts type stands in
// the list), so the texts and the program cannot drift apart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "templates/instruction_texts.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

// Splits on '\n' into lines without their newlines; a final newline adds no empty line, and an
// empty text gives no lines. When find returns npos, end - start wraps to a huge count that substr
// clamps to the rest, so "a\nb" and "a\nb\n" both give {"a", "b"}.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// The exercise titles, in the order the text shows them (nine and ten twice).
const std::vector<std::string> kTitles = {
    "实验一：",
    "实验二：计算机与交换机IP地址设置",
    "实验三 交换机VLAN实验",
    "实验四：路由器的升级 ",
    "实验五  路由器接口ip设置",
    "实验六 路由器接口的secondary ip",
    "实验七 使用路由器子接口路由情况",
    "实验八 静态路由实验",
    "实验九 三个路由器的静态路由",
    "实验九 三个路由器动态路由实验",
    "实验十 交换机和路由器组合",
    "实验十 基本访问控制列表",
    "实验十一 扩展访问控制列表",
    "实验十二 综合实验",
};

// Section i (from 1) is the text from the i-th title line to the next one.
std::vector<std::string> exerciseSections() {
    // A title opens a section only if it is the next one expected. So the repeated titles nine and
    // ten each open their own section in turn, lines before the first title belong to none, and a
    // title met out of order stays inside the current section. If one title is absent, no later
    // title can match, and the count stops short.
    std::vector<std::string> sections;
    for (const auto& line : linesOf(templates::exercisesText())) {
        if (sections.size() < kTitles.size() && line == kTitles[sections.size()])
            sections.emplace_back();
        if (!sections.empty())
            sections.back() += line + "\n";
    }
    return sections;
}

// The notes before the first exercise (the hosts' login among them), which hold for all.
std::string exercisePreamble() {
    const std::string_view text = templates::exercisesText();
    // Everything before the first title line; if that line is absent, find gives npos and substr
    // returns the whole text.
    return std::string(text.substr(0, text.find(kTitles.front() + "\n")));
}

TEST(InstructionTexts, TheExercisesFollowTheirTitlesInOrder) {
    const auto sections = exerciseSections();
    // gtest streams the message only when the assertion fails. Then sections.size() is below
    // kTitles.size(), since exerciseSections never opens more sections than there are titles, so
    // the index names the first title not found.
    ASSERT_EQ(sections.size(), kTitles.size()) << "missing title: " << kTitles[sections.size()];
    // Each exercise names its lab files and gives numbered steps.
    const std::map<std::size_t, std::vector<std::string>> labFiles = {
        {2, {"switch1"}},
        {3, {"switch2", "Switch3"}},
        {4, {"router1a", "router1b", "router1c"}},
        {5, {"router1d"}},
        {6, {"router1e"}},
        {7, {"router1e"}},
        {8, {"router2", "router3"}},
        {9, {"router3"}},
        {10, {"router3"}},
        {11, {"router3a"}},
        {12, {"route3b"}},
        {13, {"router4"}},
    };
    // Section numbers in labFiles count from 1 while i counts from 0, hence i + 1. Exercise one
    // has no entry and gets only the two general checks.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(kTitles[i]);
        EXPECT_NE(sections[i].find("实验文件："), std::string::npos);
        // Step one must begin a line, so a "1. " inside a sentence does not count.
        EXPECT_NE(sections[i].find("\n1. "), std::string::npos);
        if (const auto files = labFiles.find(i + 1); files != labFiles.end()) {
            // Each name must be followed directly by the full stop, so a name that is only the
            // prefix of a longer file name in the text would not satisfy the check.
            for (const auto& name : files->second)
                EXPECT_NE(sections[i].find("实验文件：" + name + "。"), std::string::npos) << name;
        }
    }
}

TEST(InstructionTexts, TheCommandListRunsThroughItsPartsInOrder) {
    const std::string text(templates::commandListText());
    const std::vector<std::string> marks = {"login: root",
                                            "shutdown -h now",
                                            "init 0",
                                            "logout",
                                            "ifconfig eth0 ",
                                            "route add default gw",
                                            "route del default gw",
                                            "ping ",
                                            "telnet ",
                                            "^^^^^^^^^^",
                                            "switch:",
                                            "rommon>",
                                            "hostname>",
                                            "hostname#",
                                            "hostname(config)#",
                                            "hostname(config-if)#",
                                            "enable secret",
                                            "vlan database",
                                            "interface vlan 1",
                                            "ip default-gateway",
                                            "show vlan",
                                            "^^^^^^^^^^",
                                            "show running-config",
                                            "enable secret",
                                            "clock rate 64000",
                                            "secondary",
                                            "encapsulation isl",
                                            "config-register",
                                            "copy running-config startup-config",
                                            "copy tftp flash:",
                                            "confreg",
                                            "reset",
                                            "copy xmodem:",
                                            "ip_address=",
                                            "ip_subnet_mask=",
                                            "tftp_server=",
                                            "tftp_file=",
                                            "tftpdnld",
                                            "dir flash:",
                                            "boot",
                                            "ip route ",
                                            "router rip",
                                            "network ",
                                            "frame-relay",
                                            "access-list 1 ",
                                            "access-list 101 ",
                                            "no access-list 102",
                                            "^^^^^^^^^^"};
    // Each mark is searched from just past the end of the previous match. So the marks must appear
    // in this order, and a mark listed more than once, like the ^^^^^^^^^^ separator three times
    // or enable secret twice, must occur that many times.
    std::size_t at = 0;
    for (const auto& mark : marks) {
        const auto found = text.find(mark, at);
        // The message gives the position the search started from, which locates where in the text
        // the order broke.
        ASSERT_NE(found, std::string::npos) << "after position " << at << ": " << mark;
        at = found + mark.size();
    }
}

TEST(InstructionTexts, TheUsageNotesStartWithTheirHeadingAndEndWithTheStore) {
    const auto lines = linesOf(templates::usageText());
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines.front(), "使用说明：");
    EXPECT_NE(lines.back().find("sim.ini"), std::string::npos);
}

TEST(InstructionTexts, EveryTextIsWholeLines) {
    // Each text is taken as a string_view; the emptiness assertion comes first because back() on
    // an empty view would be undefined.
    for (auto text :
         {templates::commandListText(), templates::exercisesText(), templates::usageText()}) {
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find('\r'), std::string_view::npos);
        EXPECT_EQ(text.find('\t'), std::string_view::npos);
    }
}

// Records the view callbacks the shell makes: how many repaints and link drawings, and the name of
// each text window reported as changed, in order.
class RedrawSpy : public ShellView {
  public:
    void repaintRequested() override { ++repaints; }
    void linksDrawn() override { ++drawings; }
    void textWindowChanged(const TextWindow& window) override { changed.push_back(window.name); }
    int repaints = 0;
    int drawings = 0;
    std::vector<std::string> changed;
};

TEST(InstructionWindows, MenuItemsShowTheirWindowsAndClosingRedrawsTheCanvas) {
    test::ShellFixture f;
    f.clock.advanceBy(100);
    RedrawSpy spy;
    f.shell->setView(&spy);
    const struct {
        MenuItem item;
        InstructionWindow which;
        std::string name;
        std::string caption;
        std::string_view text;
    } cases[] = {
        {MenuItem::Commands, InstructionWindow::Commands, "commands", "Form21",
         templates::commandListText()},
        {MenuItem::Exercises, InstructionWindow::Exercises, "exercises", "Form22",
         templates::exercisesText()},
        {MenuItem::UsageNotes, InstructionWindow::Usage, "usage", "Help", templates::usageText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference is taken once and read again after each call, so the checks see the window
        // object the shell keeps for this kind.
        const TextWindow& window = f.shell->instructions(c.which);
        EXPECT_FALSE(window.shown);
        f.shell->choose(c.item);
        EXPECT_TRUE(window.shown);
        EXPECT_EQ(window.caption, c.caption);
        EXPECT_EQ(window.text, c.text);
        EXPECT_EQ(spy.changed.back(), c.name);
        // Showing only reports the window change; the repaint comes with closing.
        EXPECT_EQ(spy.repaints, 0) << "showing does not redraw";

        f.shell->closeInstructions(c.which);
        EXPECT_FALSE(window.shown);
        EXPECT_EQ(window.text, c.text) << "closing keeps the text";
        EXPECT_EQ(spy.repaints, 1);
        EXPECT_EQ(spy.drawings, 0);
        // The link drawing is deferred on the fixture's clock: none right after the close, one
        // once 50 ms have passed.
        f.clock.advanceBy(50);
        EXPECT_EQ(spy.drawings, 1) << "the Links are drawn 50 ms after the close";
        // Reset so the next case's exact counts start from zero.
        spy.repaints = spy.drawings = 0;
    }
    // spy is declared after f and so is destroyed before it; detaching keeps the shell from
    // holding a pointer to a view that is gone.
    f.shell->setView(nullptr);
}

// The typed lines and keys of a lab script, and the lab files it loads.
struct WalkThrough {
    // Both kinds in script order, because the exercise check compares every one against a single
    // section.
    std::vector<std::string> typed;  // lines and keys
    std::vector<std::string> lines;
    std::vector<std::string> keys;
    // Lab file names taken from "menu N3 labs/" lines.
    std::vector<std::string> labs;
};

WalkThrough walkThroughOf(const std::filesystem::path& script) {
    WalkThrough w;
    // A script that cannot be opened gives no lines and so an empty WalkThrough.
    std::ifstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        // Both prefixes are five characters, so substr(5) leaves the typed text, and a bare prefix
        // with nothing after it is skipped rather than recorded as empty. For example "type show
        // vlan" gives "show vlan".
        if ((line.starts_with("line ") || line.starts_with("type ")) && line.size() > 5) {
            w.lines.push_back(line.substr(5));
            w.typed.push_back(w.lines.back());
        } else if (line.starts_with("key ")) {
            w.keys.push_back(line.substr(4));
            w.typed.push_back(w.keys.back());
        } else if (line.starts_with("menu N3 labs/")) {
            // The prefix is 13 characters, so "menu N3 labs/router3" gives "router3"; any other
            // line is ignored.
            w.labs.push_back(line.substr(13));
        }
    }
    return w;
}

// The walk-through of exercise N is tests/lab/exerciseNN_*.lab.
TEST(InstructionTexts, EveryCommandOfTheWalkThroughsStandsInItsExercise) {
    const auto sections = exerciseSections();
    ASSERT_EQ(sections.size(), kTitles.size());
    // regex_match must cover the whole file name and takes exactly two digits, so
    // exercise03_vlan.lab maps to exercise 3 and sections[2].
    const std::regex name(R"(exercise(\d\d)_.*\.lab)");
    std::set<std::size_t> covered;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(PATHWICK_SOURCE_DIR) / "tests/lab")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, m, name))
            continue;
        const std::size_t number = std::stoul(m[1]);
        // A name like exercise00 would index before the first section, so it fails here.
        ASSERT_GE(number, 1u);
        ASSERT_LE(number, sections.size()) << file;
        covered.insert(number);
        // The preamble is prepended because commands from the shared notes, like the hosts' login,
        // may be typed in any exercise's walk-through.
        const std::string section = exercisePreamble() + sections[number - 1];
        const WalkThrough w = walkThroughOf(entry.path());
        for (const auto& typed : w.typed)
            EXPECT_NE(section.find(typed), std::string::npos) << file << " types '" << typed << "'";
        for (const auto& lab : w.labs)
            EXPECT_NE(section.find("实验文件：" + lab), std::string::npos)
                << file << " loads " << lab;
    }
    // Keeps the test from passing when no script was found, such as with a wrong source directory.
    EXPECT_FALSE(covered.empty());
}

// The command list's lab scripts (tests/lab/commands_*.lab) type its commands;
// the keys they press are those of the usage notes.
TEST(InstructionTexts, EveryCommandTheListScriptsTypeStandsInTheList) {
    const std::string list(templates::commandListText());
    const std::string usage(templates::usageText());
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(PATHWICK_SOURCE_DIR) / "tests/lab")) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("commands_") || !file.ends_with(".lab"))
            continue;
        ++scripts;
        const WalkThrough w = walkThroughOf(entry.path());
        // Only typed lines are checked against the list; pressed keys are checked against the
        // usage notes.
        for (const auto& typed : w.lines)
            EXPECT_NE(list.find(typed), std::string::npos) << file << " types '" << typed << "'";
        for (const auto& key : w.keys)
            EXPECT_NE(usage.find(key), std::string::npos) << file << " presses " << key;
    }
    // As above, an empty match set must not pass.
    EXPECT_GT(scripts, 0);
}

}  // namespace
}  // namespace pw
