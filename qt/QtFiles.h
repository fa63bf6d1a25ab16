#pragma once

#include "platform/Files.h"

#include <QString>

// The character-set files on the local file system. Saves go through a temporary file beside the
// target that replaces it only when written, synced and closed. In a folder other users may
// write, a link at a set's name is followed only when it is the running user's or the folder
// owner's, and the names are opened from the folder so that a link swapped in meanwhile is not.
class QtFiles final : public platform::Files
{
public:
    std::u16string DataDirectory() override;
    std::u16string Join(const std::u16string& dir, const std::u16string& name) override;
    std::u16string ReadPath(const std::u16string& name) override;
    bool IsOrdinaryFile(const std::u16string& path) override;
    std::unique_ptr<platform::InputFile> OpenRead(
        const std::u16string& path, std::u16string& error) override;
    bool WriteAll(
        const std::u16string& path, std::string_view bytes, std::u16string& error) override;
    void RemoveStaleSaves(const std::u16string& path) override;

    // True for the layout an install makes: programDir is a bin/ beside share/passgen/ with the
    // default set in it. Such a copy keeps the user's sets with the user, even when it could
    // write its own folder (root's run of a packaged copy).
    static bool IsInstalledCopy(const QString& programDir);
    // programDir when it is a directory that can be written, no installed copy and holds no link
    // at a set's name that another user planted; otherwise the user's configuration directory
    // for this application, created 0700 when missing (programDir when it cannot be made). With
    // no real home to hold that directory, a path that is not absolute, so that saving there
    // fails with a message that says so.
    static QString DataDirectoryFor(const QString& programDir);
    // Where the set name is read from: where it is written, unless the user has no copy there
    // yet and the program brings one (beside a read-only portable copy, or the default set of an
    // installed copy).
    static QString ReadPathFor(const QString& programDir, const QString& name);
};
