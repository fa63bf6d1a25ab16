// The real main window (offscreen) pressing Generate with NPass 999 and LenPass 999, paired in
// each iteration with the floor (KeystreamFloor.h: the press's draws and nothing else, with no
// window). The counters are the medians of the per-pair ratios, with the lowest and highest pair
// beside them:
//   handler_x  click to the handler's return, over the floor (goal <= 1.5)
//   paint_x    click to the end of the last repaint the press causes, over the floor (goal <= 2)
// With a 100 MB simbols, the presses after the first, which draw from the pool the first one
// built (goal <= 4; first_ms is the first press). Then the peak memory of a whole session with a
// 100 MB set file (start, the settings dialog, its OK, three presses) over the file's size
// (peak_x, goal <= 5), in a process of its own; and the list's two ways of taking 999 new items.

#include "bench/BenchMain.h"
#include "bench/KeystreamFloor.h"
#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/Fonts.h"
#include "qt/ListBox.h"
#include "qt/MainWindow.h"
#include "qt/QtClipboard.h"
#include "qt/QtClock.h"
#include "qt/QtEventLoop.h"
#include "qt/QtFiles.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtMessages.h"
#include "qt/QtSysColors.h"
#include "qt/SetupDialog.h"
#include "qt/Text.h"
#include "qt/XpBWidget.h"
#include "random/SodiumRandom.h"
#include "tests/support/FaultyFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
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
    FaultyFiles files;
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

    // The sets are read from dataDirectory, or from a fresh empty folder.
    explicit Window(const QString& dataDirectory = {})
        : files { realFiles, ToU16(dataDirectory.isEmpty() ? dir.path() : dataDirectory) }
    {
        window.Load();
        window.show();
        QApplication::processEvents();
    }

    template <class Control> Control* Get(const char* name) const
    {
        return window.Form().Get<Control>(QString::fromLatin1(name));
    }
};

// Counts the paints of every widget of the application.
class PaintWatch final : public QObject
{
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Lets events run until a few rounds in a row paint nothing: the list lays out its new items
// and repaints after the handler, in events of its own. Returns when the last painting round
// ended, on clock.
qint64 RunToLastPaint(const PaintWatch& watch, const QElapsedTimer& clock, qint64 since)
{
    qint64 last = since;
    for (int quiet = 0; quiet < 3;) {
        const int before = watch.paints;
        QApplication::processEvents();
        if (watch.paints != before) {
            last = clock.nsecsElapsed();
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return last;
}

// Arg 0: the 94 printable ASCII characters; arg 1: a 100 MB simbols of them.
void BM_WindowGenerate999x999VsFloor(benchmark::State& state)
{
    Window w;
    PassSettings.Simbols = state.range(0) ? HugeSet() : PrintableAscii();
    PassSettings.Excluds.clear();
    PassSettings.NPass = kPasses;
    PassSettings.LenPass = kLength;
    auto* list = w.Get<ListBox>("lstPass");
    auto* generate = w.Get<XpBWidget>("xpGenerate");
    PaintWatch watch;
    const std::u16string pool = PrintableAscii();
    std::u16string floorOut;

    auto press = [&] {
        QElapsedTimer clock;
        clock.start();
        emit generate->Click();
        const qint64 returned = clock.nsecsElapsed();
        return std::pair { returned, RunToLastPaint(watch, clock, returned) };
    };
    // The first press builds the pool the later ones draw from.
    const qint64 first = press().second;

    std::vector<double> handler, paint, floorMs;
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list->Clear();
        QElapsedTimer idle;
        idle.start();
        RunToLastPaint(watch, idle, 0);
        // Which of the pair runs first alternates, so that neither always runs on a warm cache.
        std::int64_t floor = 0;
        if (i % 2 == 0)
            floor = Floor(pool, kSlots, floorOut);
        state.ResumeTiming();
        const auto [returned, painted] = press();
        state.PauseTiming();
        if (i++ % 2 == 1)
            floor = Floor(pool, kSlots, floorOut);
        handler.push_back(double(returned) / double(floor));
        paint.push_back(double(painted) / double(floor));
        floorMs.push_back(double(floor) / 1e6);
        state.ResumeTiming();
    }
    if (list->Count() != kPasses || list->Text(0).size() != kLength)
        state.SkipWithError("Generate did not make 999 passwords of 999 characters");
    Report(state, "handler", handler);
    Report(state, "paint", paint);
    state.counters["floor_ms"] = Median(floorMs);
    state.counters["first_ms"] = double(first) / 1e6;
}
BENCHMARK(BM_WindowGenerate999x999VsFloor)
    ->ArgName("huge")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);

// The resident set of this process now and at its peak, in bytes.
std::pair<double, double> Resident()
{
    std::ifstream status("/proc/self/status");
    double now = 0;
    double peak = 0;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string key;
        double kb = 0;
        fields >> key >> kb;
        if (key == "VmRSS:")
            now = kb * 1024;
        else if (key == "VmHWM:")
            peak = kb * 1024;
    }
    return { now, peak };
}

