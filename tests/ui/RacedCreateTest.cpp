// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// A file that someone else creates at the path between the program's removal
// of what stood there and its own creation is never written through: the
// creation is exclusive, so the program either makes a file of its own or
// writes nothing. In a shared folder that file may be a hard link to a file
// of theirs elsewhere, which a plain open would overwrite.
//
// The race is made here, at the removal, by any user: this executable
// defines unlink(2) itself, so the file code calls this one. While armed for
// a path it removes the entry and then lets "someone else" act on the path;
// otherwise it is the system call.
#include "tests/support/FileBytes.h"
#include "ui/platform/OwnFiles.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Done to the path by "someone else" right after each removal of it.
std::function<void()> afterRemoval;
std::string armedPath;
int removals = 0;

} // namespace

extern "C" int unlink(const char* path) {
    const long removed = ::syscall(SYS_unlinkat, AT_FDCWD, path, 0);
    if (afterRemoval && path == armedPath) {
        ++removals;
        afterRemoval();
    }
    return static_cast<int>(removed);
}

namespace {

using support::PutBytes;
using support::ReadBytes;

ino_t InodeAt(const std::string& path) {
    struct stat entry = {};
    return ::lstat(path.c_str(), &entry) == 0 ? entry.st_ino : 0;
}

// A folder of the test's own, holding the skin's path and, beside it,
// another file of "someone else's" that a hard link at the path leads to.
class RacedCreate : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tollimar-raced-create.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/skin";
        theirs = dir + "/theirs";
        PutBytes(theirs, "someone else's");
        armedPath = path;
        removals = 0;
    }
    void TearDown() override {
        afterRemoval = nullptr;
        armedPath.clear();
        ::unlink(path.c_str());
        ::unlink(theirs.c_str());
        ::rmdir(dir.c_str());
    }

    void linkTheirsAtThePath() const { ASSERT_EQ(::link(theirs.c_str(), path.c_str()), 0); }

    std::string dir, path, theirs;
    ui::OwnFiles files;
};

// The link comes back after every removal: the program gives up after its
// few attempts and leaves the other file as it was.
TEST_F(RacedCreate, ALinkMadeAfterEveryRemovalIsNeverWrittenThrough) {
    afterRemoval = [this] { linkTheirsAtThePath(); };
    EXPECT_FALSE(files.write(path, std::string("our skin")));
    EXPECT_GE(removals, 1) << "the write never removed the path";
    EXPECT_EQ(ReadBytes(theirs), "someone else's");
    EXPECT_FALSE(files.contents(path));
}

// Made once, after the first removal: the next attempt removes the link
// again and the program's own new file takes the path, the other untouched.
TEST_F(RacedCreate, ALinkMadeOnceGivesWayToAFileOfOurOwn) {
    afterRemoval = [this] {
        afterRemoval = nullptr;
        linkTheirsAtThePath();
    };
    ASSERT_TRUE(files.write(path, std::string("our skin")));
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(ReadBytes(theirs), "someone else's");
    EXPECT_EQ(ReadBytes(path), "our skin");
    EXPECT_NE(InodeAt(path), InodeAt(theirs));
    EXPECT_EQ(files.contents(path), std::string("our skin"));
}

} // namespace
