// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// OwnFiles on Windows: paths are UTF-8 here and UTF-16 for the system, a
// file is a HANDLE.
#include "ui/platform/OwnFiles.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace ui {
namespace {

// Another copy of the program in the same folder may be making its own file
// beside the path, or taking the path over, at the same time: a few attempts
// at each, never endlessly.
constexpr int CreateAttempts = 3;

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

FileHandle CreateExclusive(const std::wstring& path) {
    // Nobody else may write to it or take its name while it is open here;
    // DELETE lets this process rename it and remove exactly this file.
    return FileHandle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                  FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
}

// A new file of this process's own beside the path, under a name that nobody
// else uses; an invalid handle when none could be made.
FileHandle CreateBeside(const std::wstring& path) {
    static unsigned made = 0;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        const std::wstring name = path + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                                  std::to_wstring(++made) + L".new";
        if (FileHandle file = CreateExclusive(name))
            return file;
    }
    return FileHandle();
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

// Marks the file behind the handle for removal when it closes: the file
// itself, whatever its name may lead to by then.
bool MarkForRemoval(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

// A symbolic link or a junction to a directory is a directory entry, which no
// rename replaces. It is removed itself, through a handle on the link, never
// what it leads to; a real directory is never removed.
bool RemoveDirectoryLink(const std::wstring& path) {
    const FileHandle link(
        CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!link)
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return GetFileInformationByHandleEx(link.get(), FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
            tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT) &&
           MarkForRemoval(link.get());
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

// Removes the file behind the handle itself, then closes it.
void Discard(FileHandle file) {
    MarkForRemoval(file.get());
}

} // namespace

FileHandleTraits::Handle FileHandleTraits::invalid() {
    return INVALID_HANDLE_VALUE;
}

void FileHandleTraits::close(Handle handle) {
    CloseHandle(handle);
}

std::optional<std::string> ExecutableDirectory() {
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
}

bool OwnFiles::write(const std::string& path, std::span<const char> bytes) {
    forget(path);
    // Written in full under a name of its own first, then given the path: a
    // reader at the path never finds it cut short.
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide)
        return false;
    FileHandle file = CreateBeside(*wide);
    if (!file)
        return false;
    if (!WriteAll(file.get(), bytes) || !TakeOver(file.get(), *wide)) {
        Discard(std::move(file));
        return false;
    }
    kept_.push_back({path, std::move(file), bytes.size()});
    return true;
}

void OwnFiles::remove(const std::string& path) {
    // The file written here still has the path as its name: nobody else can
    // take a name from a file held open without sharing its deletion. It
    // goes by its handle; anything else at the path is taken over by an empty
    // file of ours, which then goes the same way.
    if (const auto found = find(path); found != kept_.end()) {
        Discard(std::move(found->file));
        kept_.erase(found);
        return;
    }
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide || GetFileAttributesW(wide->c_str()) == INVALID_FILE_ATTRIBUTES)
        return;
    if (FileHandle empty = CreateBeside(*wide)) {
        TakeOver(empty.get(), *wide);
        Discard(std::move(empty));
    }
}

bool OwnFiles::readAll(FileHandleTraits::Handle file, std::string& bytes) {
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

} // namespace ui