// A session on the simbols in dataDirectory, in this process: start-up to the shown window, the
// settings dialog opened from it and OK with 999 and 999, then three presses. Prints the file's
// size, the milliseconds to the window, the resident bytes after each step and the peak.
int RunSession(const QString& dataDirectory)
{
    QElapsedTimer clock;
    clock.start();
    Window w(dataDirectory);
    PaintWatch watch;
    RunToLastPaint(watch, clock, 0);
    const double windowMs = double(clock.nsecsElapsed()) / 1e6;
    const double start = Resident().first;

    double dialog = 0;
    QTimer::singleShot(0, [&] {
        auto* setup = qobject_cast<SetupDialog*>(QApplication::activeModalWidget());
        if (setup == nullptr)
            std::abort();
        QElapsedTimer shown;
        shown.start();
        RunToLastPaint(watch, shown, 0);
        dialog = Resident().first;
        setup->SetText(SetupField::txtLenPass, u"999");
        setup->SetText(SetupField::txtNPass, u"999");
        emit setup->Form().Get<XpBWidget>(QStringLiteral("XpB1"))->Click();
    });
    emit w.Get<XpBWidget>("xpSetup")->Click();
    RunToLastPaint(watch, clock, 0);
    const double ok = Resident().first;

    for (int i = 0; i < 3; ++i) {
        emit w.Get<XpBWidget>("xpGenerate")->Click();
        RunToLastPaint(watch, clock, 0);
    }
    const auto [presses, peak] = Resident();
    if (w.Get<ListBox>("lstPass")->Count() != 3 * kPasses)
        return 1;
    std::printf("%lld %.1f %.0f %.0f %.0f %.0f %.0f\n",
        static_cast<long long>(QFile(dataDirectory + QStringLiteral("/simbols")).size()), windowMs,
        start, dialog, ok, presses, peak);
    return 0;
}

// The session of RunSession on a 100 MB simbols file, in a process of its own: the peak is the
// whole process's. peak_x is the peak over the file's size; start_x, dialog_x, ok_x and
// presses_x the resident set after each step over it.
void BM_SessionPeakMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        // Written in pieces: this process's memory is not the one measured, but a 100 MB text
        // would crowd the child's.
        QFile file(dir.filePath(QStringLiteral("simbols")));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the set file");
            return;
        }
        std::string line;
        for (int i = 0; i < 100; ++i)
            line += static_cast<char>(33 + i % 94);
        line += "\r\n";
        std::string piece;
        for (int i = 0; i < 10'000; ++i)
            piece += line;
        for (int i = 0; i < 98; ++i)
            file.write(piece.data(), static_cast<qint64>(piece.size()));
    }
    std::vector<double> values;
    for (auto _ : state) {
        QProcess child;
        child.start(
            QCoreApplication::applicationFilePath(), { QStringLiteral("--session"), dir.path() });
        if (!child.waitForFinished(300'000) || child.exitCode() != 0) {
            state.SkipWithError("the session failed");
            return;
        }
        std::istringstream out(child.readAllStandardOutput().toStdString());
        values.assign(7, 0);
        for (double& v : values)
            out >> v;
    }
    const double file = values[0];
    state.counters["file_MB"] = file / 1e6;
    state.counters["window_ms"] = values[1];
    state.counters["start_x"] = values[2] / file;
    state.counters["dialog_x"] = values[3] / file;
    state.counters["ok_x"] = values[4] / file;
    state.counters["presses_x"] = values[5] / file;
    state.counters["peak_x"] = values[6] / file;
}
BENCHMARK(BM_SessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// 999 items of 999 characters into the shown list, to the end of the next paint: one insertion per
// item (arg 0) or one for all (arg 1).
void BM_ListTakes999Items(benchmark::State& state)
{
    Window w;
    auto* list = w.Get<ListBox>("lstPass");
    QStringList items;
    for (int i = 0; i < kPasses; ++i)
        items.append(QString(kLength, QChar(u'a' + i % 26)));
    for (auto _ : state) {
        state.PauseTiming();
        list->Clear();
        QApplication::processEvents();
        state.ResumeTiming();
        if (state.range(0)) {
            list->Append(items);
        } else {
            for (const QString& item : items)
                list->Append({ item });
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
    // bench_window --session DIR: one session on the sets in DIR (see RunSession).
    if (argc == 3 && std::strcmp(argv[1], "--session") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        SetUpFonts();
        return RunSession(QString::fromLocal8Bit(argv[2]));
    }
    return RunWidgetBenchmarks(argc, argv);
}
