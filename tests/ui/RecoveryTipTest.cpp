// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The words of the recovery-hours tooltip, without a window.
#include "ui/controls/RecoveryTip.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace ui::recoverytip;

struct WaitCase {
    const char* name;
    const char* text;
    std::optional<Wait> wait;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.text;
}

class ReadWaitTest : public testing::TestWithParam<WaitCase> {};

TEST_P(ReadWaitTest, SplitsTheWholeTextIntoRoundedParts) {
    const std::optional<Wait> wait = ReadWait(GetParam().text);
    ASSERT_EQ(wait.has_value(), GetParam().wait.has_value());
    if (!wait)
        return;
    EXPECT_EQ(wait->totalSeconds, GetParam().wait->totalSeconds);
    EXPECT_EQ(wait->hours, GetParam().wait->hours);
    EXPECT_EQ(wait->minutes, GetParam().wait->minutes);
    EXPECT_EQ(wait->seconds, GetParam().wait->seconds);
}

INSTANTIATE_TEST_SUITE_P(
    FieldTexts, ReadWaitTest,
    testing::Values(
        // 98 points at 3 a step: 9799.999999999998 s, which must not read 19 s.
        WaitCase{"JustBelowAWholeSecond", "2.722222222222222", Wait{9800, 2, 43, 20}},
        // 0.49999999999996797 s: below a half, it rounds down.
        WaitCase{"JustBelowAHalfSecond", "0.00013888888888888", Wait{0, 0, 0, 0}},
        WaitCase{"Zero", "0", Wait{0, 0, 0, 0}}, WaitCase{"NegativeZero", "-0", Wait{0, 0, 0, 0}},
        WaitCase{"HalfSecondRoundsUp", "0.0001388888888888889", Wait{1, 0, 0, 1}},
        WaitCase{"JustUnderAMinute", "0.01666", Wait{60, 0, 1, 0}},
        WaitCase{"Tiny", "1e-05", Wait{0, 0, 0, 0}},
        WaitCase{"ManyDays", "100", Wait{360000, 100, 0, 0}},
        WaitCase{"Huge", "1e+12", Wait{3600000000000000, 1000000000000, 0, 0}},
        WaitCase{"PastExactSeconds", "1e+16", std::nullopt}, WaitCase{"Empty", "", std::nullopt},
        WaitCase{"Infinite", "inf", std::nullopt}, WaitCase{"NotANumber", "nan", std::nullopt},
        WaitCase{"Negative", "-4", std::nullopt},
        WaitCase{"NegativeHalfHour", "-0.5", std::nullopt},
        WaitCase{"NegativeTiny", "-1e-05", std::nullopt},
        WaitCase{"TrailingText", "5.2小时", std::nullopt},
        WaitCase{"LeadingBlank", " 5.2", std::nullopt}),
    [](const testing::TestParamInfo<WaitCase>& test) { return std::string(test.param.name); });

TEST(FullAtTextTest, NamesTheDayOnlyWhenItIsNotToday) {
    EXPECT_EQ(FullAtText({0, true, 2026, 12, 20, 14, 37}), "14:37");
    EXPECT_EQ(FullAtText({0, true, 2026, 12, 20, 0, 5}), "00:05");
    EXPECT_EQ(FullAtText({1, true, 2026, 12, 21, 1, 12}), "明天 01:12");
    EXPECT_EQ(FullAtText({4, true, 2026, 12, 24, 13, 25}), "12月24日 13:25");
    EXPECT_EQ(FullAtText({1, false, 2027, 1, 1, 8, 0}), "明天 08:00");
    EXPECT_EQ(FullAtText({2, false, 2027, 1, 2, 23, 0}), "2027年1月2日 23:00");
}

TEST(TipTextTest, ShowsTheFieldTextThenTheSplitAndTheClock) {
    EXPECT_EQ(TipText("5.208333333333333", {18750, 5, 12, 30}, {0, true, 2026, 12, 20, 14, 37}),
              "5.208333333333333 小时 = 5 小时 12 分 30 秒，约 14:37 回满");
    EXPECT_EQ(TipText("100", {360000, 100, 0, 0}, {4, true, 2026, 12, 24, 13, 25}),
              "100 小时 = 100 小时 0 分 0 秒，约 12月24日 13:25 回满");
}

} // namespace
