#include "qt/ProcessSafety.h"

#include <windows.h>

void DisableCoreDumps()
{
    // No "program has stopped working" box that would keep the process, and its passwords,
    // alive for a debugger to attach to, and no crash report carrying a dump of its memory.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // Windows Error Reporting would still collect a dump on its own; exclude the program by its
    // file name. The function is missing where WER is (Wine, some editions): look it up.
    using Exclude = HRESULT(WINAPI*)(PCWSTR, BOOL);
    if (HMODULE wer = LoadLibraryW(L"wer.dll")) {
        const auto exclude = reinterpret_cast<Exclude>(
            reinterpret_cast<void*>(GetProcAddress(wer, "WerAddExcludedApplication")));
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        if (exclude && length > 0 && length < MAX_PATH)
            exclude(path, FALSE);
    }
}
