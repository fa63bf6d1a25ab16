#include "qt/ProcessSafety.h"

#include <sys/prctl.h>
#include <sys/resource.h>

void DisableCoreDumps()
{
    // Both: a raised limit of a child shell does not reach us, and not being dumpable also
    // covers a system's core pattern that pipes dumps to a collector whatever the limit.
    const rlimit none { 0, 0 };
    setrlimit(RLIMIT_CORE, &none);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}
