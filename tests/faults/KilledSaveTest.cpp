// A save killed with SIGKILL at random moments: the file must hold the old set or the new one,
// each whole, and nothing must be left that the program could take for a set.

#include "FaultHarness.h"
#include "SampleSet.h"
#include "qt/Text.h"

#include "core/CharacterFiles.h"
#include "platform/Cp1251.h"
#include "qt/QtFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

constexpr std::size_t kMegabytes = 20;
constexpr int kKills = 10;
// Longer than a few saves, so that the kills fall at every stage of one: encoding, writing,
// syncing, renaming, and between two saves.
constexpr int kLongestWaitMs = 1500;

TEST(KilledSave, LeavesTheOldOrTheNewSetWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("simbols");
    const std::u16string sets[2]
        = { SampleSet(kMegabytes * 1'000'000, 0), SampleSet(kMegabytes * 1'000'000 + 1000, 1) };

    QtFiles files;
    platform::Cp1251 codePage;
    RecordingMessages messages;
    CountingEventLoop events;
    FileServices services { files, codePage, messages, events };
    const std::string saved[2]
        = { codePage.Encode(sets[0]) + "\r\n", codePage.Encode(sets[1]) + "\r\n" };
    ASSERT_TRUE(SaveToFile(sets[0], ToU16(path), services));

    const unsigned seed = std::random_device {}();
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> wait(0, kLongestWaitMs);
    RecordProperty("seed", std::to_string(seed));

    int kills = 0;
    int insideASave = 0;
    int found[2] = { 0, 0 };
    int partial = 0;
    std::size_t bytesLost = 0;
    int leftovers = 0;
    int onDisk = 0; // the set the file held before this kill
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::SeparateChannels);
        saver.start(FAULTS_SAVER, { path, QString::number(kMegabytes) });
        ASSERT_TRUE(saver.waitForStarted());
        QByteArray told;
        while (!told.startsWith("ready\n")) {
            ASSERT_TRUE(saver.waitForReadyRead(60'000)) << saver.readAllStandardError().data();
            told += saver.readAllStandardOutput();
        }
        const int waitMs = wait(engine);
        QThread::msleep(static_cast<unsigned long>(waitMs));
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(60'000));
        told += saver.readAllStandardOutput();
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit)
            << "the saver stopped by itself: " << saver.readAllStandardError().data();
        ++kills;

        const QList<QByteArray> lines = told.trimmed().split('\n');
        const bool inside = lines.back().startsWith("begin");
        insideASave += inside;

        const std::string bytes = ReadBytes(path);
        const int whole = bytes == saved[0] ? 0 : bytes == saved[1] ? 1 : -1;
        std::printf("[ kill %2d  ] after %4d ms, %zu saves ended, %s: file holds %s\n", kill,
            waitMs, static_cast<std::size_t>(told.count("end ")),
            inside ? "inside a save" : "between saves",
            whole < 0        ? "a PARTIAL set"
                : whole == 0 ? "set 0 whole"
                             : "set 1 whole");
        if (whole < 0) {
            ++partial;
            bytesLost += LostBytes(saved[onDisk], bytes);
            ADD_FAILURE() << "kill " << kill << " left " << bytes.size() << " bytes";
            break;
        }
        ++found[whole];
        onDisk = whole;
        EXPECT_TRUE(LoadFromFile(ToU16(path), 1, services) == sets[whole]);

        // The program reads only the file of that very name; anything else a killed save left
        // is counted, and must not carry it.
        const QStringList names
            = QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (name == "simbols")
                continue;
            ++leftovers;
            EXPECT_NE(name, "excluds");
            std::printf("[ left     ] %s\n", name.toUtf8().constData());
        }
        EXPECT_TRUE(names.contains("simbols"));
    }
    EXPECT_TRUE(messages.shown.empty());
    // Kills that all fell between saves would prove nothing.
    EXPECT_GT(insideASave, 0) << "seed " << seed;
    std::printf("[ faults   ] %d kills (%d inside a save), old or new set whole %d/%d times, "
                "%d partial, %d files left behind, %zu bytes lost; seed %u\n",
        kills, insideASave, found[0] + found[1], kills, partial, leftovers, bytesLost, seed);
}

} // namespace
