// The in-memory text box keeps its index of lines through every edit: each
// step's lines must be those of the text split afresh at its line breaks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/memory_text_box.hpp"

namespace pw {
namespace {

// The counted lines of `text` split afresh: a final empty line is not counted.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Only a non-empty tail after the last break is a line: "a\nb\n" breaks at 1 and 3, giving "a"
    // and "b", then start is 4, the size, so nothing is added; "\n\n" gives two empty lines.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

void expectLinesMatchText(const MemoryTextBox& box, const std::string& step) {
    const std::vector<std::string> expected = linesOf(box.text());
    // An ASSERT, so a wrong count stops the check before expected is indexed past its end.
    ASSERT_EQ(box.lineCount(), static_cast<int>(expected.size())) << step;
    for (int i = 0; i < box.lineCount(); ++i)
        EXPECT_EQ(box.line(i), expected[static_cast<std::size_t>(i)]) << step << ", line " << i;
    EXPECT_EQ(box.lastLine(), expected.empty() ? "" : expected.back()) << step;
    // Indices below zero or at lineCount must read as empty lines.
    EXPECT_EQ(box.line(-1), "") << step;
    EXPECT_EQ(box.line(box.lineCount()), "") << step;
    // An empty text counts as ending with a line break.
    EXPECT_EQ(box.endsWithLineBreak(), box.text().empty() || box.text().back() == '\n') << step;
}

TEST(MemoryTextBox, LinesFollowEveryEdit) {
    MemoryTextBox box;
    struct Step {
        const char* name;
        std::function<void()> edit;
        const char* text;
    };
    const Step steps[] = {
        {"empty", [] {}, ""},
        {"write", [&] { box.write("router>"); }, "router>"},
        {"typed",
         [&] {
             // One press whose event carries "en" must add both letters.
             box.applyKeyPress(KeyEvent{'E', kShift, "en"});
         },
         "router>en"},
        {"Enter", [&] { box.applyKeyPress(KeyEvent{vk::kEnter}); }, "router>en\n"},
        {"reply", [&] { box.write("password:"); }, "router>en\npassword:"},
        {"addLine after text", [&] { box.addLine("a"); }, "router>en\npassword:\na"},
        {"Backspace", [&] { box.applyKeyPress(KeyEvent{vk::kBackspace}); },
         "router>en\npassword:\n"},
        {"Backspace over a line break", [&] { box.applyKeyPress(KeyEvent{vk::kBackspace}); },
         "router>en\npassword:"},
        {"Backspace of a two-byte character",
         [&] {
             // One Backspace must take both bytes of the two-byte character, leaving the text as
             // before the write.
             box.write("\xc3\xa9");
             box.applyKeyPress(KeyEvent{vk::kBackspace});
         },
         "router>en\npassword:"},
        {"addLine of several lines", [&] { box.addLine("b\nc"); }, "router>en\npassword:\nb\nc"},
        {"setLastLine", [&] { box.setLastLine("router#"); }, "router>en\npassword:\nb\nrouter#"},
        {"addLine after a line break",
         [&] {
             // Unlike "addLine after text", the text already ends in a break here, and the
             // expected result ends in one too.
             box.write("\n");
             box.addLine("x");
         },
         "router>en\npassword:\nb\nrouter#\nx\n"},
        {"setLastLine keeps the final line break", [&] { box.setLastLine("y\nz"); },
         "router>en\npassword:\nb\nrouter#\ny\nz\n"},
        {"setText from its own line", [&] { box.setText(box.line(3)); }, "router#"},
        {"setText empty", [&] { box.setText(""); }, ""},
        {"setLastLine of nothing", [&] { box.setLastLine("router>"); }, "router>"},
        {"only line breaks", [&] { box.setText("\n\n"); }, "\n\n"},
        {"setLastLine of an empty line", [&] { box.setLastLine("s"); }, "\ns\n"},
    };
    // Every step edits the same box, so each expected text depends on all steps before it.
    for (const auto& step : steps) {
        step.edit();
        EXPECT_EQ(box.text(), step.text) << step.name;
        expectLinesMatchText(box, step.name);
    }
}

}  // namespace
}  // namespace pw
