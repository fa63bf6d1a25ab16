#pragma once

#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

// The real file layer with a data directory of the user's choice (a test's or a benchmark's
// folder), and a fault injected where the kernel cannot be made to produce it. Paths are passed
// through untouched; the faults are chosen by the file's name.
class FaultyFiles final : public platform::Files
{
public:
    FaultyFiles(platform::Files& real, std::u16string dataDirectory)
        : real_(real)
        , dataDirectory_(std::move(dataDirectory))
    { }

    std::map<std::u16string, std::size_t> failReadAfter; // bytes delivered before the read fails
    std::set<std::u16string> failOpen;
    std::set<std::u16string> failWrite;

    std::u16string DataDirectory() override { return dataDirectory_; }
    std::u16string Join(const std::u16string& dir, const std::u16string& name) override
    {
        return real_.Join(dir, name);
    }
    bool IsOrdinaryFile(const std::u16string& path) override { return real_.IsOrdinaryFile(path); }

    std::unique_ptr<platform::InputFile> OpenRead(
        const std::u16string& path, std::u16string& error) override
    {
        if (failOpen.count(Name(path)) != 0) {
            error = Describe(EACCES);
            return nullptr;
        }
        auto file = real_.OpenRead(path, error);
        const auto fail = failReadAfter.find(Name(path));
        if (!file || fail == failReadAfter.end())
            return file;
        return std::make_unique<FailingInput>(std::move(file), fail->second);
    }

    bool WriteAll(
        const std::u16string& path, std::string_view bytes, std::u16string& error) override
    {
        if (failWrite.count(Name(path)) != 0) {
            error = Describe(EROFS);
            return false;
        }
        return real_.WriteAll(path, bytes, error);
    }

    // The C library's wording, as the real layer would give it.
    static std::u16string Describe(int code)
    {
        const char* text = std::strerror(code);
        return std::u16string(text, text + std::strlen(text));
    }

private:
    // Delivers the real file's bytes up to a limit, then fails as a bad sector would.
    class FailingInput final : public platform::InputFile
    {
    public:
        FailingInput(std::unique_ptr<platform::InputFile> real, std::size_t limit)
            : real_(std::move(real))
            , left_(limit)
        { }

        std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) override
        {
            if (left_ == 0) {
                error = Describe(EIO);
                return -1;
            }
            const std::ptrdiff_t count = real_->Read(buffer, std::min(size, left_), error);
            if (count > 0)
                left_ -= static_cast<std::size_t>(count);
            return count;
        }

    private:
        std::unique_ptr<platform::InputFile> real_;
        std::size_t left_;
    };

    static std::u16string Name(const std::u16string& path)
    {
        const auto slash = path.find_last_of(u'/');
        return slash == std::u16string::npos ? path : path.substr(slash + 1);
    }

    platform::Files& real_;
    std::u16string dataDirectory_;
};
