// The desktop console and the runner's in-memory console give the same text
// and caption for the same keys; Ctrl+Break arrives in any of its X11 forms.

#include <QClipboard>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/consoles.hpp"
#include "app/main_shell.hpp"
#include "console/console_limits.hpp"
#include "console/console_window.hpp"
#include "console/key_strokes.hpp"
#include "console_text_edit.hpp"
#include "console_windows.hpp"
#include "platform/virtual_clock.hpp"
#include "qt_text.hpp"
#include "router/router_console.hpp"

namespace {

// Answers every dialog without showing one: messages are dropped, confirmations always accepted,
// and file and text prompts come back empty as if cancelled, so a shell can run with no one at the
// screen.
class QuietDialogs : public pw::Dialogs {
  public:
    void message(const std::string&) override {}
    bool confirm(const std::string&) override { return true; }
    std::optional<std::string> openFileName() override { return std::nullopt; }
    std::optional<std::string> saveFileName() override { return std::nullopt; }
    std::optional<std::string> inputText(const std::string&, const std::string&,
                                         const std::string&) override {
        return std::nullopt;
    }
};

// A started shell on a virtual clock in a folder of its own.
struct Lab {
    QTemporaryDir folder;
    pw::LocalFileSystem files;
    pw::VirtualClock clock;
    QuietDialogs dialogs;
    // Declared last, so it is destroyed first, before the folder, files, clock and dialogs it was
    // built from.
    std::unique_ptr<pw::MainShell> shell;

    Lab() {
        shell = std::make_unique<pw::MainShell>(pw::Platform{files, clock, dialogs},
                                                folder.path().toStdString());
        shell->start();
    }
    // Fires clock events one by one only while the consoles still run key timers, and stops early
    // once fireNext reports false; timers of other kinds are left pending.
    void settle() {
        while (shell->consoles().keyTimersRunning() && clock.fireNext()) {
        }
    }
};

// What the runner does with a key: the in-memory text box edits on the press.
void runnerKeys(Lab& lab, pw::ConsoleWindow& console, const std::vector<pw::KeyStroke>& strokes) {
    // A press reaches the in-memory box only when the console accepts it with pressKey returning
    // true; releases go to the console alone. The clock settles once, after the whole run of
    // strokes.
    for (const auto& s : strokes) {
        if (s.press) {
            if (console.pressKey(s.event))
                console.memoryTextBox().applyKeyPress(s.event);
        } else {
            console.releaseKey(s.event);
        }
    }
    lab.settle();
}

// The router console of ROA twice over: in a desktop window and in the runner's
// in-memory box, the desktop one active as a click would make it.
struct TwinRouters {
    Lab desktop;
    Lab runner;
    // Declared before the three references below, so it is already built when the constructor
    // binds edit to its router window.
    pw::gui::ConsoleWindows windows{*desktop.shell, nullptr};
    pw::ConsoleWindow& desktopConsole;
    pw::ConsoleWindow& runnerConsole;
    pw::gui::ConsoleTextEdit& edit;

    TwinRouters()
        : desktopConsole(desktop.shell->consoles().router()),
          runnerConsole(runner.shell->consoles().router()),
          edit(windows.window(pw::ConsoleKind::Router).textEdit()) {
        // Both shells open the same router's console, so each step below starts the two sides from
        // the same text.
        desktop.shell->doubleClickDevice("ROA");
        runner.shell->doubleClickDevice("ROA");
        // The desktop window may not become active under the offscreen platform.
        desktop.shell->consoles().activated(pw::ConsoleKind::Router);
    }
};

// Letter keys in Qt take the upper-case code, so 'c' becomes Qt::Key_A plus 2; any other character
// is cast directly, so '?' gives the code of Qt::Key_Question.
Qt::Key qtKeyOf(char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
    return static_cast<Qt::Key>(c);
}

// What a keyboard sends the desktop text box for one character.
void desktopType(QWidget* edit, const std::string& text) {
    for (char c : text) {
        const auto physical = pw::physicalKeyOf(c);
        // QVERIFY returns from this function on failure, so a character with no physical key stops
        // the typing there.
        QVERIFY(physical);
        const Qt::KeyboardModifiers mods = physical->shift ? Qt::ShiftModifier : Qt::NoModifier;
        // Shift is sent as its own key around the character, its press without a modifier and its
        // release with ShiftModifier still held.
        if (physical->shift)
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_Shift, QString(), Qt::NoModifier);
        const Qt::Key key = c == ' ' ? Qt::Key_Space : qtKeyOf(c);
        QTest::sendKeyEvent(QTest::Press, edit, key, QString(QChar(c)), mods);
        QTest::sendKeyEvent(QTest::Release, edit, key, QString(QChar(c)), mods);
        if (physical->shift)
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_Shift, QString(), Qt::ShiftModifier);
    }
}

