// The largest sets a user could keep: a 100 MB simbols of 100-character lines and a 1 MB
// excluds, through the real file routines, files, code page and event loop under a QApplication
// (offscreen): how long start-up reads them, what letting events run after each line costs, and
// the longest the window would wait for its events meanwhile; then one Generate press of 999
// passwords of 999 characters from those sets through the main window's logic, and the shutdown
// that writes them back. Last, the settings dialog on such sets: opening it, OK, and pasting
// 10 MB into the excluded-set field.

#include "bench/BenchMain.h"
#include "bench/MessagesOnStderr.h"
#include "core/CharacterFiles.h"
#include "core/GeneratePassword.h"
#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/Fonts.h"
#include "qt/QtClock.h"
#include "qt/QtEventLoop.h"
#include "qt/QtFiles.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "qt/SetupDialog.h"
#include "qt/Text.h"
#include "qt/XpBWidget.h"
#include "random/SodiumRandom.h"
#include "tests/support/FakeMainView.h"
#include "tests/support/FaultyFiles.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::size_t kSimbolsBytes = 100'000'000;
constexpr std::size_t kExcludsBytes = 1'000'000;
constexpr std::size_t kLine = 100;

// Lines of kLine bytes and CR LF, cycling through an alphabet, up to size bytes.
std::string Lines(std::size_t size, const std::string& alphabet)
{
    std::string bytes;
    bytes.reserve(size + kLine + 2);
    std::size_t next = 0;
    while (bytes.size() < size) {
        for (std::size_t i = 0; i < kLine; ++i)
            bytes += alphabet[next++ % alphabet.size()];
        bytes += "\r\n";
    }
    return bytes;
}

// The two files, written once for all the benchmarks.
struct HugeSets
{
    QTemporaryDir dir;
    std::u16string simbols = ToU16(dir.filePath("simbols"));
    std::u16string excluds = ToU16(dir.filePath("excluds"));
    bool ready = false;

    HugeSets()
    {
        // Windows-1251 Cyrillic, Latin and punctuation; excluds takes the digits and a few
        // look-alikes, so most of simbols survives the filter.
        std::string letters;
        for (int b = 0xC0; b <= 0xFF; ++b)
            letters += static_cast<char>(b);
        letters += "\xA8\xB8"
                   "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&*+-=?@";
        QtFiles files;
        std::u16string error;
        ready = files.WriteAll(simbols, Lines(kSimbolsBytes, letters), error)
            && files.WriteAll(excluds, Lines(kExcludsBytes, "0123456789OolI|"), error);
    }
};

HugeSets& Sets()
{
    static HugeSets sets;
    return sets;
}

// Records the longest wait between two runs of a 10 ms repeating timer: what a user would see
// as the window not answering.
class GapMeter
{
public:
    GapMeter()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Mark(); });
    }
    void Start()
    {
        clock_.start();
        last_ = 0;
        longest_ = 0;
        fires_ = 0;
        timer_.start();
    }
    void Stop()
    {
        Mark();
        timer_.stop();
    }
    double LongestMs() const { return static_cast<double>(longest_) / 1e6; }
    int Fires() const { return fires_; }

private:
    void Mark()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        ++fires_;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    int fires_ = 0;
};

enum Yielding { kThrottled, kEveryLine, kNone };

