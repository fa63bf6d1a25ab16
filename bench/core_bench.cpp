// The generation core under its heaviest real loads: a 999-pass Generate of 999-character
// passwords, a megabyte-sized character set, a 10 MB character-set file.

#include "core/CharacterFiles.h"
#include "core/GeneratePassword.h"
#include "core/PassSettings.h"
#include "core/PasswordPool.h"
#include "platform/Cp1251.h"
#include "qt/QtClock.h"
#include "qt/QtEventLoop.h"
#include "qt/QtFiles.h"
#include "random/SodiumRandom.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

class StderrMessages final : public platform::Messages
{
public:
    void Information(const std::u16string& text, const std::u16string& title) override
    {
        std::fprintf(stderr, "%s: %s\n", QString::fromStdU16String(title).toUtf8().constData(),
            QString::fromStdU16String(text).toUtf8().constData());
    }
};

std::u16string PrintableAscii()
{
    std::u16string chars;
    for (char16_t c = 33; c < 127; ++c)
        chars.push_back(c);
    return chars; // 94 characters
}

void UsePrintableAscii()
{
    PassSettings = PassSettingsRecord {};
    PassSettings.Simbols = PrintableAscii();
    PassSettings.LenPass = 999;
}

void BM_GeneratePassword(benchmark::State& state)
{
    UsePrintableAscii();
    StderrMessages messages;
    QtClock clock;
    GeneratorServices services { messages, SodiumRandom::Instance(), clock, {} };
    for (auto _ : state)
        benchmark::DoNotOptimize(GeneratePassword(services));
    state.SetItemsProcessed(state.iterations() * PassSettings.LenPass);
}
BENCHMARK(BM_GeneratePassword)->Unit(benchmark::kMicrosecond);

// One press of Generate with NPass 999.
void BM_Generate999Passwords(benchmark::State& state)
{
    UsePrintableAscii();
    StderrMessages messages;
    QtClock clock;
    GeneratorServices services { messages, SodiumRandom::Instance(), clock, {} };
    for (auto _ : state) {
        for (int i = 0; i < 999; ++i)
            benchmark::DoNotOptimize(GeneratePassword(services));
    }
    state.SetItemsProcessed(state.iterations() * 999 * 999);
}
BENCHMARK(BM_Generate999Passwords)->Unit(benchmark::kMillisecond);

std::u16string RandomText(std::size_t length, std::uint32_t seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    std::u16string text(length, u'\0');
    for (auto& c : text)
        c = static_cast<char16_t>(unit(engine));
    return text;
}

// Full size against half size: the time must halve (linear in both lengths).
void BM_BuildPool(benchmark::State& state)
{
    const auto simbols = RandomText(static_cast<std::size_t>(state.range(0)), 1);
    const auto excluds = RandomText(static_cast<std::size_t>(state.range(1)), 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildPool(simbols, excluds));
    state.SetComplexityN(state.range(0) + state.range(1));
    state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}
BENCHMARK(BM_BuildPool)
    ->Args({ 1 << 19, 1 << 15 })
    ->Args({ 1 << 20, 1 << 16 })
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// A 10 MB file of 64-character Cyrillic and Latin lines, read joined (range 1) and run together
// (range 0) through the real files, code page and event loop.
void BM_LoadFromFile(benchmark::State& state)
{
    QTemporaryDir dir;
    QtFiles files;
    platform::Cp1251 codePage;
    StderrMessages messages;
    QtEventLoop events;
    FileServices services { files, codePage, messages, events };

    std::string bytes;
    const std::string line = "\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE"
                             "abcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()_+=-";
    while (bytes.size() < 10'000'000) {
        bytes += line.substr(0, 62);
        bytes += "\r\n";
    }
    const std::u16string path = dir.filePath("simbols").toStdU16String();
    std::u16string error;
    if (!files.WriteAll(path, bytes, error)) {
        state.SkipWithError("cannot write the test file");
        return;
    }
    const auto joinLines = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadFromFile(path, joinLines, services));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadFromFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The event loop's yield runs real event processing only with an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
