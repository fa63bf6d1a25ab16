#pragma once

// One stand-in per platform interface, for tests, fuzz targets and benchmarks. Each is
// configured through its public members and records what it was asked, so a test states the
// world it needs instead of writing another class.

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/LocaleNumbers.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"
#include "platform/SysColors.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Files in memory, under "data/" unless told otherwise. Opening, reading part way and writing can
// be made to fail per path, and reads arrive in chunks of a chosen size.
class MemoryFiles final : public platform::Files
{
public:
    std::map<std::u16string, std::string> files;
    std::u16string dataDirectory = u"data";
    // Where a set is read from at start-up when that differs from where it is written (the copy
    // the program brings), by name.
    std::map<std::u16string, std::u16string> readPaths;

    std::size_t chunkLimit = SIZE_MAX; // the most bytes one Read delivers
    std::set<std::u16string> failOpen;
    std::map<std::u16string, std::size_t> failReadAfter; // bytes delivered before the read fails
    std::set<std::u16string> failWrite;

    std::vector<std::u16string> writes; // every write attempted, in order
    std::vector<std::u16string> cleaned; // every path whose stale saves were removed, in order
    std::size_t reads = 0;
    std::size_t smallestRequest = SIZE_MAX;

    std::u16string DataDirectory() override { return dataDirectory; }
    std::u16string Join(const std::u16string& dir, const std::u16string& name) override
    {
        return dir + u"/" + name;
    }
    std::u16string ReadPath(const std::u16string& name) override
    {
        const auto it = readPaths.find(name);
        return it == readPaths.end() ? WritePath(name) : it->second;
    }
    bool IsOrdinaryFile(const std::u16string& path) override { return files.count(path) != 0; }
    void RemoveStaleSaves(const std::u16string& path) override { cleaned.push_back(path); }

    std::unique_ptr<platform::InputFile> OpenRead(
        const std::u16string& path, std::u16string& error) override
    {
        const auto it = files.find(path);
        if (it == files.end()) {
            error = u"No such file or directory";
            return nullptr;
        }
        if (failOpen.count(path) != 0) {
            error = u"Permission denied";
            return nullptr;
        }
        const auto fail = failReadAfter.find(path);
        return std::make_unique<Input>(
            *this, it->second, fail == failReadAfter.end() ? SIZE_MAX : fail->second);
    }

    bool WriteAll(
        const std::u16string& path, std::string_view bytes, std::u16string& error) override
    {
        writes.push_back(path);
        if (failWrite.count(path) != 0) {
            error = u"No space left on device";
            return false;
        }
        files[path] = std::string(bytes);
        return true;
    }

private:
    class Input final : public platform::InputFile
    {
    public:
        Input(MemoryFiles& owner, std::string bytes, std::size_t failAfter)
            : owner_(owner)
            , bytes_(std::move(bytes))
            , failAfter_(failAfter)
        { }

        std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) override
        {
            ++owner_.reads;
            owner_.smallestRequest = std::min(owner_.smallestRequest, size);
            if (position_ >= failAfter_) {
                error = u"Input/output error";
                return -1;
            }
            const std::size_t limit = std::min(bytes_.size(), failAfter_);
            const std::size_t count = std::min({ size, owner_.chunkLimit, limit - position_ });
            std::copy_n(bytes_.data() + position_, count, buffer);
            position_ += count;
            return static_cast<std::ptrdiff_t>(count);
        }

    private:
        MemoryFiles& owner_;
        std::string bytes_;
        std::size_t failAfter_;
        std::size_t position_ = 0;
    };
};

// Records every message box in order; onShow runs for each, e.g. to end a helper process.
class RecordingMessages final : public platform::Messages
{
public:
    struct Shown
    {
        std::u16string text;
        std::u16string title;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::vector<Shown> shown;
    std::function<void(const Shown&)> onShow;
    // The user's answers to the offers to try again, in order; once they run out, «Не сохранять».
    std::vector<bool> retries;
    std::vector<Shown> asked;

