// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The owner of a system handle closes each handle it held exactly once,
// whichever way the handle left it.
#include "ui/platform/UniqueHandle.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Handles are numbers here, and closing one writes it down.
std::vector<int> closed;

struct CountedTraits {
    using Handle = int;
    static Handle invalid() { return -1; }
    static void close(Handle handle) { closed.push_back(handle); }
};
using Counted = ui::UniqueHandle<CountedTraits>;

class UniqueHandle : public ::testing::Test {
protected:
    void SetUp() override { closed.clear(); }
};

TEST_F(UniqueHandle, ClosesItsHandleOnceWhenItEndsAndNothingWhenEmpty) {
    {
        const Counted empty;
        const Counted invalid(-1);
        EXPECT_FALSE(empty);
        EXPECT_FALSE(invalid);
        const Counted held(7);
        EXPECT_TRUE(held);
        EXPECT_EQ(held.get(), 7);
    }
    EXPECT_EQ(closed, std::vector<int>{7});
}

TEST_F(UniqueHandle, AMoveHandsTheHandleOverAndOnlyTheNewOwnerClosesIt) {
    {
        Counted first(3);
        Counted second(std::move(first));
        EXPECT_FALSE(first); // NOLINT(bugprone-use-after-move): the moved-from state is the point
        EXPECT_EQ(second.get(), 3);
        EXPECT_TRUE(closed.empty());

        Counted third(4);
        third = std::move(second);
        EXPECT_EQ(closed, std::vector<int>{4}); // the handle it held before
        EXPECT_EQ(third.get(), 3);

        auto& alias = third;
        third = std::move(alias);
        EXPECT_EQ(third.get(), 3); // a move onto itself keeps the handle open
    }
    EXPECT_EQ(closed, (std::vector<int>{4, 3}));
}

TEST_F(UniqueHandle, ResetClosesThePreviousHandleAndReleaseClosesNone) {
    Counted owner(5);
    owner.reset(6);
    EXPECT_EQ(closed, std::vector<int>{5});
    EXPECT_EQ(owner.release(), 6);
    EXPECT_FALSE(owner);
    owner.reset();
    EXPECT_EQ(closed, std::vector<int>{5}); // released, so never closed here
}

} // namespace
