#include "ui/platform/OwnFiles.h"

#include <algorithm>
#include <climits>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cstring>
#include <vector>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ui {
namespace {

// Another copy of the program in the same folder may create its own file
// between our removal and our creation; we take the path over from it (it
// keeps reading its own open file) a few times, never endlessly.
constexpr int CreateAttempts = 3;

#ifdef _WIN32

// The path as Windows names it; nothing for a text that is not UTF-8 or that
// holds a NUL, which would name another path.
std::optional<std::wstring> WidePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos || path.size() > INT_MAX)
        return std::nullopt;
    const int size = static_cast<int>(path.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
}

HANDLE CreateExclusive(const std::wstring& path) {
    // Nobody else may write to it or take its name while it is open here;
    // DELETE lets this process rename it and remove exactly this file.
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                       nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A new file of this process's own beside the path, under a name that nobody
// else uses, or an invalid handle.
HANDLE CreateBeside(const std::wstring& path) {
    static unsigned made = 0;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        const std::wstring name = path + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                                  std::to_wstring(++made) + L".new";
        const HANDLE file = CreateExclusive(name);
        if (file != INVALID_HANDLE_VALUE)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Gives the open file the path as its name, replacing a file or a link to a
// file that stands there: the entry itself goes, never a link's target. A
// directory stays, and so does a file that someone else holds open.
bool RenameOnto(HANDLE file, const std::wstring& path) {
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + (path.size() + 1) * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(path.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    return SetFileInformationByHandle(file, FileRenameInfo, rename,
                                      static_cast<DWORD>(buffer.size())) != 0;
}

// A symbolic link or a junction to a directory is a directory entry, which no
// rename replaces. It is removed itself, through a handle on the link, never
// what it leads to; a real directory is never removed.
bool RemoveDirectoryLink(const std::wstring& path) {
    const HANDLE link =
        CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (link == INVALID_HANDLE_VALUE)
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    bool removed = false;
    if (GetFileInformationByHandleEx(link, FileAttributeTagInfo, &tag, sizeof tag) &&
        (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
        (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
         tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT)) {
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = TRUE;
        removed = SetFileInformationByHandle(link, FileDispositionInfo, &disposition,
                                             sizeof disposition) != 0;
    }
    CloseHandle(link);
    return removed;
}

// Puts the open file in place of whatever file or link stands at the path. A
// file or link is never removed by its name, since a name may lead elsewhere
// (Wine, for one, follows a Unix link that stands at the path and removes its
// target): a file of ours takes the name over, and what stood there is gone.
bool TakeOver(HANDLE file, const std::wstring& path) {
    // Windows refuses to replace a read-only file, and so does the program
    // where a rename would not (Wine's does).
    const DWORD standing = GetFileAttributesW(path.c_str());
    if (standing != INVALID_FILE_ATTRIBUTES && (standing & FILE_ATTRIBUTE_READONLY))
        return false;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        if (RenameOnto(file, path))
            return true;
        RemoveDirectoryLink(path);
    }
    return false;
}

bool WriteAll(HANDLE file, std::span<const char> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD step = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, step, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// Removes the file behind the handle itself, not whatever its name may lead
// to by now, and closes it.
void Discard(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    CloseHandle(file);
}

bool ReadAll(HANDLE file, std::string& bytes) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) ||
        static_cast<unsigned long long>(size.QuadPart) != bytes.size())
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(done & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(done) >> 32);
        const DWORD step = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        DWORD read = 0;
        if (!ReadFile(file, bytes.data() + done, step, &read, &at) || read == 0)
            return false;
        done += read;
    }
    return true;
}

#else

