// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// OwnFiles on POSIX: paths are bytes, a file is a descriptor.
#include "ui/platform/OwnFiles.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {
namespace {

// Another copy of the program in the same folder may create its own file
// between our removal and our creation; we take the path over from it (it
// keeps reading its own open file) a few times, never endlessly.
constexpr int CreateAttempts = 3;

// A NUL would end the path early and name another one.
bool UsablePath(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

// unlink removes a file or a link itself, and never a directory.
void RemoveEntry(const std::string& path) {
    ::unlink(path.c_str());
}

FileHandle CreateExclusive(const std::string& path) {
    // O_EXCL fails on anything at the path, a link included; 0600 keeps
    // every other user from changing what was written.
    return FileHandle(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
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

// Calls `step(done)` for the rest until all `size` bytes are done, again
// after an interruption; false when a call fails or makes no progress.
template <class Step> bool Whole(std::size_t size, Step step) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t made = step(done);
        if (made < 0 && errno == EINTR)
            continue;
        if (made <= 0)
            return false;
        done += static_cast<std::size_t>(made);
    }
    return true;
}

bool WriteAll(int file, std::span<const char> bytes) {
    const FileSizeSignalHeld held;
    return Whole(bytes.size(), [&](std::size_t done) {
        return ::write(file, bytes.data() + done, bytes.size() - done);
    });
}

// Removes the file at the path only while the path still names this very
// file; it closes as the handle goes.
void Discard(FileHandle file, const std::string& path) {
    struct stat opened = {};
    struct stat named = {};
    if (::fstat(file.get(), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        ::unlink(path.c_str());
}

} // namespace

FileHandleTraits::Handle FileHandleTraits::invalid() {
    return -1;
}

void FileHandleTraits::close(Handle handle) {
    ::close(handle);
}

std::optional<std::string> ExecutableDirectory() {
#ifdef __linux__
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

bool OwnFiles::write(const std::string& path, std::span<const char> bytes) {
    forget(path);
    if (!UsablePath(path))
        return false;
    FileHandle file;
    for (int attempt = 0; attempt < CreateAttempts && !file; ++attempt) {
        RemoveEntry(path);
        file = CreateExclusive(path);
        if (!file && errno != EEXIST)
            return false;
    }
    if (!file)
        return false;
    if (!WriteAll(file.get(), bytes)) {
        Discard(std::move(file), path);
        return false;
    }
    kept_.push_back({path, std::move(file), bytes.size()});
    return true;
}

void OwnFiles::remove(const std::string& path) {
    forget(path);
    if (UsablePath(path))
        RemoveEntry(path);
}

bool OwnFiles::readAll(FileHandleTraits::Handle file, std::string& bytes) {
    struct stat opened = {};
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        static_cast<unsigned long long>(opened.st_size) != bytes.size())
        return false;
    return Whole(bytes.size(), [&](std::size_t done) {
        return ::pread(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    });
}

} // namespace ui
