// Start-up and shutdown of the main window over the real file layer, with the file system
// failing under it. Each case checks that the sets the user had are whole on disk afterwards,
// that the program said what failed, and counts the bytes lost.

#include "FailingSync.h"
#include "FaultHarness.h"
#include "SampleSet.h"
#include "SmallDisk.h"
#include "qt/Text.h"
#include "tests/support/FaultyFiles.h"
#include "tests/support/PermissionBitsEnforced.h"
#include "tests/support/TextPrinter.h"

#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "qt/QtEventLoop.h"
#include "qt/QtFiles.h"
#include "windows/frmMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

struct Tally
{
    int cases = 0;
    std::size_t bytesLost = 0;
};

Tally& Faults()
{
    static Tally tally;
    return tally;
}

class Summary final : public testing::Environment
{
public:
    void TearDown() override
    {
        std::printf("[ faults   ] %d fault cases tried, %zu bytes of the user's sets lost\n",
            Faults().cases, Faults().bytesLost);
    }
};

[[maybe_unused]] testing::Environment* const kSummary
    = testing::AddGlobalTestEnvironment(new Summary);

class FileFaults : public testing::Test
{
public:
    QTemporaryDir root;
    // The data directory lies one level down, so that a small disk can be mounted above it.
    QString disk = root.filePath("disk");
    QString data = disk + "/data";
    QtFiles qtFiles;
    FaultyFiles files { qtFiles, ToU16(data) };
    platform::Cp1251 codePage;
    RecordingMessages messages;
    QtEventLoop events;
    RecordingClipboard clipboard;
    FakeRandom random { 0x5EED };
    FixedClock clock { 43200 };
    FixedLocale numbers;
    FakeMainView view;
    frmMain form { view,
        MainServices { files, codePage, messages, events, clipboard, random, clock, numbers, {} } };

    std::optional<SmallDisk> smallDisk;
    std::optional<PermissionBitsEnforced> permissionBits;
    std::vector<std::function<void()>> undo;

    FileFaults()
    {
        PassSettings = PassSettingsRecord {};
        view.closed = [this] { form.Form_Unload(); };
    }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(data)); }
    void TearDown() override
    {
        Lift();
        smallDisk.reset();
    }

    QString Path(const QString& name) const { return data + '/' + name; }
    std::string Saved(const std::u16string& text) const { return codePage.Encode(text) + "\r\n"; }
    void Put(const QString& name, const std::u16string& text)
    {
        ASSERT_TRUE(WriteBytes(Path(name), Saved(text))) << name.toStdString();
    }

    // Chmod as a real obstacle: permission bits bind this thread from now on. False when they
    // cannot be made to (root without the right to lower its capabilities).
    bool EnforcePermissionBits()
    {
        permissionBits.emplace();
        return permissionBits->Active();
    }
    void Chmod(const QString& name, mode_t mode)
    {
        const QByteArray path = QFile::encodeName(Path(name));
        struct stat old;
        ASSERT_EQ(stat(path.constData(), &old), 0);
        ASSERT_EQ(chmod(path.constData(), mode), 0);
        undo.push_back([path, old] { chmod(path.constData(), old.st_mode & 07777); });
    }

    // Ends every fault, so that the checks see the files as they are.
    void Lift()
    {
        FailingSync::FailSync(0);
        FailingSync::FailCloseAfterSync(0);
        permissionBits.reset();
        if (smallDisk)
            smallDisk->LiftLimit();
        for (auto it = undo.rbegin(); it != undo.rend(); ++it)
            (*it)();
        undo.clear();
    }

    void ExpectErrorMessages(std::size_t count, const char* when)
    {
        ASSERT_EQ(messages.shown.size(), count) << when;
        for (const auto& shown : messages.shown) {
            EXPECT_TRUE(shown.title == u"Error") << when << ": " << Utf8(shown.title);
            EXPECT_FALSE(shown.text.empty()) << when;
            std::printf("[ message  ] %s: \"%s\"\n", when, Utf8(shown.text).c_str());
        }
        messages.shown.clear();
    }

    // Every entry of before is in after as it was, but for those the user stored anew.
    void ExpectWhole(const std::map<QString, std::string>& before,
        const std::map<QString, std::string>& after, const std::map<QString, std::string>& stored)
    {
        std::map<QString, std::string> expected = before;
        for (const auto& [name, bytes] : stored)
            expected[name] = bytes;
        ++Faults().cases;
        for (const auto& [name, bytes] : expected) {
            const auto now = after.find(name);
            const std::string& found = now == after.end() ? "<gone>" : now->second;
            EXPECT_TRUE(found == bytes) << name.toStdString() << " holds " << found.size()
                                        << " bytes, " << bytes.size() << " expected";
            if (stored.count(name) == 0)
                Faults().bytesLost += LostBytes(bytes, found);
        }
        for (const auto& [name, bytes] : after)
            EXPECT_EQ(expected.count(name), 1u) << name.toStdString() << " was left behind";
    }

    void Report(const std::string& method)
    {
        RecordProperty("fault", method);
        std::printf("[ fault    ] %s\n", method.c_str());
    }
};

