// The generation core under its heaviest real loads: a 999-pass batch of 999-character
// passwords (no window) paired with the keystream floor, the old and today's floor against that
// batch, pool filtering and file loading at 1, 2, 4 and 8 MB.

#include "bench/BenchMain.h"
#include "bench/KeystreamFloor.h"
#include "bench/MessagesOnStderr.h"
#include "core/CharacterFiles.h"
#include "core/GeneratePassword.h"
#include "core/PassSettings.h"
#include "core/PasswordPool.h"
#include "platform/Cp1251.h"
#include "qt/QtClock.h"
#include "qt/QtEventLoop.h"
#include "qt/QtFiles.h"
#include "qt/Text.h"
#include "random/SodiumRandom.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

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
    RecordingMessages messages = MessagesOnStderr();
    QtClock clock;
    GeneratorServices services { messages, SodiumRandom::Instance(), clock, {} };
    for (auto _ : state)
        benchmark::DoNotOptimize(GeneratePassword(services));
    state.SetItemsProcessed(state.iterations() * PassSettings.LenPass);
}
BENCHMARK(BM_GeneratePassword)->Unit(benchmark::kMicrosecond);

// The generator's part of a 999 x 999 press, without the window: 999 calls of GeneratePassword
// with the pool kept from press to press, as frmMain makes them, paired in every iteration with
// the floor (on the 94 characters). batch_x is the median ratio of the pairs (goal <= 1.5),
// batch_lo and batch_hi the extremes. Arg 1: simbols is 100 MB of the 94 characters, whose pool
// the first press builds (first_ms) and every draw then reads at a place no cache holds.
void BM_Batch999x999VsFloor(benchmark::State& state)
{
    UsePrintableAscii();
    if (state.range(0)) {
        const std::u16string line = PrintableAscii().substr(0, 50);
        PassSettings.Simbols.clear();
        while (PassSettings.Simbols.size() < 100'000'000)
            PassSettings.Simbols += line + line + u"\r\n";
    }
    RecordingMessages messages = MessagesOnStderr();
    QtClock clock;
    GeneratorServices services { messages, SodiumRandom::Instance(), clock, {} };
    const std::u16string pool = floorbench::PrintableAscii();
    std::u16string floorOut;
    std::vector<double> ratios;
    PassPool passPool;
    const auto built = std::chrono::steady_clock::now();
    passPool.Get(PassSettings.Simbols, PassSettings.Excluds);
    state.counters["first_ms"]
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built)
              .count();
    std::size_t i = 0;
    for (auto _ : state) {
        // Which of the pair runs first alternates, so that neither always runs on a warm cache.
        std::int64_t floor = 0;
        if (i % 2 == 0)
            floor = floorbench::Floor(pool, floorbench::kSlots, floorOut);
        const auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < floorbench::kPasses; ++pass)
            benchmark::DoNotOptimize(GeneratePassword(services, passPool));
        const auto batch = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now() - start)
                               .count();
        if (i++ % 2 == 1)
            floor = floorbench::Floor(pool, floorbench::kSlots, floorOut);
        ratios.push_back(double(batch) / double(floor));
    }
    floorbench::Report(state, "batch", ratios);
    state.SetItemsProcessed(state.iterations() * 999 * 999);
}
BENCHMARK(BM_Batch999x999VsFloor)
    ->ArgName("huge")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(41);

// The floor as it was before it did a draw's whole work: the press's average count of 32-bit
// words (one draw in 2n rejected), each mapped to a character by a multiply and a shift, with no
// float, no rounding in double and no rejection. Kept only to set the two floors side by side.
std::int64_t MultiplyShiftFloor(const std::u16string& pool, std::u16string& out)
{
    static const std::array<unsigned char, 32> key = [] {
        std::array<unsigned char, 32> k;
        randombytes_buf(k.data(), k.size());
        return k;
    }();
    const std::uint64_t n = pool.size();
    const auto draws = static_cast<std::size_t>(
        std::llround(double(floorbench::kSlots) * (2.0 * double(n)) / (2.0 * double(n) - 1)));
    std::array<unsigned char, 4096> block;
    std::uint64_t nonce = 0;
    const auto start = std::chrono::steady_clock::now();
    out.resize(draws);
    for (std::size_t i = 0; i < draws;) {
        unsigned char nonceBytes[8];
        std::memcpy(nonceBytes, &nonce, 8);
        crypto_stream_chacha20(block.data(), block.size(), nonceBytes, key.data());
        ++nonce;
        for (std::size_t j = 0; j < block.size() && i < draws; j += 4, ++i) {
            std::uint32_t w;
            std::memcpy(&w, block.data() + j, 4);
            out[i] = pool[(w * n) >> 32];
        }
    }
    benchmark::DoNotOptimize(out.data());
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now() - start)
        .count();
}

