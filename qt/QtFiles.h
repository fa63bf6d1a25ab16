#pragma once

#include "platform/Files.h"

#include <QString>

// The character-set files on the local file system. Saves go through a temporary file beside the
// target that replaces it only when complete.
class QtFiles final : public platform::Files
{
public:
    std::u16string DataDirectory() override;
    std::u16string Join(const std::u16string& dir, const std::u16string& name) override;
    bool IsOrdinaryFile(const std::u16string& path) override;
    std::unique_ptr<platform::InputFile> OpenRead(
        const std::u16string& path, std::u16string& error) override;
    bool WriteAll(
        const std::u16string& path, std::string_view bytes, std::u16string& error) override;

    // programDir when it is a directory that can be written; otherwise the user's configuration
    // directory for this application, created when missing (programDir when there is none).
    static QString DataDirectoryFor(const QString& programDir);
};
