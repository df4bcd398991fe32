// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Files that this process writes itself, on a machine that may be hostile:
// the program's folder may be shared with other users or other copies of the
// program, so whatever stands at a path there may be someone else's. A file
// written here is created anew, exclusively and for this user alone, and is
// kept open until it is removed; reading it back reads the very bytes that
// were written through that open file, whatever has happened to its name in
// the meantime. No Qt here: paths are the system's own, bytes on POSIX
// (whatever their encoding) and UTF-8 on Windows.

#include "ui/platform/UniqueHandle.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ui {

// An open file as the system hands it out; OwnFilesPosix.cpp and
// OwnFilesWindows.cpp say how it closes.
struct FileHandleTraits {
#ifdef _WIN32
    using Handle = void*; // HANDLE, without <windows.h> for every includer
#else
    using Handle = int;
#endif
    static Handle invalid();
    static void close(Handle handle);
};
using FileHandle = UniqueHandle<FileHandleTraits>;

// The directory that holds the running executable, as the system names it,
// ending with the separator; nothing when it cannot be found (a path longer
// than the system reports, or one that has no UTF-8 form on Windows).
std::optional<std::string> ExecutableDirectory();

class OwnFiles {
public:
    OwnFiles() = default;
    OwnFiles(const OwnFiles&) = delete;
    OwnFiles& operator=(const OwnFiles&) = delete;
    ~OwnFiles() = default; // closes every file still kept; removes none

    // Removes the file or link that stands at the path (never a directory and
    // never a link's target), creates the file anew for this user alone and
    // writes every byte. True when the file took them all; otherwise nothing
    // of it is left. Past a file-size limit the write fails as on a full disk.
    // On Windows the file is written under a name of its own beside the path
    // and then renamed onto it, which replaces a file or a link to a file
    // there; a read-only file or a directory stays, and so does the file
    // that another copy of the program holds.
    bool write(const std::string& path, std::span<const char> bytes);

    // The bytes that write() put at the path, read back through the file it
    // created; nothing when this process wrote no file there (a file that
    // someone else put at the path is never read).
    std::optional<std::string> contents(const std::string& path) const;

    // Forgets the file written at the path and removes the file or link that
    // stands there now (never a directory and never a link's target).
    void remove(const std::string& path);

private:
    struct Kept {
        std::string path;
        FileHandle file;
        std::size_t size;
    };
    std::vector<Kept> kept_;

    // The whole of a kept file, exactly bytes.size() of them read from its
    // start; each system's source has its own.
    static bool readAll(FileHandleTraits::Handle file, std::string& bytes);

    std::vector<Kept>::iterator find(const std::string& path);
    std::vector<Kept>::const_iterator find(const std::string& path) const;
    void forget(const std::string& path);
};

} // namespace ui
