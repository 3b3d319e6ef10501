// The reachability matrix of the largest exercise lab, route3b, with its
// routes learned: what the desktop's matrix window works out after every
// routing tick while it is open. It must stay well under 5 ms.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "grading/reach_matrix.hpp"
#include "lab_runner.hpp"
#include "platform/memory_file_system.hpp"

namespace {

void BM_MatrixOfRoute3b(benchmark::State& state) {
    std::ifstream in(std::string(PATHWICK_SOURCE_DIR) + "/labs/route3b", std::ios::binary);
    std::stringstream lab;
    lab << in.rdbuf();
    pw::MemoryFileSystem files;
    files.replaceAtomically("/labs/route3b", lab.str());
    std::ostringstream out;
    pw::cli::LabRunner runner("/program/", out, files);
    runner.dialogs().answerFile("/labs/route3b");
    runner.shell().choose(pw::MenuItem::LoadLab);
    runner.runLine("wait 2000");
    const pw::ConfigStore& store = runner.shell().store();
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto devices = pw::grading::matrixDevices(store, runner.shell().canvas());
        lines = pw::grading::matrixLines(store, devices).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_MatrixOfRoute3b)->Unit(benchmark::kMicrosecond);

}  // namespace
