#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A file opened for reading; bytes arrive in chunks of any size.
class InputFile
{
public:
    virtual ~InputFile() = default;
    // Reads up to size bytes. Returns the count read (0 at the end of the file), or -1 on a
    // failure, with the platform's description of it in error.
    virtual std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) = 0;
    // The file's size in bytes when known, else 0. Lets a reader make room for a large file
    // once instead of growing its text, and copying it whole, again and again.
    virtual std::size_t SizeHint() const { return 0; }
};

// The file system as the character-set files need it.
class Files
{
public:
    virtual ~Files() = default;
    // The directory the character-set files are written to: the program's own directory, or the
    // user's configuration directory when the program's directory cannot be written or the
    // program is an installed copy.
    virtual std::u16string DataDirectory() = 0;
    // dir and name joined by the platform's separator.
    virtual std::u16string Join(const std::u16string& dir, const std::u16string& name) = 0;
    // Where the set of that name is read from at start-up. It differs from where it is written
    // when the user has no copy of their own yet and the program brings one.
    virtual std::u16string ReadPath(const std::u16string& name) { return WritePath(name); }
    virtual std::u16string WritePath(const std::u16string& name)
    {
        return Join(DataDirectory(), name);
    }
    // True when an ordinary, visible file stands at path (a directory does not count).
    virtual bool IsOrdinaryFile(const std::u16string& path) = 0;
    // Null on failure, with the platform's description in error.
    virtual std::unique_ptr<InputFile> OpenRead(const std::u16string& path, std::u16string& error)
        = 0;
    // Replaces the whole content of path atomically, where a regular file or nothing stands
    // (also at the end of a link): on failure the old content stays whole and error holds the
    // platform's description.
    virtual bool WriteAll(const std::u16string& path, std::string_view bytes, std::u16string& error)
        = 0;
    // Removes what saves of path that were killed midway left beside its file: the user's own
    // temporary files, old enough and not held by a save that still runs.
    virtual void RemoveStaleSaves(const std::u16string& /*path*/) { }
};

} // namespace platform
