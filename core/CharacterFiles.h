#pragma once

#include "platform/CodePage.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <cstdint>
#include <string>

// What the two file routines reach the outside through.
struct FileServices
{
    platform::Files& files;
    const platform::CodePage& codePage;
    platform::Messages& messages;
    platform::EventLoop& events;
};

// Stores text followed by CR LF, replacing the file atomically. On failure it shows which file
// could not be written, with the platform's description, in a message box titled "Error", leaves
// the old content whole and returns false. With offerRetry the box lets the user try again, as
// often as they like, once they have mended the cause (freed space, put the rights back).
bool SaveToFile(const std::u16string& text, const std::u16string& path, FileServices& services,
    bool offerRetry = false);

// The file's lines, joined by CR LF when JoinLines is 1, else put one after the other; the empty
// text when no ordinary file stands at path. A failure to open or read shows which file, with the
// platform's description, titled "Error", and returns what was read before it; *failed then
// becomes true.
std::u16string LoadFromFile(const std::u16string& path, std::uint8_t JoinLines,
    FileServices& services, bool* failed = nullptr);
