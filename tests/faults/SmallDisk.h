#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdint>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

// A directory in which writes run out of room after a few kilobytes: a tmpfs of that size
// mounted there, or, where mounting is not permitted, a limit on the size of any file this
// process writes (the kernel then fails the write with "File too large"). Both are real
// failures of the kernel; neither is simulated.
class SmallDisk
{
public:
    enum class Kind { Tmpfs, FileSizeLimit };

    SmallDisk(const QString& directory, std::size_t bytes)
        : directory_(QFile::encodeName(directory))
    {
        PrivateMounts();
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", directory_.constData(), "tmpfs", 0, options.c_str()) == 0) {
            kind_ = Kind::Tmpfs;
            mounted_ = true;
        }
    }
    ~SmallDisk()
    {
        LiftLimit();
        if (mounted_)
            umount2(directory_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    Kind Method() const { return kind_; }
    const char* MethodName() const
    {
        return kind_ == Kind::Tmpfs ? "tmpfs" : "file size limit (mount not permitted)";
    }

    // Fills the tmpfs but for about `room` bytes; without one, from now on no file may grow
    // beyond `room` bytes. Call after the old files are in place.
    bool LeaveRoom(std::size_t room)
    {
        if (kind_ == Kind::FileSizeLimit) {
            oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &oldLimit_);
            rlimit limit = oldLimit_;
            limit.rlim_cur = room;
            limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
            return limited_;
        }
        QFile filler(QString::fromLocal8Bit(directory_) + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) { }
        filler.close();
        // tmpfs hands out whole pages: giving back the room in pages leaves exactly that much.
        return room == 0 || filler.resize(filler.size() - static_cast<qint64>(room));
    }

    // Ends the file size limit so that the test's own checks and clean-up may write again.
    void LiftLimit()
    {
        if (!limited_)
            return;
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldSignal_);
        limited_ = false;
    }

private:
    // In a mount namespace of its own the tmpfs vanishes with the process even if it crashes;
    // where that is refused the mount is made in the shared one and undone on destruction.
    static void PrivateMounts()
    {
        static const bool done = unshare(CLONE_NEWNS) == 0
            && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        (void)done;
    }

    QByteArray directory_;
    Kind kind_ = Kind::FileSizeLimit;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit oldLimit_ {};
    void (*oldSignal_)(int) = SIG_DFL;
};
