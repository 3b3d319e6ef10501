// What a console costs per command and per key, on the runner's in-memory text
// box. Neither may grow with what the console already holds: Enter on
// "show ip route" with 10,000 lines on screen stays within twice its cost on an
// empty console, and a key typed at the end of a 100,000-character line stays
// under 50 µs.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/consoles.hpp"
#include "console/console_window.hpp"
#include "lab_runner.hpp"
#include "router/router_console.hpp"

namespace {

// A router console in enable mode, run by the lab runner in a folder of its own.
struct RunnerRouter {
    std::string folder;
    std::ostringstream out;
    std::unique_ptr<pw::cli::LabRunner> runner;

    RunnerRouter() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pathwick-bench.XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        runner = std::make_unique<pw::cli::LabRunner>(folder + "/", out);
        for (const char* line : {"menu N8", "dblclick ROA", "line en", "line"}) run(line);
    }
    ~RunnerRouter() {
        runner.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    RunnerRouter(const RunnerRouter&) = delete;
    RunnerRouter& operator=(const RunnerRouter&) = delete;

    void run(const std::string& line) { runner->runLine(line); }
    pw::TextBox& box() { return runner->shell().consoles().router().textBox(); }
};

// `lines` lines of earlier output followed by the prompt.
std::string transcriptOf(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += i % 2 ? "router#show version\n" : "Cisco Internetwork Operating System Software\n";
    return text + "router#";
}

void EnterOnShowIpRoute(benchmark::State& state) {
    RunnerRouter console;
    const std::string transcript = transcriptOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        console.box().setText(transcript);
        console.run("type show ip route");
        state.ResumeTiming();
        console.run("key Enter");
    }
}
BENCHMARK(EnterOnShowIpRoute)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

void KeyAtEndOfLongLine(benchmark::State& state) {
    RunnerRouter console;
    console.run("line conf t");
    console.run("type hostname ");
    console.box().write(std::string(static_cast<std::size_t>(state.range(0)), 'a'));
    const std::string line = console.box().lastLine();
    for (auto _ : state) {
        console.run("type a");
        state.PauseTiming();
        console.box().setLastLine(line);
        state.ResumeTiming();
    }
}
BENCHMARK(KeyAtEndOfLongLine)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