// Only Control is sent as a separate key; any other modifier in mods rides on the main key's
// events alone.
void desktopKey(QWidget* edit, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (mods & Qt::ControlModifier)
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_Control, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Press, edit, key, QString(), mods);
    QTest::sendKeyEvent(QTest::Release, edit, key, QString(), mods);
    if (mods & Qt::ControlModifier) {
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_Control, QString(), Qt::ControlModifier);
    }
}

}  // namespace

class ConsoleWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void sameKeysGiveTheSameText();
    void ctrlBreakInEveryForm_data();
    void ctrlBreakInEveryForm();
    void keyMapping();
    void aFullLineRefusesKeysAndPastedTextAsTheRunnerDoes();
};

void ConsoleWindowTest::sameKeysGiveTheSameText() {
    TwinRouters twins;
    // A structured binding over the twins' six members, in their declared order.
    auto& [desktop, runner, windows, desktopConsole, runnerConsole, edit] = twins;

    // A step types text when it is non-null, then sends one key; keyName finds the runner's
    // strokes while key and mods make the desktop events, so the two must name the same key.
    struct Step {
        const char* text;  // typed, or nullptr for the key below
        const char* keyName;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Step steps[] = {
        {"enable", "Enter", Qt::Key_Return, Qt::NoModifier},
        {"", "Enter", Qt::Key_Return, Qt::NoModifier},
        {"conf t", "Enter", Qt::Key_Return, Qt::NoModifier},
        {"hostname R1", "Enter", Qt::Key_Return, Qt::NoModifier},
        {"exit", "Enter", Qt::Key_Return, Qt::NoModifier},
        {nullptr, "Up", Qt::Key_Up, Qt::NoModifier},
        {nullptr, "Down", Qt::Key_Down, Qt::NoModifier},
        {nullptr, "F3", Qt::Key_F3, Qt::NoModifier},
        {"con", "Tab", Qt::Key_Tab, Qt::NoModifier},
        {" t?", "Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {nullptr, "Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Interface F0/0", "Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {nullptr, "Ctrl+P", Qt::Key_P, Qt::ControlModifier},
        {nullptr, "F2", Qt::Key_F2, Qt::NoModifier},
        {nullptr, "Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"show ?", "Ctrl+Break", Qt::Key_Cancel, Qt::ControlModifier},
        {"?", "Enter", Qt::Key_Return, Qt::NoModifier},
    };
    // The desktop settles before the runner's keys go in, and text and caption are compared after
    // every step, so the first step that differs is the one that fails.
    for (const auto& step : steps) {
        if (step.text != nullptr) {
            desktopType(&edit, step.text);
            desktop.settle();
            runnerKeys(runner, runnerConsole, *pw::strokesForText(step.text));
        }
        desktopKey(&edit, step.key, step.mods);
        desktop.settle();
        runnerKeys(runner, runnerConsole, *pw::strokesForKeyName(step.keyName));
        QCOMPARE(edit.text(), runnerConsole.textBox().text());
        QCOMPARE(desktop.shell->consoles().router().caption(), runnerConsole.caption());
    }
    // The Ctrl+Break step leaves the router at the rommon> prompt, so the closing ? lists rommon's
    // commands; the trailing blanks in some rows are part of the expected text.
    QCOMPARE(edit.toPlainText(),
             QStringLiteral("rommon>?\n\nconfreg\ncopy xmodem:<sname> flash:<dname>\nreset\n"
                            "ip_address=\nip_subnet_mask=\ntftp_server=\ntftp_file=\n"
                            "tftpdnld                                \n"
                            "dir flash:                              \n"
                            "boot                                    \n\nrommon>\nrommon>"));
}

void ConsoleWindowTest::aFullLineRefusesKeysAndPastedTextAsTheRunnerDoes() {
    TwinRouters twins;
    auto& [desktop, runner, windows, desktopConsole, runnerConsole, edit] = twins;
    // Filler stops two characters short of the longest line, so of the four typed characters only
    // the first two fit and the line then sits exactly at the limit.
    const std::string filler(pw::kLongestConsoleLine - edit.typingLineSize() - 2, 'a');
    edit.write(filler);
    runnerConsole.textBox().write(filler);

    desktopType(&edit, "xyz?");
    desktop.settle();
    runnerKeys(runner, runnerConsole, *pw::strokesForText("xyz?"));
    QCOMPARE(edit.text(), runnerConsole.textBox().text());
    QCOMPARE(edit.typingLineSize(), pw::kLongestConsoleLine);
    QCOMPARE(desktopConsole.caption(), runnerConsole.caption());
    // Both consoles must refuse the rest the same way and show the full-line notice at the start
    // of the caption.
    QVERIFY(desktopConsole.caption().starts_with(pw::kLineFullNotice));

    // Pasted text goes on only on the lines it starts.
    const std::string before = edit.text();
    // The text before the line break falls on the full line and is dropped; the break ends that
    // line, and the text after it starts a new one.
    QApplication::clipboard()->setText(QStringLiteral("abc\nshow"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    QCOMPARE(edit.text(), before + "\nshow");
}

// Three key events that must each count as Ctrl+Break, one row for each.
void ConsoleWindowTest::ctrlBreakInEveryForm_data() {
    QTest::addColumn<int>("form");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Pause with Ctrl") << 1;
    QTest::newRow("X11 Break keysym") << 2;
}

void ConsoleWindowTest::ctrlBreakInEveryForm() {
    QFETCH(int, form);
    Lab desktop;
    pw::gui::ConsoleWindows windows(*desktop.shell, nullptr);
    desktop.shell->doubleClickDevice("ROB");
    desktop.shell->consoles().activated(pw::ConsoleKind::Router);
    auto& edit = windows.window(pw::ConsoleKind::Router).textEdit();
    // Each form is sent only as a release, with Control held; no press comes before it.
    if (form == 0) {
        QTest::sendKeyEvent(QTest::Release, &edit, Qt::Key_Cancel, QString(), Qt::ControlModifier);
    } else if (form == 1) {
        QTest::sendKeyEvent(QTest::Release, &edit, Qt::Key_Pause, QString(), Qt::ControlModifier);
    } else {
        // Key code 0 leaves the row's keysym, given as the native virtual key, as the only thing
        // that marks this event as the break key.
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::ControlModifier, 0, 0xFF6B, 0);
        QApplication::sendEvent(&edit, &release);
    }
    // The break brings the router to rommon: its window shows nothing but the prompt, and the
    // selection takes rommon as the hostname.
    QCOMPARE(edit.toPlainText(), QStringLiteral("rommon>"));
    QCOMPARE(desktop.shell->consoles().selection().currentHostname, std::string("rommon"));
}

// Each case fixes the code and the held modifiers toKeyEvent must give: the Shift key's own press
// counts Shift as held, while the Control key's release, although it carries ControlModifier,
// counts nothing held.
void ConsoleWindowTest::keyMapping() {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool press;
        int vk;
        unsigned held;
    } cases[] = {
        {Qt::Key_Question, Qt::ShiftModifier, true, 191, pw::kShift},
        {Qt::Key_NumberSign, Qt::ShiftModifier, false, 51, pw::kShift},
        {Qt::Key_Greater, Qt::ShiftModifier, false, 190, pw::kShift},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, false, 80, pw::kCtrl | pw::kShift},
        {Qt::Key_Shift, Qt::NoModifier, true, 16, pw::kShift},
        {Qt::Key_Control, Qt::ControlModifier, false, 17, pw::kNoModifier},
        {Qt::Key_F2, Qt::NoModifier, false, 113, pw::kNoModifier},
        {Qt::Key_Pause, Qt::NoModifier, false, 19, pw::kNoModifier},
    };
    for (const auto& c : cases) {
        // The event type follows the press flag, and the same flag is passed to toKeyEvent, so the
        // two always agree.
        QKeyEvent event(c.press ? QEvent::KeyPress : QEvent::KeyRelease, c.key, c.mods);
        const pw::KeyEvent mapped = pw::gui::toKeyEvent(event, c.press);
        QCOMPARE(mapped.key, c.vk);
        QCOMPARE(mapped.modifiers, c.held);
    }
}

QTEST_MAIN(ConsoleWindowTest)
#include "console_window_test.moc"
