/*
 * Tests the console text handling and keyboard layer. MemoryTextBox counts and edits lines;
 * strokesForText and strokesForKeyName turn text or a key name into press and release strokes; and
 * the key tables pick a row for each key event. ConsolesTest drives a console like a keyboard:
 * each press goes to `pressKey` first, and the text box applies the key only when that returns
 * true. This lets a console keep a key for itself. The console tests then check per-device
 * transcripts, the host banner and what Ctrl+Break clears.
 */
#include <gtest/gtest.h>

#include "app/consoles.hpp"
#include "console/cli_console.hpp"
#include "console/key_strokes.hpp"
#include "host/host_console.hpp"
#include "platform/memory_text_box.hpp"
#include "router/router_console.hpp"
#include "rule_table_check.hpp"
#include "switch/switch_console.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

// A final newline does not count as a new line: "a\n" has one line, "a\n\n" has two, and the last
// of those is empty.
TEST(TextBoxTest, LinesCountedWithoutAFinalEmptyLine) {
    struct Case {
        const char* text;
        int count;
        const char* last;
    } cases[] = {
        {"", 0, ""},      {"a", 1, "a"},    {"a\n", 1, "a"},
        {"a\nb", 2, "b"}, {"a\n\n", 2, ""}, {"\n", 1, ""},
    };
    for (const auto& c : cases) {
        MemoryTextBox box;
        box.setText(c.text);
        EXPECT_EQ(box.lineCount(), c.count) << c.text;
        EXPECT_EQ(box.lastLine(), c.last) << c.text;
    }
    MemoryTextBox box;
    box.setText("a\nb");
    // Indexes out of range give an empty string rather than failing.
    EXPECT_EQ(box.line(-1), "");
    EXPECT_EQ(box.line(2), "");
}

TEST(TextBoxTest, AddLineAndReplaceLastLine) {
    struct Case {
        const char* text;
        const char* added;
        const char* afterAdd;
        const char* afterReplace;  // last counted line replaced by "X"
    } cases[] = {
        {"", "?", "?\n", "X"},
        {"r>x", "?", "r>x\n?", "X"},
        {"r>x\n", "?", "r>x\n?\n", "X\n"},
        {"r>x", "", "r>x\n", "X"},
        {"a\nb\n", "\nbody\n\n", "a\nb\n\nbody\n\n\n", "a\nX\n"},
    };
    for (const auto& c : cases) {
        MemoryTextBox box;
        box.setText(c.text);
        box.addLine(c.added);
        EXPECT_EQ(box.text(), c.afterAdd) << c.text;
        box.setText(c.text);
        box.setLastLine("X");
        EXPECT_EQ(box.text(), c.afterReplace) << c.text;
    }
}

TEST(TextBoxTest, MemoryBoxEditsLikeATextBox) {
    MemoryTextBox box;
    box.setText("r#");
    // Typed text comes from the event's text, so a multi-byte "é" is added whole.
    for (const char* typed : {"a", "é"}) box.applyKeyPress({0, kNoModifier, typed});
    box.applyKeyPress({vk::kP, kCtrl, "p"});  // Ctrl+letter types nothing
    EXPECT_EQ(box.text(), "r#aé");
    // Backspace removes the whole "é", not just its last byte.
    box.applyKeyPress({vk::kBackspace});
    EXPECT_EQ(box.text(), "r#a");
    box.applyKeyPress({vk::kEnter});
    EXPECT_EQ(box.text(), "r#a\n");
    // Tab adds nothing to the box.
    box.applyKeyPress({vk::kTab});
    EXPECT_EQ(box.text(), "r#a\n");
}

