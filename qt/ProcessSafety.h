#pragma once

// Keeps the passwords in this process's memory out of core dumps and away from other processes
// of the same user that would read it through ptrace or /proc. Call first thing in main().
void DisableCoreDumps();