// Start-up's two loads. Arg: 0 the program's event loop (events at most every 15 ms), 1 events
// after every line, 2 no events at all (the reading alone).
void BM_LoadHugeSets(benchmark::State& state)
{
    HugeSets& sets = Sets();
    if (!sets.ready) {
        state.SkipWithError("cannot write the huge sets");
        return;
    }
    QtFiles files;
    platform::Cp1251 codePage;
    RecordingMessages messages = MessagesOnStderr();
    QtEventLoop throttled;
    QtEventLoop everyLine(std::chrono::milliseconds(0));
    CountingEventLoop none;
    platform::EventLoop* loops[] = { &throttled, &everyLine, &none };
    FileServices services { files, codePage, messages, *loops[state.range(0)] };

    GapMeter gaps;
    double longest = 0;
    int fires = 0;
    for (auto _ : state) {
        gaps.Start();
        PassSettings.Simbols = LoadFromFile(sets.simbols, 1, services);
        PassSettings.Excluds = LoadFromFile(sets.excluds, 0, services);
        gaps.Stop();
        longest = std::max(longest, gaps.LongestMs());
        fires += gaps.Fires();
    }
    if (PassSettings.Simbols.size() < kSimbolsBytes * 98 / 100)
        state.SkipWithError("simbols came back short");
    // The target: the window answers within a tenth of a second throughout the load.
    if (state.range(0) != kNone && longest >= 100)
        state.SkipWithError("the events waited 100 ms or more");
    state.counters["longest_gap_ms"] = longest;
    state.counters["events_runs"] = benchmark::Counter(fires, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(
        state.iterations() * static_cast<std::int64_t>(kSimbolsBytes + kExcludsBytes));
}
BENCHMARK(BM_LoadHugeSets)
    ->ArgName("yield")
    ->Arg(kThrottled)
    ->Arg(kEveryLine)
    ->Arg(kNone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

struct Window
{
    QtFiles realFiles;
    FaultyFiles files { realFiles, ToU16(Sets().dir.path()) };
    platform::Cp1251 codePage;
    RecordingMessages messages = MessagesOnStderr();
    QtEventLoop events;
    RecordingClipboard clipboard;
    QtClock clock;
    QtLocaleNumbers numbers;
    FakeMainView view;
    frmMain form { view,
        MainServices { files, codePage, messages, events, clipboard, SodiumRandom::Instance(),
            clock, numbers, {} } };
};

// The whole start-up of the main window: both loads, then the info line with its strength
// tooltip, which measures the huge sets once more without letting events run.
void BM_StartUpOnHugeSets(benchmark::State& state)
{
    if (!Sets().ready) {
        state.SkipWithError("cannot write the huge sets");
        return;
    }
    GapMeter gaps;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>();
        PassSettings = PassSettingsRecord {};
        state.ResumeTiming();
        gaps.Start();
        window->form.Form_Load();
        gaps.Stop();
        longest = std::max(longest, gaps.LongestMs());
    }
    state.counters["longest_gap_ms"] = longest;
}
BENCHMARK(BM_StartUpOnHugeSets)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first press of Generate with NPass 999 and LenPass 999 on the huge sets, as the settings
// dialog would leave them: it builds the pool the later presses draw from.
void BM_Generate999On100MB(benchmark::State& state)
{
    if (!Sets().ready) {
        state.SkipWithError("cannot write the huge sets");
        return;
    }
    Window window;
    window.form.Form_Load();
    PassSettings.NPass = 999;
    PassSettings.LenPass = 999;
    for (auto _ : state) {
        window.view.items.clear();
        window.form.xpGenerate_Click();
    }
    if (window.view.items.size() != 999 || window.view.items.front().size() != 999)
        state.SkipWithError("Generate did not make 999 passwords of 999 characters");
    state.SetItemsProcessed(state.iterations() * 999 * 999);
}
BENCHMARK(BM_Generate999On100MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// One password on the huge sets: the first press builds the pool, the later ones reuse it.
void BM_GenerateOneOn100MB(benchmark::State& state)
{
    if (!Sets().ready) {
        state.SkipWithError("cannot write the huge sets");
        return;
    }
    Window window;
    window.form.Form_Load();
    PassSettings.NPass = 1;
    PassSettings.LenPass = 999;
    for (auto _ : state)
        window.form.xpGenerate_Click();
    state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_GenerateOneOn100MB)->Unit(benchmark::kMillisecond);

// Shutdown writing both huge sets back, each changed in its last character (an unchanged set
// is not written).
void BM_UnloadHugeSets(benchmark::State& state)
{
    if (!Sets().ready) {
        state.SkipWithError("cannot write the huge sets");
        return;
    }
    const auto change = [](std::u16string& set) { set.back() = set.back() == u'0' ? u'1' : u'0'; };
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>();
        window->form.Form_Load();
        change(PassSettings.Simbols);
        change(PassSettings.Excluds);
        state.ResumeTiming();
        window->form.Form_Unload();
    }
    state.SetBytesProcessed(
        state.iterations() * static_cast<std::int64_t>(kSimbolsBytes + kExcludsBytes));
}
BENCHMARK(BM_UnloadHugeSets)->Unit(benchmark::kMillisecond)->Iterations(3);

// A text of the given number of code units: Cyrillic and Latin in 100-character lines joined by
// CR LF (a simbols as the dialog edits it) or run together (an excluds).
std::u16string SetText(std::size_t units, bool lines)
{
    const std::u16string alphabet = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::u16string text;
    text.reserve(units + 2);
    std::size_t next = 0;
    while (text.size() < units) {
        for (std::size_t i = 0; i < kLine; ++i)
            text += alphabet[next++ % alphabet.size()];
        if (lines)
            text += u"\r\n";
    }
    text.resize(units);
    return text;
}

// The settings dialog with a simbols and an excluds of range(0) MB each: from building it (its
// Load fills the fields) to the end of its first paint, then OK to its return (the four settings,
// the info line with its strength tooltip, the close) and the paint after it. Goal: 2 s each at
// 100 MB, and the same cost per MB at every size.
void BM_SetupDialogOpenAndOk(benchmark::State& state)
{
    const std::size_t units = static_cast<std::size_t>(state.range(0)) * 1'000'000;
    const std::u16string simbols = SetText(units, true);
    const std::u16string excluds = SetText(units, false);
    Window window;
    QtSysColors colors;
    QElapsedTimer clock;
    double open = 0;
    double ok = 0;
    for (auto _ : state) {
        PassSettings.Simbols = simbols;
        PassSettings.Excluds = excluds;
        clock.start();
        auto dialog = std::make_unique<SetupDialog>(
            window.numbers, [&](const std::u16string& text) { window.form.ShowInfo(text); },
            colors);
        dialog->show();
        QApplication::processEvents();
        open = std::max(open, double(clock.nsecsElapsed()) / 1e6);
        clock.start();
        emit dialog->Form().Get<XpBWidget>(QStringLiteral("XpB1"))->Click();
        QApplication::processEvents();
        ok = std::max(ok, double(clock.nsecsElapsed()) / 1e6);
        dialog.reset();
    }
    if (PassSettings.Simbols != simbols || PassSettings.Excluds != excluds)
        state.SkipWithError("OK did not store the sets unchanged");
    state.counters["open_ms"] = open;
    state.counters["ok_ms"] = ok;
    state.counters["open_ms_per_MB"] = open / double(state.range(0));
    state.counters["ok_ms_per_MB"] = ok / double(state.range(0));
}
BENCHMARK(BM_SetupDialogOpenAndOk)
    ->ArgName("MB")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Ctrl+V of range(0) MB into the empty excluded-set field of the open dialog, to the end of the
// paint that shows it. Goal: 2 s at 10 MB, the same cost per MB at every size.
void BM_PasteIntoExcludedSet(benchmark::State& state)
{
    const std::size_t units = static_cast<std::size_t>(state.range(0)) * 1'000'000;
    const QString text = ToQString(SetText(units, false));
    Window window;
    QtSysColors colors;
    PassSettings.Simbols = u"abc";
    PassSettings.Excluds.clear();
    for (auto _ : state) {
        state.PauseTiming();
        QGuiApplication::clipboard()->setText(text);
        SetupDialog dialog(window.numbers, {}, colors);
        dialog.show();
        QWidget* field = dialog.Form().Control(QStringLiteral("txtIskl"));
        field->setFocus();
        QApplication::processEvents();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(field, &press);
        QApplication::processEvents();
        state.PauseTiming();
        if (dialog.Text(SetupField::txtIskl).size() != units)
            state.SkipWithError("the field does not hold the pasted text");
        state.ResumeTiming();
    }
    QGuiApplication::clipboard()->clear();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(units));
}
BENCHMARK(BM_PasteIntoExcludedSet)
    ->ArgName("MB")
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