    void Information(const std::u16string& text, const std::u16string& title) override
    {
        shown.push_back({ text, title });
        if (onShow)
            onShow(shown.back());
    }
    bool AskRetry(const std::u16string& text, const std::u16string& title) override
    {
        asked.push_back({ text, title });
        if (onShow)
            onShow(asked.back());
        if (asked.size() > retries.size())
            return false;
        return retries[asked.size() - 1];
    }
};

class CountingEventLoop final : public platform::EventLoop
{
public:
    int yields = 0;
    void Yield() override { ++yields; }
};

// Every call in order: "clear", or "set:" and the text.
class RecordingClipboard final : public platform::Clipboard
{
public:
    std::vector<std::u16string> calls;
    void Clear() override { calls.push_back(u"clear"); }
    void SetText(const std::u16string& text) override { calls.push_back(u"set:" + text); }
};

class FixedClock final : public platform::Clock
{
public:
    explicit FixedClock(std::int32_t time = 45296) // 12:34:56
        : now(time)
    { }
    std::int32_t now;
    std::int32_t TimeOfDay() override { return now; }
};

class FixedLocale final : public platform::LocaleNumbers
{
public:
    explicit FixedLocale(char16_t decimalSeparator = u'.')
        : separator(decimalSeparator)
    { }
    char16_t separator;
    char16_t DecimalSeparator() const override { return separator; }
};

// One byte per code unit below 256, '?' for the rest: enough for texts in ASCII.
class Latin1CodePage final : public platform::CodePage
{
public:
    std::u16string Decode(std::string_view bytes) const override
    {
        std::u16string text;
        for (char c : bytes)
            text.push_back(static_cast<unsigned char>(c));
        return text;
    }
    std::string Encode(std::u16string_view text, std::size_t room) const override
    {
        std::string bytes;
        bytes.reserve(text.size() + room);
        for (char16_t c : text)
            bytes.push_back(c < 256 ? static_cast<char>(c) : '?');
        return bytes;
    }
};

// Either a script or a stream. Scripted (the default), it returns values in order, starting over
// when cycle is set and otherwise throwing when they run out, so that a draw loop that never
// ends fails the test instead of hanging it. Built with a seed, it draws from a small
// deterministic generator that yields values the way the real source does (the top 24 of 32
// bits over 2^24), so statistical tests never flake. Every re-seed is recorded.
class FakeRandom final : public platform::RandomSource
{
public:
    FakeRandom() = default;
    explicit FakeRandom(std::uint64_t streamSeed)
        : stream_(streamSeed)
    { }

    std::vector<float> values;
    bool cycle = false;
    std::size_t next = 0; // draws taken from the script
    std::vector<std::int32_t> seeds;
    std::function<void()> onNext; // runs before each draw, e.g. to change the world mid-press

    void Reseed(std::int32_t seed) override
    {
        seeds.push_back(seed);
        if (stream_)
            *stream_ ^= static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15u;
    }
    float Next() override
    {
        if (onNext)
            onNext();
        if (stream_)
            return SplitMix64();
        if (cycle && next == values.size())
            next = 0;
        if (next == values.size())
            throw std::runtime_error("random script exhausted");
        return values[next++];
    }

private:
    float SplitMix64()
    {
        std::uint64_t z = (*stream_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        const auto bits = static_cast<std::uint32_t>(z >> 32);
        return static_cast<float>(bits >> 8) / 16777216.0f;
    }

    std::optional<std::uint64_t> stream_;
};

// Index i answers base + i * step, except the indices named in colors; the defaults give
// RGB(i, i, i), so a test sees which index was asked for.
class FakeSysColors final : public platform::SysColors
{
public:
    std::map<std::int32_t, std::int32_t> colors;
    std::int32_t base = 0;
    std::int32_t step = 0x010101;

    std::int32_t GetSysColor(std::int32_t index) const override
    {
        const auto it = colors.find(index);
        return it != colors.end() ? it->second : base + index * step;
    }
};
