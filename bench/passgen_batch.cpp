// One Generate press of the program at its largest settings, as a whole process: 999 passwords
// of 999 printable ASCII characters from the real random source, one per line on stdout.

#include "core/GeneratePassword.h"
#include "core/PassSettings.h"
#include "qt/QtClock.h"
#include "random/SodiumRandom.h"

#include <cstdio>
#include <string>

namespace {

class StderrMessages final : public platform::Messages
{
public:
    void Information(const std::u16string& text, const std::u16string&) override
    {
        std::fprintf(stderr, "%zu-character message\n", text.size());
    }
};

} // namespace

int main()
{
    for (char16_t c = 33; c < 127; ++c)
        PassSettings.Simbols.push_back(c);
    PassSettings.LenPass = 999;
    PassSettings.NPass = 999;

    StderrMessages messages;
    QtClock clock;
    GeneratorServices services { messages, SodiumRandom::Instance(), clock, {} };

    std::string out;
    out.reserve(static_cast<std::size_t>(PassSettings.NPass) * (PassSettings.LenPass + 1));
    for (int i = 0; i < PassSettings.NPass; ++i) {
        // The pool is ASCII: each code unit is its own byte.
        for (char16_t c : GeneratePassword(services))
            out.push_back(static_cast<char>(c));
        out.push_back('\n');
    }
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
