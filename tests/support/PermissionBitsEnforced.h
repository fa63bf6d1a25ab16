#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <thread>

// Makes permission bits stop the calling thread even when it runs as root, by lowering the two
// capabilities that override them from its effective set while the object lives. Capabilities
// belong to a thread: only file operations made on this thread are affected.
class PermissionBitsEnforced
{
public:
    PermissionBitsEnforced()
    {
        if (geteuid() != 0) {
            active_ = true;
            return;
        }
        if (!Get(saved_))
            return;
        __user_cap_data_struct lowered[2] = { saved_[0], saved_[1] };
        lowered[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH));
        lowered_ = Set(lowered);
        active_ = lowered_;
    }
    ~PermissionBitsEnforced()
    {
        if (lowered_)
            Set(saved_);
    }
    PermissionBitsEnforced(const PermissionBitsEnforced&) = delete;
    PermissionBitsEnforced& operator=(const PermissionBitsEnforced&) = delete;

    // False when the process runs as root and may not change its capabilities: then chmod is
    // no obstacle, and a test must inject the failure instead.
    bool Active() const { return active_; }

private:
    static unsigned Bit(int capability) { return 1u << capability; }
    static bool Get(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        return syscall(SYS_capget, &header, data) == 0;
    }
    static bool Set(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        return syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct saved_[2] {};
    bool lowered_ = false;
    bool active_ = false;
};

// Runs check on a thread of its own as the unprivileged user nobody when the process runs as
// root. A check through access(2), as QFileInfo::isWritable makes, is judged by the real user
// and the permitted capabilities, which PermissionBitsEnforced leaves alone. The raw system call
// changes only that thread, which ends with the check; false when the user cannot be changed.
inline bool RunAsUnprivileged(const std::function<void()>& check)
{
    if (geteuid() != 0) {
        check();
        return true;
    }
    bool changed = false;
    std::thread([&] {
        constexpr long nobody = 65534;
        changed = syscall(SYS_setresgid, nobody, nobody, nobody) == 0
            && syscall(SYS_setresuid, nobody, nobody, nobody) == 0;
        if (changed)
            check();
    }).join();
    return changed;
}