// A NUL would end the path early and name another one.
bool UsablePath(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

// unlink removes a file or a link itself, and never a directory.
void RemoveEntry(const std::string& path) {
    ::unlink(path.c_str());
}

int CreateExclusive(const std::string& path) {
    // O_EXCL fails on anything at the path, a link included; 0600 keeps
    // every other user from changing what was written.
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Past a file-size limit the kernel raises SIGXFSZ, which ends the program
// unless it is caught or ignored. Held back in this thread, the write fails
// with EFBIG instead, as it would on a full disk, and the signal left pending
// is taken here before it could be delivered.
class FileSizeSignalHeld {
public:
    FileSizeSignalHeld() {
        sigemptyset(&signal_);
        sigaddset(&signal_, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &signal_, &previous_);
    }
    ~FileSizeSignalHeld() {
        sigset_t pending;
        sigemptyset(&pending);
        if (!sigismember(&previous_, SIGXFSZ) && sigpending(&pending) == 0 &&
            sigismember(&pending, SIGXFSZ)) {
            int taken = 0;
            sigwait(&signal_, &taken);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
    FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

private:
    sigset_t signal_;
    sigset_t previous_;
};

bool WriteAll(int file, std::span<const char> bytes) {
    const FileSizeSignalHeld held;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t step = ::write(file, bytes.data() + done, bytes.size() - done);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        done += static_cast<std::size_t>(step);
    }
    return true;
}

// Removes the file at the path only while the path still names this very
// file, then closes it.
void Discard(int file, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    if (::fstat(file, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        ::unlink(path.c_str());
    ::close(file);
}

bool ReadAll(int file, std::string& bytes) {
    struct stat opened {};
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        static_cast<unsigned long long>(opened.st_size) != bytes.size())
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t step =
            ::pread(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        done += static_cast<std::size_t>(step);
    }
    return true;
}

#endif

} // namespace

std::optional<std::string> ExecutableDirectory() {
#ifdef _WIN32
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        if (path.size() >= 64 * 1024)
            return std::nullopt;
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return std::nullopt;
    path.resize(separator + 1);
    // A name with a lone surrogate has no UTF-8 form: it cannot be found.
    const int size = static_cast<int>(path.size());
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path.data(), size,
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::nullopt;
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path.data(), size, utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
#elif defined(__linux__)
    // The kernel's own name of the executable, byte for byte; it cannot name
    // one whose path is longer than a page, and then the directory is not
    // known.
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            break;
        }
        if (path.size() >= 64 * 1024)
            return std::nullopt;
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.rfind('/');
    if (path.front() != '/' || separator == std::string::npos)
        return std::nullopt;
    path.resize(separator + 1);
    return path;
#else
    // No reliable name of the executable here: the skin stays unwritten.
    return std::nullopt;
#endif
}

OwnFiles::~OwnFiles() {
    for (const Kept& kept : kept_) {
#ifdef _WIN32
        CloseHandle(kept.handle);
#else
        ::close(kept.handle);
#endif
    }
}

void OwnFiles::forget(const std::string& path) {
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&](const Kept& kept) { return kept.path == path; });
    if (found == kept_.end())
        return;
#ifdef _WIN32
    CloseHandle(found->handle);
#else
    ::close(found->handle);
#endif
    kept_.erase(found);
}

bool OwnFiles::write(const std::string& path, std::span<const char> bytes) {
    forget(path);
#ifdef _WIN32
    // Written in full under a name of its own first, then given the path: a
    // reader at the path never finds it cut short.
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide)
        return false;
    const HANDLE file = CreateBeside(*wide);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    if (!WriteAll(file, bytes) || !TakeOver(file, *wide)) {
        Discard(file);
        return false;
    }
#else
    if (!UsablePath(path))
        return false;
    int file = -1;
    for (int attempt = 0; attempt < CreateAttempts && file < 0; ++attempt) {
        RemoveEntry(path);
        file = CreateExclusive(path);
        if (file < 0 && errno != EEXIST)
            return false;
    }
    if (file < 0)
        return false;
    if (!WriteAll(file, bytes)) {
        Discard(file, path);
        return false;
    }
#endif
    kept_.push_back({path, file, bytes.size()});
    return true;
}

std::optional<std::string> OwnFiles::contents(const std::string& path) const {
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&](const Kept& kept) { return kept.path == path; });
    if (found == kept_.end())
        return std::nullopt;
    std::string bytes(found->size, '\0');
    if (!ReadAll(found->handle, bytes))
        return std::nullopt;
    return bytes;
}

void OwnFiles::remove(const std::string& path) {
#ifdef _WIN32
    // The file written here still has the path as its name: nobody else can
    // take a name from a file held open without sharing its deletion. It
    // goes by its handle; anything else at the path is taken over by an empty
    // file of ours, which then goes the same way.
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&](const Kept& kept) { return kept.path == path; });
    if (found != kept_.end()) {
        Discard(found->handle);
        kept_.erase(found);
        return;
    }
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide || GetFileAttributesW(wide->c_str()) == INVALID_FILE_ATTRIBUTES)
        return;
    if (const HANDLE empty = CreateBeside(*wide); empty != INVALID_HANDLE_VALUE) {
        TakeOver(empty, *wide);
        Discard(empty);
    }
#else
    forget(path);
    if (UsablePath(path))
        RemoveEntry(path);
#endif
}

} // namespace ui
