/*
 * Answers DataDirectory with the path given at construction and forwards the other operations to
 * its own QtFiles, so code that builds its paths from that directory does real disk work there.
 */
#pragma once

#include "qt/QtFiles.h"

#include <memory>
#include <string>
#include <utility>

// The real files, found in a benchmark's own directory instead of the program's.
class FilesIn final : public platform::Files
{
public:
    explicit FilesIn(std::u16string dir)
        : dir_(std::move(dir))
    { }
    // Returned as given: nothing here creates the directory or checks that it exists.
    std::u16string DataDirectory() override { return dir_; }
    std::u16string Join(const std::u16string& dir, const std::u16string& name) override
    {
        return real_.Join(dir, name);
    }
    bool IsOrdinaryFile(const std::u16string& path) override { return real_.IsOrdinaryFile(path); }
    std::unique_ptr<platform::InputFile> OpenRead(
        const std::u16string& path, std::u16string& error) override
    {
        return real_.OpenRead(path, error);
    }
    // The path is passed on unchanged without consulting dir_, so one not built from DataDirectory
    // is written wherever it points.
    bool WriteAll(
        const std::u16string& path, std::string_view bytes, std::u16string& error) override
    {
        return real_.WriteAll(path, bytes, error);
    }

private:
    QtFiles real_;
    std::u16string dir_;
};
