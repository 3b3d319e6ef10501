// What drawing a ping's way costs on the desktop: walking it (pingWay), laying
// it over the canvas and painting the canvas with it, against painting the
// canvas without one, on route3b under the offscreen platform; and a ping
// typed at a host console with the way drawn after it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/main_shell.hpp"
#include "canvas_widget.hpp"
#include "console_text_edit.hpp"
#include "console_windows.hpp"
#include "main_window.hpp"
#include "path_overlay.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_system.hpp"
#include "platform/virtual_clock.hpp"
#include "qt_bench_main.hpp"
#include "routing/route_engine.hpp"
#include "store/key_schema.hpp"

namespace {

// Answers the open dialog with one lab file and nothing else.
class LabDialogs : public pw::Dialogs {
  public:
    explicit LabDialogs(std::string lab) : lab_(std::move(lab)) {}
    void message(const std::string&) override {}
    bool confirm(const std::string&) override { return true; }
    std::optional<std::string> openFileName() override { return lab_; }
    std::optional<std::string> saveFileName() override { return std::nullopt; }
    std::optional<std::string> inputText(const std::string&, const std::string&,
                                         const std::string&) override {
        return std::nullopt;
    }

  private:
    std::string lab_;
};

// The main window over route3b solved (host A's network may not reach host
// C's) with its routes learned, on a virtual clock.
struct Desktop {
    QTemporaryDir folder;
    pw::LocalFileSystem files;
    pw::VirtualClock clock;
    LabDialogs dialogs{PATHWICK_SOURCE_DIR "/labs/route3b"};
    std::unique_ptr<pw::MainShell> shell;
    std::unique_ptr<pw::gui::MainWindow> window;
    QImage canvas;

    Desktop() {
        shell = std::make_unique<pw::MainShell>(pw::Platform{files, clock, dialogs},
                                                folder.path().toStdString() + "/");
        shell->start();
        window = std::make_unique<pw::gui::MainWindow>(*shell);
        window->show();
        shell->choose(pw::MenuItem::LoadLab);
        shell->store().write("ROC", pw::keys::accessIn("ROCs1"),
                             "1@deny 10.1.1.0 0.0.0.255|permit any|");
        pw::recomputeRoutes(shell->store());
        canvas = QImage(window->canvas().size(), QImage::Format_ARGB32_Premultiplied);
    }
    void paint() {
        QPainter painter(&canvas);
        window->canvas().render(&painter);
    }
};

void QtPaintCanvas(benchmark::State& state) {
    Desktop desktop;
    if (state.range(0) != 0)
        desktop.window->showWay("PCA", "PCC");
    for (auto _ : state) desktop.paint();
}
BENCHMARK(QtPaintCanvas)->Arg(0)->Arg(1)->ArgName("way")->Unit(benchmark::kMicrosecond);

void QtDrawWay(benchmark::State& state) {
    Desktop desktop;
    // Four devices to the target, or four and a stop with its mark and label
    // at the list on ROCs1.
    const bool reached = state.range(0) != 0;
    for (auto _ : state) {
        desktop.window->showWay(reached ? "PCB" : "PCA", "PCC");
        desktop.paint();
    }
    if (desktop.window->canvas().pathOverlay().stopPort() != (reached ? "" : "ROCs1"))
        state.SkipWithError("not the way meant");
}
BENCHMARK(QtDrawWay)->Arg(0)->Arg(1)->ArgName("reached")->Unit(benchmark::kMicrosecond);

void QtPingTypedAtAHost(benchmark::State& state) {
    Desktop desktop;
    desktop.shell->doubleClickDevice("PCA");
    desktop.shell->consoles().activated(pw::ConsoleKind::Host);
    pw::gui::ConsoleTextEdit& edit =
        desktop.window->consoleWindows().window(pw::ConsoleKind::Host).textEdit();
    auto line = [&](const char* text) {
        edit.write(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(&edit, &press);
        QApplication::sendEvent(&edit, &release);
        while (desktop.shell->consoles().keyTimersRunning() && desktop.clock.fireNext()) {
        }
    };
    line("root");
    line("pearl");
    for (auto _ : state) {
        line("ping 10.1.5.2");
        desktop.paint();
    }
    if (!desktop.window->canvas().pathOverlay().drawing())
        state.SkipWithError("the ping drew no way");
}
BENCHMARK(QtPingTypedAtAHost)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return pw::bench::runQtBenchmarks(argc, argv);
}
