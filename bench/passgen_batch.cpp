// The generator's part of one Generate press at the program's largest settings, as a whole
// process: 999 passwords of 999 printable ASCII characters from the real random source, one per
// line on stdout. With --floor, the same output from the floor instead: the press's draws straight
// from a ChaCha20 keystream, mapped as the generator maps them (KeystreamFloor.h).

#include "bench/KeystreamFloor.h"
#include "core/GeneratePassword.h"
#include "core/PassSettings.h"
#include "qt/QtClock.h"
#include "random/SodiumRandom.h"
#include "tests/support/FakePlatform.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    using namespace floorbench;
    const std::u16string pool = PrintableAscii();
    std::string out;
    out.reserve(static_cast<std::size_t>(kPasses) * (kLength + 1));
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) {
        std::u16string chars;
        Floor(pool, kSlots, chars);
        for (int i = 0; i < kPasses; ++i) {
            // The pool is ASCII: each code unit is its own byte.
            for (int j = 0; j < kLength; ++j)
                out.push_back(static_cast<char>(chars[i * kLength + j]));
            out.push_back('\n');
        }
    } else {
        PassSettings.Simbols = pool;
        PassSettings.LenPass = kLength;
        PassSettings.NPass = kPasses;
        RecordingMessages messages;
        messages.onShow = [](const RecordingMessages::Shown& shown) {
            std::fprintf(stderr, "%zu-character message\n", shown.text.size());
        };
        QtClock clock;
        GeneratorServices services { messages, SodiumRandom::Instance(), clock, {} };
        PassPool passPool;
        for (int i = 0; i < kPasses; ++i) {
            for (char16_t c : GeneratePassword(services, passPool))
                out.push_back(static_cast<char>(c));
            out.push_back('\n');
        }
    }
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