// Each floor against the draws it stands for: the old floor (multiply and shift), today's floor
// and the generator's 999 x 999 batch on the 94 characters, the three run one after another in
// an order that rotates with every iteration. old_x and new_x are the medians of each floor's
// ratio to the batch of its iteration.
void BM_OldAndNewFloorVsBatch999x999(benchmark::State& state)
{
    UsePrintableAscii();
    RecordingMessages messages = MessagesOnStderr();
    QtClock clock;
    GeneratorServices services { messages, SodiumRandom::Instance(), clock, {} };
    const std::u16string pool = floorbench::PrintableAscii();
    std::u16string oldOut, newOut;
    PassPool passPool;
    std::vector<double> oldRatios, newRatios;
    std::size_t i = 0;
    for (auto _ : state) {
        std::int64_t took[3] = {};
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t side = (i + k) % 3;
            if (side == 0) {
                took[0] = MultiplyShiftFloor(pool, oldOut);
            } else if (side == 1) {
                took[1] = floorbench::Floor(pool, floorbench::kSlots, newOut);
            } else {
                const auto start = std::chrono::steady_clock::now();
                for (int pass = 0; pass < floorbench::kPasses; ++pass)
                    benchmark::DoNotOptimize(GeneratePassword(services, passPool));
                took[2] = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now() - start)
                              .count();
            }
        }
        ++i;
        oldRatios.push_back(double(took[0]) / double(took[2]));
        newRatios.push_back(double(took[1]) / double(took[2]));
    }
    floorbench::Report(state, "old", oldRatios);
    floorbench::Report(state, "new", newRatios);
}
BENCHMARK(BM_OldAndNewFloorVsBatch999x999)->Unit(benchmark::kMillisecond)->Iterations(41);

std::u16string RandomText(std::size_t length, std::uint32_t seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    std::u16string text(length, u'\0');
    for (auto& c : text)
        c = static_cast<char16_t>(unit(engine));
    return text;
}

// Filtering simbols of 1, 2, 4 and 8 MB through an excluds of a sixteenth of that: the time per
// item stays flat when the filter is linear in both lengths.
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
    ->Args({ 1 << 20, 1 << 16 })
    ->Args({ 2 << 20, 2 << 16 })
    ->Args({ 4 << 20, 4 << 16 })
    ->Args({ 8 << 20, 8 << 16 })
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// A file of 1, 2, 4 or 8 MB (range 0) of 64-character Cyrillic and Latin lines, read joined
// (range 1 = 1) and run together (range 1 = 0) through the real files, code page and event
// loop: the bytes per second stay flat when loading is linear in the size.
void BM_LoadFromFile(benchmark::State& state)
{
    QTemporaryDir dir;
    QtFiles files;
    platform::Cp1251 codePage;
    RecordingMessages messages = MessagesOnStderr();
    QtEventLoop events;
    FileServices services { files, codePage, messages, events };

    std::string bytes;
    const std::string line = "\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE"
                             "abcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()_+=-";
    const auto size = static_cast<std::size_t>(state.range(0)) << 20;
    while (bytes.size() < size) {
        bytes += line.substr(0, 62);
        bytes += "\r\n";
    }
    const std::u16string path = ToU16(dir.filePath("simbols"));
    std::u16string error;
    if (!files.WriteAll(path, bytes, error)) {
        state.SkipWithError("cannot write the test file");
        return;
    }
    const auto joinLines = static_cast<std::uint8_t>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadFromFile(path, joinLines, services));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.SetComplexityN(static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadFromFile)
    ->ArgNames({ "MB", "join" })
    ->ArgsProduct({ { 1, 2, 4, 8 }, { 1, 0 } })
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The event loop's yield runs real event processing only with an application object.
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
