// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// A write that fails after the file was created removes the file it made,
// and only that one: the folder may be shared, and by the time the write
// fails someone else may have put a file of their own at the path.
//
// The failure is made here, in the middle of the write: this executable
// defines write(2) itself, so the file code calls this one. While armed it
// does to the file's path what the test asks and then fails as on a full
// disk; otherwise it is the system call.
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"
#include "ui/platform/OwnFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Done to the path by "someone else" when the write reaches the file.
std::function<void()> meanwhile;
std::string armedPath;

bool NamesArmedPath(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX + 1];
    const ssize_t length = ::readlink(link, target, PATH_MAX);
    return length > 0 && std::string(target, static_cast<std::size_t>(length)) == armedPath;
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    if (meanwhile && NamesArmedPath(fd)) {
        const std::function<void()> act = std::move(meanwhile);
        meanwhile = nullptr;
        act();
        errno = ENOSPC;
        return -1;
    }
    return ::syscall(SYS_write, fd, buffer, count);
}

namespace {

using support::PutBytes;
using support::ReadBytes;

bool StandsAt(const std::string& path) {
    struct stat entry = {};
    return ::lstat(path.c_str(), &entry) == 0;
}

class FailedWrite : public ::testing::Test {
protected:
    void SetUp() override {
        dir = support::MakeScratchFolder("tollimar-failed-write");
        ASSERT_FALSE(dir.empty());
        path = dir + "/skin";
        armedPath = path;
    }
    void TearDown() override {
        meanwhile = nullptr;
        ::unlink(path.c_str());
        ::unlink((dir + "/prepared").c_str());
        ::rmdir(dir.c_str());
    }

    std::string dir, path;
    ui::OwnFiles files;
};

TEST_F(FailedWrite, RemovesItsOwnFile) {
    meanwhile = [] {};
    EXPECT_FALSE(files.write(path, std::string("our skin")));
    EXPECT_FALSE(meanwhile) << "the write never reached the file";
    EXPECT_FALSE(StandsAt(path)) << "a cut-short file stayed behind";
    EXPECT_FALSE(files.contents(path));
}

TEST_F(FailedWrite, LeavesAFileThatSomeoneElseRenamedOverItsOwn) {
    PutBytes(dir + "/prepared", "someone else's");
    meanwhile = [&] { ASSERT_EQ(std::rename((dir + "/prepared").c_str(), path.c_str()), 0); };
    EXPECT_FALSE(files.write(path, std::string("our skin")));
    EXPECT_FALSE(meanwhile) << "the write never reached the file";
    EXPECT_EQ(ReadBytes(path), "someone else's");
    EXPECT_FALSE(files.contents(path));
}

TEST_F(FailedWrite, LeavesAFileThatSomeoneElseCreatedAfterRemovingItsOwn) {
    meanwhile = [&] {
        ASSERT_EQ(::unlink(path.c_str()), 0);
        PutBytes(path, "someone else's");
    };
    EXPECT_FALSE(files.write(path, std::string("our skin")));
    EXPECT_FALSE(meanwhile) << "the write never reached the file";
    EXPECT_EQ(ReadBytes(path), "someone else's");
}

} // namespace
