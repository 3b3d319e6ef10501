#pragma once
// The main of a benchmark of the desktop's widgets: a QApplication under the
// offscreen platform unless told otherwise, then Google Benchmark as usual.

#include <benchmark/benchmark.h>

#include <QApplication>

namespace pw::bench {

inline int runQtBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace pw::bench