// The sets the user had: simbols spans several read blocks, excluds is one line, so that both
// come back from a load and a save unchanged.
const std::u16string kOldSimbols = SampleSet(300'000, 0);
const std::u16string kOldExcluds = u"0OoIl1|";

void OldFiles(FileFaults& f)
{
    f.Put("simbols", kOldSimbols);
    f.Put("excluds", kOldExcluds);
}

// --- A load that fails: the file that was read in part is not written back ----------------

struct LoadFault
{
    const char* name;
    const char* file; // the file that fails: "simbols" or "excluds"
    // Puts the user's old files in place.
    std::function<void(FileFaults&)> arrange;
    // Breaks the reading of that file; returns how.
    std::function<std::string(FileFaults&)> fault;
};

class LoadFaults : public FileFaults, public testing::WithParamInterface<LoadFault>
{ };

TEST_P(LoadFaults, TheFileReadInPartIsNotWrittenBack)
{
    const LoadFault& c = GetParam();
    c.arrange(*this);
    const auto before = Snapshot(data);

    const std::string method = c.fault(*this);
    Report(method);
    form.Form_Load();
    ExpectErrorMessages(1, "load");
    // The other set is read whole.
    if (QString(c.file) == "simbols")
        EXPECT_TRUE(PassSettings.Excluds == kOldExcluds);
    else
        EXPECT_TRUE(PassSettings.Simbols == kOldSimbols);

    view.Close();
    ExpectErrorMessages(0, "unload");
    Lift();
    ExpectWhole(before, Snapshot(data), {});
}

// A failure inside the second read block, in the middle of a line.
constexpr std::size_t kInsideALine = 64 * 1024 + 37;

INSTANTIATE_TEST_SUITE_P(Files, LoadFaults,
    testing::Values(LoadFault { "ReadFailsAtTheFirstByte", "simbols", OldFiles,
                        [](FileFaults& f) {
                            f.files.failReadAfter[u"simbols"] = 0;
                            return "injected read failure";
                        } },
        LoadFault { "ReadFailsInsideALine", "simbols", OldFiles,
            [](FileFaults& f) {
                f.files.failReadAfter[u"simbols"] = kInsideALine;
                return "injected read failure";
            } },
        LoadFault { "ExcludsReadFailsPartWay", "excluds", OldFiles,
            [](FileFaults& f) {
                f.files.failReadAfter[u"excluds"] = 3;
                return "injected read failure";
            } },
        // The kernel fails every read of this file with EIO: the real QFile error path.
        LoadFault { "KernelFailsTheRead", "simbols",
            [](FileFaults& f) {
                ASSERT_TRUE(QFile::link("/proc/self/mem", f.Path("simbols")));
                f.Put("excluds", kOldExcluds);
            },
            [](FileFaults&) { return std::string("real EIO (/proc/self/mem)"); } },
        LoadFault { "SimbolsUnreadable", "simbols", OldFiles,
            [](FileFaults& f) -> std::string {
                f.Chmod("simbols", 0);
                if (f.EnforcePermissionBits())
                    return "real EACCES (chmod 000)";
                f.files.failOpen.insert(u"simbols");
                return "injected open failure (root may not lower its capabilities)";
            } },
        LoadFault { "ExcludsUnreadable", "excluds", OldFiles,
            [](FileFaults& f) -> std::string {
                f.Chmod("excluds", 0);
                if (f.EnforcePermissionBits())
                    return "real EACCES (chmod 000)";
                f.files.failOpen.insert(u"excluds");
                return "injected open failure (root may not lower its capabilities)";
            } }),
    [](const testing::TestParamInfo<LoadFault>& info) { return std::string(info.param.name); });

// --- A save that fails: the old file stays whole, the other file is still written ---------

struct SaveFault
{
    const char* name;
    // Puts the user's old files in place (and the disk under them).
    std::function<void(FileFaults&)> arrange;
    // Makes the writes fail; returns how.
    std::function<std::string(FileFaults&)> fault;
    // What the user stored in the settings dialog before closing.
    std::u16string simbols;
    std::u16string excluds;
    std::size_t messages; // shown at shutdown
    std::vector<QString> written; // files that take the stored sets
};

class SaveFaults : public FileFaults, public testing::WithParamInterface<SaveFault>
{ };

TEST_P(SaveFaults, TheOldFileStaysWhole)
{
    const SaveFault& c = GetParam();
    c.arrange(*this);
    const auto before = Snapshot(data);

    form.Form_Load();
    ExpectErrorMessages(0, "load");
    const std::string method = c.fault(*this);
    Report(method);
    PassSettings.Simbols = c.simbols;
    PassSettings.Excluds = c.excluds;

    view.Close();
    ExpectErrorMessages(c.messages, "unload");
    Lift();
    std::map<QString, std::string> stored;
    for (const QString& name : c.written)
        stored[name] = Saved(name == "simbols" ? c.simbols : c.excluds);
    ExpectWhole(before, Snapshot(data), stored);
}

// A tmpfs of 64 KiB with the old sets on it, the old simbols filling a third of it.
void OldFilesOnASmallDisk(FileFaults& f)
{
    f.smallDisk.emplace(f.disk, 64 * 1024);
    ASSERT_TRUE(QDir().mkpath(f.data));
    f.Put("simbols", SampleSet(20'000, 0));
    f.Put("excluds", kOldExcluds);
}

std::function<std::string(FileFaults&)> LeaveRoom(std::size_t room)
{
    return [room](FileFaults& f) {
        EXPECT_TRUE(f.smallDisk->LeaveRoom(room));
        return std::string(f.smallDisk->MethodName());
    };
}

const std::u16string kNewSimbols = SampleSet(40'000, 1);

std::string ReadOnlyDirectory(FileFaults& f)
{
    f.Chmod(".", 0555);
    if (f.EnforcePermissionBits())
        return "real EACCES (chmod 555 on the directory)";
    f.files.failWrite = { u"simbols", u"excluds" };
    return "injected write failure (root may not lower its capabilities)";
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFaults,
    testing::Values(
        // A directory is no file to load, silently; but it cannot be replaced by one either.
        SaveFault { "DirectoryStandsAtSimbols",
            [](FileFaults& f) {
                ASSERT_TRUE(QDir(f.data).mkpath("simbols/inner"));
                ASSERT_TRUE(WriteBytes(f.Path("simbols/inner/notes"), "keep me\r\n"));
                f.Put("excluds", kOldExcluds);
            },
            [](FileFaults&) { return std::string("real directory"); }, u"", u"new excluds", 1,
            { "excluds" } },
        SaveFault {
            "ReadOnlyDirectory", OldFiles, ReadOnlyDirectory, kNewSimbols, u"new excluds", 2, {} },
        // Even the five bytes of excluds find no room.
        SaveFault {
            "NoSpaceLeft", OldFilesOnASmallDisk, LeaveRoom(0), kNewSimbols, u"new excluds", 2, {} },
        SaveFault { "LessRoomThanTheNewSet", OldFilesOnASmallDisk,
            LeaveRoom(std::size_t { 16 } * 1024), kNewSimbols, u"new excluds", 1, { "excluds" } },
        // Written whole, but the disk never confirms it: the save failed and must say so.
        SaveFault { "SyncFails", OldFiles,
            [](FileFaults&) {
                FailingSync::FailSync(EIO);
                return std::string("injected fsync failure (EIO)");
            },
            kNewSimbols, u"new excluds", 2, {} },
        SaveFault { "CloseFails", OldFiles,
            [](FileFaults&) {
                FailingSync::FailCloseAfterSync(EDQUOT);
                return std::string("injected close failure (EDQUOT)");
            },
            kNewSimbols, u"new excluds", 2, {} },
        // A FIFO or device at a set's path loads as no file, and is no file to replace either.
        SaveFault { "FifoStandsAtExcluds",
            [](FileFaults& f) {
                f.Put("simbols", kOldSimbols);
                ASSERT_EQ(mkfifo(QFile::encodeName(f.Path("excluds")).constData(), 0644), 0);
            },
            [](FileFaults&) { return std::string("real FIFO"); }, kNewSimbols, u"new excluds", 1,
            { "simbols" } }),
    [](const testing::TestParamInfo<SaveFault>& info) { return std::string(info.param.name); });

// --- A failed save at the user's close, tried again once the user has mended the cause -----

struct RetryFault
{
    const char* name;
    // Makes the writes fail; returns how.
    std::function<std::string(FileFaults&)> fault;
    // What the user does before choosing «Повторить».
    std::function<void(FileFaults&)> mend;
};

class RetryFaults : public FileFaults, public testing::WithParamInterface<RetryFault>
{ };

TEST_P(RetryFaults, TheSetIsSavedOnceTheUserHasMendedTheCause)
{
    const RetryFault& c = GetParam();
    OldFilesOnASmallDisk(*this);
    form.Form_Load();
    const std::string method = c.fault(*this);
    Report(method);
    PassSettings.Simbols = kNewSimbols;
    PassSettings.Excluds = u"new excluds";
    // The first offer comes while the cause stands: the user tries again at once, which fails
    // again; then the user mends it and tries once more.
    messages.retries = { true, true };
    messages.onShow = [this, &c](const RecordingMessages::Shown&) {
        if (messages.asked.size() == 2)
            c.mend(*this);
    };

    form.Form_Unload(true);

    ASSERT_EQ(messages.asked.size(), 2u);
    for (const auto& asked : messages.asked)
        std::printf("[ offer    ] \"%s\"\n", Utf8(asked.text).c_str());
    EXPECT_TRUE(messages.shown.empty());
    Lift();
    ExpectWhole({}, Snapshot(data),
        { { "simbols", Saved(kNewSimbols) }, { "excluds", Saved(u"new excluds") } });
}

INSTANTIATE_TEST_SUITE_P(Files, RetryFaults,
    testing::Values(RetryFault { "NoSpaceLeft", LeaveRoom(0),
                        [](FileFaults& f) {
                            f.smallDisk->LiftLimit();
                            QFile::remove(f.disk + "/filler");
                        } },
        RetryFault { "ReadOnlyDirectory", ReadOnlyDirectory,
            [](FileFaults& f) {
                f.files.failWrite.clear();
                for (auto it = f.undo.rbegin(); it != f.undo.rend(); ++it)
                    (*it)();
                f.undo.clear();
            } }),
    [](const testing::TestParamInfo<RetryFault>& info) { return std::string(info.param.name); });

} // namespace
