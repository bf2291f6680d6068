#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// Benchmarks draw with Qt's painter, which needs an application object (the offscreen platform
// is enough).
#define TWINFLIP_BENCHMARK_MAIN()                                                                            \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                             \
        QGuiApplication app(argc, argv);                                                                     \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