TEST(KeyStrokesTest, ShiftedCharactersAndChords) {
    // "?" needs Shift: Shift down, slash down with the Shift modifier and text "?", slash up, then
    // Shift up with no modifiers left.
    const auto question = strokesForText("?");
    ASSERT_TRUE(question);
    ASSERT_EQ(question->size(), 4u);
    EXPECT_TRUE((*question)[0].press);
    EXPECT_EQ((*question)[0].event.key, vk::kShift);
    EXPECT_EQ((*question)[1].event.key, vk::kSlash);
    EXPECT_TRUE((*question)[1].event.only(kShift));
    EXPECT_EQ((*question)[1].event.text, "?");
    EXPECT_FALSE((*question)[2].press);
    EXPECT_TRUE((*question)[2].event.only(kShift));
    EXPECT_EQ((*question)[3].event.key, vk::kShift);
    EXPECT_EQ((*question)[3].event.modifiers, kNoModifier);

    // The modifiers are pressed around P, making six strokes, and the stroke at index 3 carries
    // both Ctrl and Shift.
    const auto chord = strokesForKeyName("Ctrl+Shift+P");
    ASSERT_TRUE(chord);
    ASSERT_EQ(chord->size(), 6u);
    EXPECT_EQ((*chord)[3].event.key, vk::kP);
    EXPECT_EQ((*chord)[3].event.modifiers, kCtrl | kShift);
    EXPECT_FALSE(strokesForKeyName("Hyper"));
    // An unknown key name, or text holding a control character, gives no strokes at all.
    EXPECT_FALSE(strokesForText("a\x01"));

    struct Case {
        char c;
        int key;
        bool shift;
    } keys[] = {{'a', 'A', false},        {'A', 'A', true},          {'#', vk::k3, true},
                {'>', vk::kPeriod, true}, {'.', vk::kPeriod, false}, {' ', vk::kSpace, false},
                {'0', '0', false},        {')', '0', true}};
    for (const auto& k : keys) {
        // Letters map to their uppercase key code, and Shift is needed for capitals and for
        // shifted punctuation, which uses its base key ("#" is on 3, ")" is on 0).
        const auto key = physicalKeyOf(k.c);
        ASSERT_TRUE(key) << k.c;
        EXPECT_EQ(key->key, k.key) << k.c;
        EXPECT_EQ(key->shift, k.shift) << k.c;
    }
}

TEST(KeyTableTest, EveryRowCatchesItsExampleFirst) {
    const auto& rows = CliConsole::keyRows();
    test::expectEachRowCatchesItsExampleFirst(rows);
    test::expectEachRowCatchesItsExampleFirst(HostConsole::keyRows());
    // `rowFor` of each row's own example must return that row's index, so no earlier row catches
    // it.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(CliConsole::rowFor(rows[i].example), i) << rows[i].name;
    }
    const auto& hostRows = HostConsole::keyRows();
    for (std::size_t i = 0; i < hostRows.size(); ++i) {
        EXPECT_EQ(HostConsole::rowFor(hostRows[i].example), i) << hostRows[i].name;
    }
    // The modifier set must be exactly Ctrl for Ctrl+P to recall; Up recalls with any.
    EXPECT_EQ(rows[CliConsole::rowFor({vk::kP, kCtrl | kShift})].name, "any other key");
    EXPECT_EQ(rows[CliConsole::rowFor({vk::kUp, kCtrl | kShift})].name, "Up, Ctrl+P");
    // A period matches no special row and falls to the catch-all.
    EXPECT_EQ(rows[CliConsole::rowFor({vk::kPeriod})].name, "any other key");
}

TEST(KeyTableTest, CharactersAfterThePrompt) {
    struct Case {
        const char* line;
        // A line holding both ">" and "#" gives -1. A line with neither counts all its characters.
        int fl;
    } cases[] = {{"router#", 0}, {"router#abc", 3}, {"router>", 0},
                 {"abc", 3},     {"", 0},           {"a>b#c", -1}};
    for (const auto& c : cases) EXPECT_EQ(charactersAfterPrompt(c.line), c.fl) << c.line;
}

