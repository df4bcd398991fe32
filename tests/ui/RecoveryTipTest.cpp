// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The words of the recovery-hours tooltip, without a window.
#include "ui/controls/RecoveryTip.h"

#include <gtest/gtest.h>

namespace {

using namespace ui::recoverytip;

TEST(FullAtTextTest, NamesTheDayOnlyWhenItIsNotToday) {
    EXPECT_EQ(FullAtText({0, true, 2026, 12, 20, 14, 37}), "14:37");
    EXPECT_EQ(FullAtText({0, true, 2026, 12, 20, 0, 5}), "00:05");
    EXPECT_EQ(FullAtText({1, true, 2026, 12, 21, 1, 12}), "明天 01:12");
    EXPECT_EQ(FullAtText({4, true, 2026, 12, 24, 13, 25}), "12月24日 13:25");
    // Being one day ahead outranks the change of year: 1 January 2027 reads 明天 although the year
    // flag is false. From two days on, that flag decides whether the year is written.
    EXPECT_EQ(FullAtText({1, false, 2027, 1, 1, 8, 0}), "明天 08:00");
    EXPECT_EQ(FullAtText({2, false, 2027, 1, 2, 23, 0}), "2027年1月2日 23:00");
}

TEST(TipTextTest, ShowsTheFieldTextThenTheSplitAndTheClock) {
    // 18750 seconds are 5 * 3600 + 12 * 60 + 30. The field's text goes in as a string, so its
    // digits come out unrounded.
    EXPECT_EQ(TipText("5.208333333333333", {18750, 5, 12, 30}, {0, true, 2026, 12, 20, 14, 37}),
              "5.208333333333333 小时 = 5 小时 12 分 30 秒，约 14:37 回满");
    EXPECT_EQ(TipText("100", {360000, 100, 0, 0}, {4, true, 2026, 12, 24, 13, 25}),
              "100 小时 = 100 小时 0 分 0 秒，约 12月24日 13:25 回满");
}

} // namespace
