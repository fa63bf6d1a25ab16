#include "qt/QtFiles.h"

#include "qt/Text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <string>

#include <windows.h>

#include <shlobj.h>

// Every call takes the wide path: the narrow one is the ANSI code page's, in which a Cyrillic
// user name may have no spelling. Files are opened as the bytes they are (no text mode anywhere).
namespace {

// A temporary file of a save this old is no save in progress, which holds it open unshared.
constexpr ULONGLONG kStaleAfterSeconds = 10;

std::wstring Native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

std::wstring Native(const std::u16string& path)
{
    return Native(ToQString(path));
}

// The system's own wording of a Win32 error, in the user's language.
std::u16string SystemMessage(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string message = length > 0
        ? std::u16string(reinterpret_cast<const char16_t*>(text), length)
        : u"ошибка Windows " + ToU16(QString::number(code));
    LocalFree(text);
    while (!message.empty() && (message.back() == u'\n' || message.back() == u'\r'))
        message.pop_back();
    return message;
}

class Handle
{
public:
    explicit Handle(HANDLE handle)
        : handle_(handle)
    { }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // False when the close itself failed; it is then closed all the same.
    bool Close()
    {
        if (!Valid())
            return true;
        const bool closed = CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

class WindowsInputFile final : public platform::InputFile
{
public:
    explicit WindowsInputFile(const std::u16string& path)
        // Other programs may read and even replace the file while it is open; a save of ours
        // moves a new file over it.
        : file_(CreateFileW(Native(path).c_str(), GENERIC_READ,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_FLAG_SEQUENTIAL_SCAN, nullptr))
    { }

    bool Open(std::u16string& error)
    {
        if (file_.Valid())
            return true;
        error = SystemMessage(GetLastError());
        return false;
    }

    std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string& error) override
    {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD count = 0;
        if (!ReadFile(file_.Get(), buffer, chunk, &count, nullptr)) {
            error = SystemMessage(GetLastError());
            return -1;
        }
        return static_cast<std::ptrdiff_t>(count);
    }

    std::size_t SizeHint() const override
    {
        LARGE_INTEGER size;
        return GetFileSizeEx(file_.Get(), &size) ? static_cast<std::size_t>(size.QuadPart) : 0;
    }

private:
    Handle file_;
};

// True when a file can be made in dir: QFileInfo::isWritable reads only the read-only attribute,
// so a folder under Program Files that the user may not write looks writable to it.
bool CanCreateFilesIn(const QString& dir)
{
    const std::wstring probe
        = Native(dir) + L"\\passgen-" + std::to_wstring(GetCurrentProcessId()) + L".probe";
    Handle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.Valid();
}

// The user's roaming application data folder (%APPDATA%) with the program's folder in it.
QString UserDataDirectory()
{
    wchar_t* folder = nullptr;
    QString dir;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder)))
        dir = QDir::fromNativeSeparators(QString::fromWCharArray(folder))
            + QLatin1String("/passgen");
    CoTaskMemFree(folder);
    return dir;
}

// Where a save puts its file: the path itself, or the file a link there leads to, so that the
// link stays and its file takes the text. A folder is left alone.
bool FindSaveTarget(std::wstring& path, std::u16string& error)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND)
            return true;
        error = SystemMessage(code);
        return false;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        Handle link(
            CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        wchar_t resolved[32768];
        const DWORD length = link.Valid()
            ? GetFinalPathNameByHandleW(link.Get(), resolved, 32768, FILE_NAME_NORMALIZED)
            : 0;
        if (length == 0 || length >= 32768) {
            error = SystemMessage(GetLastError());
            return false;
        }
        path.assign(resolved, length);
        return FindSaveTarget(path, error);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = u"это папка, а не файл";
        return false;
    }
    return true;
}

ULONGLONG Seconds(const FILETIME& time)
{
    return ((ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 10'000'000;
}

// An unused name beside the target, so that the move stays on one volume; the file is open.
HANDLE CreateTemporaryBeside(const std::wstring& target, std::wstring& name)
{
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-"
            + std::to_wstring(++serial) + L".tmp";
        const HANDLE file = CreateFileW(
            name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// 0, or the error of the write that failed.
DWORD WriteWhole(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return GetLastError();
        bytes.remove_prefix(written);
    }
    return 0;
}

} // namespace

QString QtFiles::DataDirectoryFor(const QString& programDir)
{
    if (QFileInfo(programDir).isDir() && !IsInstalledCopy(programDir)
        && CanCreateFilesIn(programDir))
        return programDir;
    const QString user = UserDataDirectory();
    if (user.isEmpty() || !QDir().mkpath(user))
        return programDir;
    return user;
}

bool QtFiles::IsOrdinaryFile(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(Native(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
    // A link counts when it leads to a file.
    return QFileInfo(ToQString(path)).isFile();
}

std::unique_ptr<platform::InputFile> QtFiles::OpenRead(
    const std::u16string& path, std::u16string& error)
{
    auto file = std::make_unique<WindowsInputFile>(path);
    if (!file->Open(error))
        return nullptr;
    return file;
}

bool QtFiles::WriteAll(const std::u16string& path, std::string_view bytes, std::u16string& error)
{
    std::wstring target = Native(path);
    if (!FindSaveTarget(target, error))
        return false;
    std::wstring temporary;
    Handle file(CreateTemporaryBeside(target, temporary));
    if (!file.Valid()) {
        error = SystemMessage(GetLastError());
        return false;
    }
    DWORD failure = WriteWhole(file.Get(), bytes);
    if (failure == 0 && !FlushFileBuffers(file.Get()))
        failure = GetLastError();
    if (!file.Close() && failure == 0)
        failure = GetLastError();
    // The C runtime's rename refuses an existing target; this replaces it in one step, and
    // returns only once the move is on the disk.
    if (failure == 0
        && !MoveFileExW(
            temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = GetLastError();
    if (failure != 0) {
        DeleteFileW(temporary.c_str());
        error = SystemMessage(failure);
        return false;
    }
    return true;
}

void QtFiles::RemoveStaleSaves(const std::u16string& path)
{
    std::wstring target = Native(path);
    std::u16string error;
    if (!FindSaveTarget(target, error))
        return;
    const std::size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
    WIN32_FIND_DATAW item;
    // The names CreateTemporaryBeside gives: <set>.<process>-<serial>.tmp
    const HANDLE search = FindFirstFileW((target + L".*-*.tmp").c_str(), &item);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    do {
        if (item.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)
            || Seconds(now) - Seconds(item.ftLastWriteTime) < kStaleAfterSeconds)
            continue;
        // Fails while a save that still runs holds the file.
        DeleteFileW((folder + item.cFileName).c_str());
    } while (FindNextFileW(search, &item));
    FindClose(search);
}