class ConsolesTest : public ::testing::Test {
  protected:
    Consoles& consoles() { return fixture.shell->consoles(); }
    void press(ConsoleWindow& console, const std::string& name) {
        // Keep the strokes alive for the loop: a range over *temporary would dangle.
        strike(console, *strokesForKeyName(name));
    }
    void type(ConsoleWindow& console, const std::string& text) {
        strike(console, *strokesForText(text));
    }
    void strike(ConsoleWindow& console, const std::vector<KeyStroke>& strokes) {
        for (const auto& s : strokes) {
            if (s.press) {
                // `pressKey` decides whether the key also edits the box. Keys it returns false for
                // change no text.
                if (console.pressKey(s.event))
                    console.memoryTextBox().applyKeyPress(s.event);
            } else {
                console.releaseKey(s.event);
            }
        }
    }
    test::ShellFixture fixture;
};

TEST_F(ConsolesTest, SwitchBreakClearsHostnameAndEnablePasswords) {
    fixture.gestures().add(DeviceKind::Switch);
    fixture.store().write("SWA", "hostname:", "S1");
    fixture.store().write("SWA", "s-password:", "a");
    fixture.store().write("SWA", "password:", "b");
    fixture.store().write("SWA", "vty-passwd", "c");
    fixture.shell->doubleClickDevice("SWA");
    EXPECT_EQ(consoles().selection().currentHostname, "S1");
    // Ctrl+Break on the switch deletes the hostname and both enable passwords but keeps
    // "vty-passwd". The screen is replaced by the notice and the default prompt.
    press(consoles().switchConsole(), "Ctrl+Break");
    EXPECT_EQ(consoles().switchConsole().textBox().text(), "the password is cleared !\n\nswitch>");
    EXPECT_EQ(consoles().selection().currentHostname, "switch");
    for (const char* key : {"hostname:", "s-password:", "password:"})
        EXPECT_FALSE(fixture.store().has("SWA", key));
    EXPECT_EQ(fixture.store().read("SWA", "vty-passwd"), "c");
}

TEST_F(ConsolesTest, TranscriptIsTheTextAtTheLastCommand) {
    // The Transcript is marked after a command and taken later: what is typed
    // after the command, and a screen replaced without a command, stay out of it.
    fixture.gestures().add(DeviceKind::Router);
    fixture.gestures().add(DeviceKind::Router);
    fixture.shell->doubleClickDevice("ROA");
    RouterConsole& router = consoles().router();
    test::typeLine(router, fixture.clock, "en", 20);
    const std::string afterCommand = router.textBox().text();
    type(router, "conf");
    // Leaving ROA stores its transcript as it stood after "en". The "conf" typed afterwards is not
    // part of it.
    fixture.shell->doubleClickDevice("ROB");
    EXPECT_EQ(consoles().transcripts()["ROA"], afterCommand);
    fixture.shell->doubleClickDevice("ROA");
    EXPECT_EQ(router.textBox().text(), afterCommand);
    press(router, "Ctrl+Break");
    // Ctrl+Break replaces the screen with the rommon prompt without running a command, so the
    // transcript is not updated.
    EXPECT_EQ(router.textBox().text(), "rommon>");
    fixture.shell->doubleClickDevice("ROB");
    fixture.shell->doubleClickDevice("ROA");
    EXPECT_EQ(router.textBox().text(), afterCommand);
}

TEST_F(ConsolesTest, OpeningDevicesSwapsTranscriptsAndTheHostBanner) {
    // A transcript set before opening is what the router console shows.
    fixture.shell->consoles().transcripts()["ROB"] = "R2#";
    fixture.shell->doubleClickDevice("ROB");
    EXPECT_EQ(consoles().router().textBox().text(), "R2#");
    EXPECT_EQ(consoles().selection().currentRouter, "ROB");
    EXPECT_TRUE(consoles().selection().routerConsoleActive);
    fixture.shell->doubleClickDevice("PCC");
    // A host opens the host console with its login banner, and this turns the router console off
    // in the selection.
    EXPECT_EQ(consoles().host().textBox().text(),
              "Red Hat Linux release 7.3 (Valhalla)\nKernel 2.4.18-3 on an i686\n\nPCC login: ");
    EXPECT_FALSE(consoles().selection().routerConsoleActive);
    EXPECT_EQ(consoles().host().promptChar(), " ");
    EXPECT_EQ(consoles().host().caption(), "PCC is working");
}

}  // namespace
}  // namespace pw
