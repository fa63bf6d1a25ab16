/*
 * Ties the two calls together through lastSynced: fsync notes its descriptor there, and close
 * reports its armed error for that descriptor alone.
 */
#include "FailingSync.h"

#include <atomic>
#include <cerrno>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> syncFailure { 0 };
std::atomic<int> closeFailure { 0 };
std::atomic<int> lastSynced { -1 };

} // namespace

void FailingSync::FailSync(int code)
{
    syncFailure = code;
}

void FailingSync::FailCloseAfterSync(int code)
{
    closeFailure = code;
    lastSynced = -1;
}

extern "C" int fsync(int fd)
{
    lastSynced = fd;
    // Calling fsync by name here would recurse into this definition.
    const long result = syscall(SYS_fsync, fd);
    if (result == 0 && syncFailure != 0) {
        errno = syncFailure;
        return -1;
    }
    return static_cast<int>(result);
}

extern "C" int close(int fd)
{
    const long result = syscall(SYS_close, fd);
    if (result == 0 && closeFailure != 0 && fd == lastSynced) {
        // The kernel reuses descriptor numbers, so a file opened later under this one must not
        // match.
        lastSynced = -1;
        errno = closeFailure;
        return -1;
    }
    return static_cast<int>(result);
}
