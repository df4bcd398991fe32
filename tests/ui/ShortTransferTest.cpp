// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// A write or read may move fewer bytes than asked, or be interrupted by a
// signal before it moves any; the program's files still come out whole, and
// read back whole. This executable defines write(2) and pread(2) itself, so
// the file code calls these: on the armed path every other call is
// interrupted and the rest move at most a few bytes; otherwise they are the
// system calls.
#include "tests/support/FileBytes.h"
#include "ui/platform/OwnFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits.h>
#include <optional>
#include <stdlib.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr std::size_t Piece = 7;
std::string armedPath;
int calls = 0;

bool NamesArmedPath(int fd) {
    if (armedPath.empty())
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX + 1];
    const ssize_t length = ::readlink(link, target, PATH_MAX);
    return length > 0 && std::string(target, static_cast<std::size_t>(length)) == armedPath;
}

// Whether this call on the armed path is the interrupted kind; the count it
// may move otherwise.
bool Interrupted() {
    return ++calls % 2 == 1;
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    if (NamesArmedPath(fd)) {
        if (Interrupted()) {
            errno = EINTR;
            return -1;
        }
        count = std::min(count, Piece);
    }
    return ::syscall(SYS_write, fd, buffer, count);
}

extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    if (NamesArmedPath(fd)) {
        if (Interrupted()) {
            errno = EINTR;
            return -1;
        }
        count = std::min(count, Piece);
    }
    return ::syscall(SYS_pread64, fd, buffer, count, offset);
}

// Where the headers name the 64-bit offset call apart.
extern "C" ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
    return pread(fd, buffer, count, offset);
}

namespace {

TEST(ShortTransfer, AFileWrittenAndReadInPiecesIsWhole) {
    char pattern[] = "/tmp/tollimar-short-transfer.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    char* real = ::realpath(pattern, nullptr); // as /proc names the open file
    ASSERT_NE(real, nullptr);
    const std::string dir = real;
    std::free(real);
    const std::string path = dir + "/skin";

    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += static_cast<char>('a' + i % 26);
    ui::OwnFiles files;
    armedPath = path;
    calls = 0;
    const bool written = files.write(path, bytes);
    const int writeCalls = calls;
    const std::optional<std::string> readBack = files.contents(path);
    armedPath.clear();

    EXPECT_TRUE(written);
    EXPECT_GT(writeCalls, static_cast<int>(2 * bytes.size() / Piece) - 2)
        << "the write did not go through the pieces";
    EXPECT_EQ(support::ReadBytes(path), bytes);
    EXPECT_EQ(readBack, bytes);
    files.remove(path);
    ::rmdir(dir.c_str());
}

} // namespace
