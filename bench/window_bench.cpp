// The real main window (offscreen) pressing Generate with NPass 999 and LenPass 999, paired in
// each iteration with the floor: the same count of 32-bit draws straight from a libsodium
// ChaCha20 keystream in 4 KiB blocks, each mapped to a character, with no window. The counters
// are the medians of the per-pair ratios, with the lowest and highest pair beside them:
//   handler_x  click to the handler's return, over the floor (goal <= 3)
//   paint_x    click to the end of the window's next paint, over the floor (goal <= 5)
// Also with a 100 MB simbols, where filtering the set into the pool is part of every press.
// Then the list's two ways of taking 999 new items, one by one or in one batch.

#include "bench/BenchMain.h"
#include "bench/KeystreamFloor.h"
#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/Fonts.h"
#include "qt/MainWindow.h"
#include "qt/QtClipboard.h"
#include "qt/QtClock.h"
#include "qt/QtEventLoop.h"
#include "qt/QtFiles.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtMessages.h"
#include "qt/QtSysColors.h"
#include "qt/Text.h"
#include "qt/XpBWidget.h"
#include "random/SodiumRandom.h"
#include "tests/support/FaultyFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace floorbench;

// 100 MB of the printable characters in 100-character lines.
std::u16string HugeSet()
{
    const std::u16string ascii = PrintableAscii();
    std::u16string set;
    set.reserve(100'000'000 + 2'000'000);
    std::size_t next = 0;
    while (set.size() < 100'000'000) {
        for (int i = 0; i < 100; ++i)
            set.push_back(ascii[next++ % ascii.size()]);
        set += u"\r\n";
    }
    return set;
}

struct Window
{
    QTemporaryDir dir;
    QtFiles realFiles;
    FaultyFiles files { realFiles, ToU16(dir.path()) };
    platform::Cp1251 codePage;
    QtMessages messages;
    QtEventLoop events;
    QtClipboard clipboard;
    QtClock clock;
    QtLocaleNumbers numbers;
    QtSysColors colors;
    MainWindow window { MainServices { files, codePage, messages, events, clipboard,
                            SodiumRandom::Instance(), clock, numbers },
        colors };

    Window()
    {
        window.Load();
        window.show();
        QApplication::processEvents();
    }
};

// Arg 0: the 94 printable ASCII characters; arg 1: a 100 MB simbols of them.
void BM_WindowGenerate999x999VsFloor(benchmark::State& state)
{
    Window w;
    const std::u16string simbols = state.range(0) ? HugeSet() : PrintableAscii();
    PassSettings.Simbols = simbols;
    PassSettings.Excluds.clear();
    PassSettings.NPass = kPasses;
    PassSettings.LenPass = kLength;
    auto* list = w.window.Form().Get<QListWidget>(QStringLiteral("lstPass"));
    auto* generate = w.window.Form().Get<XpBWidget>(QStringLiteral("xpGenerate"));
    const std::u16string pool = PrintableAscii();
    const std::size_t draws = kSlots;
    std::u16string floorOut;

    std::vector<double> handler, paint, floorMs;
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list->clear();
        QApplication::processEvents();
        // Which of the pair runs first alternates, so that neither always runs on a warm cache.
        std::int64_t floor = 0;
        if (i % 2 == 0)
            floor = Floor(pool, draws, floorOut);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        emit generate->Click();
        const qint64 returned = clock.nsecsElapsed();
        QApplication::processEvents();
        const qint64 painted = clock.nsecsElapsed();
        state.PauseTiming();
        if (i++ % 2 == 1)
            floor = Floor(pool, draws, floorOut);
        handler.push_back(double(returned) / double(floor));
        paint.push_back(double(painted) / double(floor));
        floorMs.push_back(double(floor) / 1e6);
        state.ResumeTiming();
    }
    if (list->count() != kPasses || list->item(0)->text().size() != kLength)
        state.SkipWithError("Generate did not make 999 passwords of 999 characters");
    Report(state, "handler", handler);
    Report(state, "paint", paint);
    state.counters["floor_ms"] = Median(floorMs);
}
BENCHMARK(BM_WindowGenerate999x999VsFloor)
    ->ArgName("huge")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);

// 999 items of 999 characters into the shown list, to the end of the next paint: one addItem per
// item (arg 0) or one addItems for all (arg 1).
void BM_ListTakes999Items(benchmark::State& state)
{
    Window w;
    auto* list = w.window.Form().Get<QListWidget>(QStringLiteral("lstPass"));
    QStringList items;
    for (int i = 0; i < kPasses; ++i)
        items.append(QString(kLength, QChar(u'a' + i % 26)));
    for (auto _ : state) {
        state.PauseTiming();
        list->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        if (state.range(0)) {
            list->addItems(items);
        } else {
            for (const QString& item : items)
                list->addItem(item);
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ListTakes999Items)
    ->ArgName("batch")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
