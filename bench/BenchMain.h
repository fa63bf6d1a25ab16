#pragma once

#include "qt/Fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Google Benchmark's own main, after the caller has made its Qt application object.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// For benchmarks of widgets: an application offscreen unless told otherwise, with the program's
// fonts.
inline int RunWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpFonts();
    return RunBenchmarks(argc, argv);
}
