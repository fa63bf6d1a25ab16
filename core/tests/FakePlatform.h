#pragma once

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// An in-memory file system that can fail to open, fail a read after a number of bytes and fail
// a write, and that hands out reads in chunks of a chosen size.
class MemoryFiles final : public platform::Files
{
public:
    std::map<std::u16string, std::string> files;
    std::vector<std::u16string> directories;

    std::size_t chunkLimit = SIZE_MAX; // the most bytes one Read delivers
    bool failOpen = false;
    std::optional<std::size_t> failReadAfter; // bytes delivered before the read fails
    bool failWrite = false;

    std::size_t reads = 0;
    std::size_t smallestRequest = SIZE_MAX;

    std::u16string DataDirectory() override { return u"data"; }
    std::u16string Join(const std::u16string& dir, const std::u16string& name) override
    {
        return dir + u"/" + name;
    }
    bool IsOrdinaryFile(const std::u16string& path) override { return files.count(path) != 0; }

    std::unique_ptr<platform::InputFile> OpenRead(
        const std::u16string& path, std::u16string& error) override
    {
        auto it = files.find(path);
        if (failOpen || it == files.end()) {
            error = u"Permission denied";
            return nullptr;
        }
        return std::make_unique<Input>(*this, it->second);
    }

    bool WriteAll(
        const std::u16string& path, std::string_view bytes, std::u16string& error) override
    {
        if (failWrite
            || std::find(directories.begin(), directories.end(), path) != directories.end()) {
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
        Input(MemoryFiles& owner, std::string bytes)
            : owner_(owner)
            , bytes_(std::move(bytes))
        { }

        std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) override
        {
            ++owner_.reads;
            owner_.smallestRequest = std::min(owner_.smallestRequest, size);
            std::size_t limit = bytes_.size();
            if (owner_.failReadAfter) {
                if (position_ >= *owner_.failReadAfter) {
                    error = u"Input/output error";
                    return -1;
                }
                limit = std::min(limit, *owner_.failReadAfter);
            }
            std::size_t count = std::min({ size, owner_.chunkLimit, limit - position_ });
            std::copy_n(bytes_.data() + position_, count, buffer);
            position_ += count;
            return static_cast<std::ptrdiff_t>(count);
        }

    private:
        MemoryFiles& owner_;
        std::string bytes_;
        std::size_t position_ = 0;
    };
};

// Records every message box in order.
class RecordingMessages final : public platform::Messages
{
public:
    struct Shown
    {
        std::u16string text;
        std::u16string title;
    };
    std::vector<Shown> shown;

    void Information(const std::u16string& text, const std::u16string& title) override
    {
        shown.push_back({ text, title });
    }
};

class CountingEventLoop final : public platform::EventLoop
{
public:
    int yields = 0;
    void Yield() override { ++yields; }
};

class FixedClock final : public platform::Clock
{
public:
    std::int32_t now = 45296; // 12:34:56
    std::int32_t TimeOfDay() override { return now; }
};

// Returns the given values in order and throws when they run out, so that a draw loop that never
// ends fails the test instead of hanging it.
class ScriptedRandom final : public platform::RandomSource
{
public:
    std::vector<float> values;
    std::size_t next = 0;
    std::vector<std::int32_t> seeds;

    void Reseed(std::int32_t seed) override { seeds.push_back(seed); }
    float Next() override
    {
        if (next == values.size())
            throw std::runtime_error("random script exhausted");
        return values[next++];
    }
};
