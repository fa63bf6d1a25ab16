// The settings dialog's memory on a set of 100 MB: the peak resident size while the dialog
// opens, and while OK stores the sets and the dialog closes, each from a peak reset before it
// (the kernel's clear_refs). Counters, each a ratio to the set file's size (one byte a
// character): <phase>_x the peak of the whole process, <phase>_added_x the peak above what the
// process held before the phase. The set already loaded is two bytes a character (2x); the
// editor's copy is two more: 4x is the floor of an open dialog, and the goal is at most 5x.

#include "bench/BenchMain.h"
#include "core/PassSettings.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "qt/SetupDialog.h"
#include "qt/XpBWidget.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr std::size_t kBytes = 100'000'000;

// A line of /proc/self/status in bytes: VmRSS (now) or VmHWM (the peak since the last reset).
double Status(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) * 1024.0;
    }
    return 0;
}

void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Empties the record and frees its sets: assigning an empty record would keep each string's
// buffer (a short string is copied into it), and the next case would count a 100 MB set more.
void ReleaseSettings()
{
    PassSettingsRecord empty;
    std::swap(PassSettings, empty);
}

// A set as a file holds it, one byte a character: Latin and Cyrillic, with lines of 100
// characters ending in lineEnd, or without lines when it is empty.
std::u16string Set(std::u16string_view lineEnd)
{
    std::u16string text;
    text.reserve(kBytes);
    const std::u16string alphabet = u"abcdefghijklmnopqrstuvwxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    while (text.size() < kBytes) {
        for (std::size_t i = 0; i < 100 && text.size() < kBytes; ++i)
            text.push_back(alphabet[(text.size() * 7 + i) % alphabet.size()]);
        text.append(lineEnd);
    }
    text.resize(kBytes);
    return text;
}

// range(0): the 100 MB set is 0 simbols in lines ending in CR LF, 1 excluds in one line, 2
// simbols in lines ending in LF (as an editor of this system writes them).
void BM_DialogPeakMemory(benchmark::State& state)
{
    const bool inSimbols = state.range(0) != 1;
    const std::u16string_view lineEnd = state.range(0) == 0 ? u"\r\n"
        : state.range(0) == 2                               ? u"\n"
                                                            : u"";
    QtLocaleNumbers numbers;
    QtSysColors colors;
    double open = 0;
    double openAdded = 0;
    double ok = 0;
    double okAdded = 0;
    for (auto _ : state) {
        ReleaseSettings();
        (inSimbols ? PassSettings.Simbols : PassSettings.Excluds) = Set(lineEnd);
        (inSimbols ? PassSettings.Excluds : PassSettings.Simbols).assign(1, u'0');
        QApplication::processEvents();
        double before = Status("VmRSS");
        ResetPeak();
        auto dialog = std::make_unique<SetupDialog>(numbers, SetupDialog::SetInfo {}, colors);
        dialog->show();
        QApplication::processEvents();
        open = Status("VmHWM");
        openAdded = open - before;
        before = Status("VmRSS");
        ResetPeak();
        emit dialog->Form().Get<XpBWidget>(QStringLiteral("XpB1"))->Click();
        QApplication::processEvents();
        dialog.reset();
        ok = Status("VmHWM");
        okAdded = ok - before;
        ReleaseSettings();
    }
    const double file = static_cast<double>(kBytes);
    state.counters["open_x"] = open / file;
    state.counters["open_added_x"] = openAdded / file;
    state.counters["ok_x"] = ok / file;
    state.counters["ok_added_x"] = okAdded / file;
}
BENCHMARK(BM_DialogPeakMemory)
    ->ArgName("set")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
