// Saves two large character sets in turn, for ever, through the real file routines, telling
// on stdout when each save begins and ends, so that a test can kill it at any moment.
// Usage: faults_saver PATH MEGABYTES

#include "SampleSet.h"
#include "qt/Text.h"

#include "core/CharacterFiles.h"
#include "platform/Cp1251.h"
#include "qt/QtFiles.h"
#include "tests/support/FakePlatform.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// Unbuffered, so that what the test reads after the kill is all that happened.
void Tell(const std::string& line)
{
    const std::string out = line + "\n";
    if (write(STDOUT_FILENO, out.data(), out.size()) != static_cast<ssize_t>(out.size()))
        std::_Exit(4);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::u16string path = ToU16(QString::fromLocal8Bit(argv[1]));
    const std::size_t size = std::strtoul(argv[2], nullptr, 10) * 1'000'000;
    const std::u16string sets[2] = { SampleSet(size, 0), SampleSet(size + 1000, 1) };

    QtFiles files;
    platform::Cp1251 codePage;
    RecordingMessages messages;
    messages.onShow = [](const RecordingMessages::Shown& shown) {
        std::fprintf(stderr, "%s: %s\n", ToQString(shown.title).toUtf8().constData(),
            ToQString(shown.text).toUtf8().constData());
        std::_Exit(3);
    };
    CountingEventLoop events;
    FileServices services { files, codePage, messages, events };
    Tell("ready");
    // The file starts as set 0: the first save replaces it with set 1.
    for (unsigned i = 1;; ++i) {
        const std::string which = std::to_string(i % 2);
        Tell("begin " + which);
        SaveToFile(sets[i % 2], path, services);
        Tell("end " + which);
    }
}
