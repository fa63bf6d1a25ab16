// Line splitting and decoding of the character-set files, against a reference model that reads
// the bytes one at a time. The first input byte picks the chunk size the file arrives in.
#include "core/CharacterFiles.h"
#include "platform/Cp1251.h"
#include "tests/support/FakePlatform.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A CR ends a line and takes a directly following LF with it; an LF on its own is ordinary
// content. So "a\r\nb\nc" gives two lines, "a" and "b\nc".
std::u16string Model(std::string_view bytes, bool join, const platform::CodePage& cp)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += bytes[i];
            open = true;
        }
    }
    // Only an unterminated last line is added here; a file that ends in CR gains no empty line
    // after it.
    if (open)
        lines.push_back(line);
    std::u16string result;
    for (const std::string& l : lines) {
        // The break depends on text already gathered, not on the line's number, so leading empty
        // lines vanish: CR CR "a" joins to "a", while "a" CR CR "b" keeps both breaks.
        if (join && !result.empty())
            result += u"\r\n";
        result += cp.Decode(l);
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // From 1 to 17, never 0: a byte of 16 gives 17, and 17 gives 1 again. Small chunks can part a
    // CR from its LF across two reads.
    const std::size_t chunk = 1 + data[0] % 17;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    MemoryFiles files;
    files.files[u"simbols"] = std::string(bytes);
    files.chunkLimit = chunk;
    platform::Cp1251 cp;
    RecordingMessages messages;
    // The file exists in memory, so a load that shows a message is itself a failure.
    messages.onShow = [](const RecordingMessages::Shown&) { std::abort(); };
    CountingEventLoop events;
    FileServices services { files, cp, messages, events };
    for (std::uint8_t join : { 0, 1 }) {
        if (LoadFromFile(u"simbols", join, services) != Model(bytes, join == 1, cp))
            std::abort();
    }
    return 0;
}
