// What the desktop console costs per command and per key: the same targets as
// the in-memory console (Enter on "show ip route" with 10,000 lines on screen
// within twice its cost on an empty console; a key at the end of a
// 100,000-character line under 50 µs), with the keys sent to the Qt text box as
// a keyboard sends them. Runs under the offscreen platform unless told otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <memory>
#include <string>

#include "app/consoles.hpp"
#include "app/main_shell.hpp"
#include "console_text_edit.hpp"
#include "console_windows.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_system.hpp"
#include "platform/virtual_clock.hpp"
#include "qt_bench_main.hpp"

namespace {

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

// A desktop router console in enable mode, its timers on a virtual clock.
struct DesktopRouter {
    QTemporaryDir folder;
    pw::LocalFileSystem files;
    pw::VirtualClock clock;
    QuietDialogs dialogs;
    std::unique_ptr<pw::MainShell> shell;
    std::unique_ptr<pw::gui::ConsoleWindows> windows;
    pw::gui::ConsoleTextEdit* edit = nullptr;

    DesktopRouter() {
        shell = std::make_unique<pw::MainShell>(pw::Platform{files, clock, dialogs},
                                                folder.path().toStdString() + "/");
        shell->start();
        windows = std::make_unique<pw::gui::ConsoleWindows>(*shell, nullptr);
        shell->choose(pw::MenuItem::AddRouter);
        shell->doubleClickDevice("ROA");
        shell->consoles().activated(pw::ConsoleKind::Router);
        edit = &windows->window(pw::ConsoleKind::Router).textEdit();
        type("en");
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    }

    // Removes the text after the first `position` characters, as if never typed.
    void cutFrom(int position) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(position);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    void send(QEvent::Type type, int key, const QString& text) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &event);
    }
    void key(int key, const QString& text = {}) {
        send(QEvent::KeyPress, key, text);
        send(QEvent::KeyRelease, key, text);
        while (shell->consoles().keyTimersRunning() && clock.fireNext()) {
        }
        // What the event loop does after the key, such as scrolling to the caret.
        QCoreApplication::processEvents();
    }
    void type(const std::string& text) {
        for (char c : text) {
            const int k =
                c == ' ' ? Qt::Key_Space : (c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c);
            key(k, QString(QChar(c)));
        }
    }
};

std::string transcriptOf(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += i % 2 ? "router#show version\n" : "Cisco Internetwork Operating System Software\n";
    return text + "router#";
}

void QtEnterOnShowIpRoute(benchmark::State& state) {
    DesktopRouter console;
    const std::string transcript = transcriptOf(static_cast<int>(state.range(0)));
    console.edit->setText(transcript);
    const int end = console.edit->document()->characterCount() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        console.cutFrom(end);
        console.type("show ip route");
        state.ResumeTiming();
        console.key(Qt::Key_Return);
    }
}
BENCHMARK(QtEnterOnShowIpRoute)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void QtKeyAtEndOfLongLine(benchmark::State& state) {
    DesktopRouter console;
    console.type("conf t");
    console.key(Qt::Key_Return);
    console.type("hostname ");
    console.edit->write(std::string(static_cast<std::size_t>(state.range(0)), 'a'));
    console.type("a");  // as keys go on, the line goes on in rows
    for (auto _ : state) {
        console.type("a");
        // Taken back as a user does, so the console and its rows agree.
        state.PauseTiming();
        console.key(Qt::Key_Backspace);
        state.ResumeTiming();
    }
}
BENCHMARK(QtKeyAtEndOfLongLine)
    ->Arg(0)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(120000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return pw::bench::runQtBenchmarks(argc, argv);
}
