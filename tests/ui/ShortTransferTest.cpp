// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// A write or read may move fewer bytes than asked, or be interrupted by a
// signal before it moves any; the program's files still come out whole, and
// read back whole. One that moves nothing at all ends the transfer as a
// failure. This executable defines write(2) and pread(2) itself, so the file
// code calls these: on the armed path every other call is interrupted and
// the rest move at most a few bytes, or, stalling, the first call moves a
// few bytes and every later one none; otherwise they are the system calls.
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"
#include "ui/platform/OwnFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits.h>
#include <optional>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr std::size_t Piece = 7;
std::string armedPath;
bool stalling = false;
int calls = 0;
// The calls that moved nothing. Past a limit the next one fails, so that
// code that took nothing for "again" would end here rather than spin.
int stalls = 0;
constexpr int StallLimit = 100;

bool NamesArmedPath(int fd) {
    if (armedPath.empty())
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX + 1];
    const ssize_t length = ::readlink(link, target, PATH_MAX);
    return length > 0 && std::string(target, static_cast<std::size_t>(length)) == armedPath;
}

// What an armed call returns without reaching the system, or nothing when it
// goes on to the system with at most a piece to move.
std::optional<ssize_t> ArmedOutcome(int fd, size_t& count) {
    if (!NamesArmedPath(fd))
        return std::nullopt;
    ++calls;
    if (stalling && calls > 1) {
        if (++stalls > StallLimit) {
            errno = EIO;
            return -1;
        }
        return 0;
    }
    if (!stalling && calls % 2 == 1) {
        errno = EINTR;
        return -1;
    }
    count = std::min(count, Piece);
    return std::nullopt;
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    if (const std::optional<ssize_t> made = ArmedOutcome(fd, count))
        return *made;
    return ::syscall(SYS_write, fd, buffer, count);
}

extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    if (const std::optional<ssize_t> made = ArmedOutcome(fd, count))
        return *made;
    return ::syscall(SYS_pread64, fd, buffer, count, offset);
}

// Where the headers name the 64-bit offset call apart.
extern "C" ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
    return pread(fd, buffer, count, offset);
}

namespace {

std::string Alphabets(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i)
        bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

// The skin's file in a folder of the test's own; disarmed, removed and the
// folder gone at the end.
class ShortTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        dir = support::MakeScratchFolder("tollimar-short-transfer");
        ASSERT_FALSE(dir.empty());
        path = dir + "/skin";
    }
    void TearDown() override {
        armedPath.clear();
        files.remove(path);
        if (!dir.empty())
            ::rmdir(dir.c_str());
    }

    void arm(bool stall) {
        armedPath = path;
        stalling = stall;
        calls = 0;
        stalls = 0;
    }

    std::string dir;
    std::string path;
    ui::OwnFiles files;
};

TEST_F(ShortTransfer, AFileWrittenAndReadInPiecesIsWhole) {
    const std::string bytes = Alphabets(1000);
    arm(false);
    const bool written = files.write(path, bytes);
    const int writeCalls = calls;
    const std::optional<std::string> readBack = files.contents(path);
    armedPath.clear();

    EXPECT_TRUE(written);
    EXPECT_GT(writeCalls, static_cast<int>(2 * bytes.size() / Piece) - 2)
        << "the write did not go through the pieces";
    EXPECT_EQ(support::ReadBytes(path), bytes);
    EXPECT_EQ(readBack, bytes);
}

// A write that takes nothing (a full device) or a read that finds nothing
// more (a file shortened under it) fails at the first such call: the write
// leaves no file, the read gives no bytes.
TEST_F(ShortTransfer, ACallThatMovesNothingEndsItAtOnce) {
    const std::string bytes = Alphabets(100);
    arm(true);
    EXPECT_FALSE(files.write(path, bytes));
    EXPECT_EQ(stalls, 1) << "the write went on after a call that wrote nothing";
    EXPECT_NE(::access(path.c_str(), F_OK), 0) << "the failed write left its file";

    armedPath.clear();
    ASSERT_TRUE(files.write(path, bytes));
    arm(true);
    EXPECT_EQ(files.contents(path), std::nullopt);
    EXPECT_EQ(stalls, 1) << "the read went on after a call that read nothing";
}

} // namespace
