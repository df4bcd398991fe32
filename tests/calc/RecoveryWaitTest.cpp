// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The recovery hours told as a wait in whole seconds, for both front ends'
// tips: one rounding, exact parts, and nothing for a text that is not one
// finite, non-negative number as the program writes numbers.
#include "calc/RecoveryWait.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

using calc::RecoveryWait;

// Feeds hour texts to the wait reader and checks either the split into total seconds, hours,
// minutes and seconds, or that no wait comes back. One parameterised test serves both tables
// below: the first holds accepted texts with their parts, the second refused texts paired with an
// empty optional.
struct WaitCase {
    const char* name;
    const char* text;
    // Parts stand in the order total seconds, hours, minutes, seconds, and the total equals the
    // other three together: 18750 = 5 * 3600 + 12 * 60 + 30. An empty optional means that the text
    // must be refused.
    std::optional<RecoveryWait> wait;
};

// The quotes keep an empty text and leading or trailing blanks visible in a failure message.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ReadRecoveryWaitTest : public testing::TestWithParam<WaitCase> {};

TEST_P(ReadRecoveryWaitTest, SplitsTheWholeTextIntoRoundedParts) {
    const std::optional<RecoveryWait> wait = calc::ReadRecoveryWait(GetParam().text);
    // Has to stop the test on a mismatch, since the lines below dereference both optionals. When
    // both are empty there are no parts to compare, and the test ends early.
    ASSERT_EQ(wait.has_value(), GetParam().wait.has_value());
    if (!wait)
        return;
    EXPECT_EQ(wait->totalSeconds, GetParam().wait->totalSeconds);
    EXPECT_EQ(wait->hours, GetParam().wait->hours);
    EXPECT_EQ(wait->minutes, GetParam().wait->minutes);
    EXPECT_EQ(wait->seconds, GetParam().wait->seconds);
}

// Rounding comes before the split, so a carry reaches the larger parts: 0.01666 h is 59.976 s,
// which becomes 60 s and reads 1 minute 0 seconds, not 0 minutes 60 seconds. Negative zero counts
// as zero and is accepted.
INSTANTIATE_TEST_SUITE_P(
    Waits, ReadRecoveryWaitTest,
    testing::Values(
        WaitCase{"Worked", "5.208333333333333", RecoveryWait{18750, 5, 12, 30}},
        // 98 points at 3 a step: 9799.999999999998 s, which must not read 19 s.
        WaitCase{"JustBelowAWholeSecond", "2.722222222222222", RecoveryWait{9800, 2, 43, 20}},
        // 0.49999999999996797 s: below a half, it rounds down.
        WaitCase{"JustBelowAHalfSecond", "0.00013888888888888", RecoveryWait{0, 0, 0, 0}},
        WaitCase{"Zero", "0", RecoveryWait{0, 0, 0, 0}},
        WaitCase{"NegativeZero", "-0", RecoveryWait{0, 0, 0, 0}},
        WaitCase{"NegativeZeroWithPoint", "-0.0e5", RecoveryWait{0, 0, 0, 0}},
        WaitCase{"HalfSecondRoundsUp", "0.0001388888888888889", RecoveryWait{1, 0, 0, 1}},
        WaitCase{"JustUnderAMinute", "0.01666", RecoveryWait{60, 0, 1, 0}},
        WaitCase{"Tiny", "1e-05", RecoveryWait{0, 0, 0, 0}},
        WaitCase{"Subnormal", "4.9e-324", RecoveryWait{0, 0, 0, 0}},
        WaitCase{"ManyDays", "100", RecoveryWait{360000, 100, 0, 0}},
        WaitCase{"Huge", "1e+12", RecoveryWait{3600000000000000, 1000000000000, 0, 0}},
        // 9007199254738800 s, just below 2^53: the parts stay exact.
        WaitCase{"LastWholeHours", "2501999792983",
                 RecoveryWait{9007199254738800, 2501999792983, 0, 0}},
        // The forms std::from_chars reads besides the program's own.
        WaitCase{"TrailingPoint", "5.", RecoveryWait{18000, 5, 0, 0}},
        WaitCase{"LeadingPoint", ".5", RecoveryWait{1800, 0, 30, 0}},
        WaitCase{"CapitalExponent", "1.5E1", RecoveryWait{54000, 15, 0, 0}},
        WaitCase{"ExponentWithoutSign", "2e0", RecoveryWait{7200, 2, 0, 0}}),
    [](const testing::TestParamInfo<WaitCase>& test) { return std::string(test.param.name); });

// One more hour than LastWholeHours makes 9007199254742400 s, past 2^53, so it is refused. Values
// too small for a double and tiny negatives are refused too, although they would round to 0 s. The
// whole text must be the number: 0x10 has a readable 0 at its start and still fails. Full-width
// digits, which the calculation's input fields take, are not accepted here.
INSTANTIATE_TEST_SUITE_P(
    NoWait, ReadRecoveryWaitTest,
    testing::Values(
        WaitCase{"PastExactSeconds", "2501999792984", std::nullopt},
        WaitCase{"FarPastExactSeconds", "1e+16", std::nullopt},
        WaitCase{"BeyondDoubles", "1e400", std::nullopt},
        WaitCase{"BelowDoubles", "1e-400", std::nullopt},
        WaitCase{"NegativeBelowDoubles", "-1e-400", std::nullopt},
        WaitCase{"Empty", "", std::nullopt}, WaitCase{"SignOnly", "-", std::nullopt},
        WaitCase{"PointOnly", ".", std::nullopt}, WaitCase{"ExponentOnly", "e5", std::nullopt},
        WaitCase{"ExponentWithoutDigits", "1e", std::nullopt},
        WaitCase{"ExponentSignWithoutDigits", "1e+", std::nullopt},
        WaitCase{"Infinite", "inf", std::nullopt},
        WaitCase{"InfiniteSpelledOut", "infinity", std::nullopt},
        WaitCase{"NegativeInfinite", "-inf", std::nullopt},
        WaitCase{"NotANumber", "nan", std::nullopt}, WaitCase{"Negative", "-4", std::nullopt},
        WaitCase{"NegativeHalfHour", "-0.5", std::nullopt},
        WaitCase{"NegativeTiny", "-1e-05", std::nullopt},
        WaitCase{"DoubleSign", "--5", std::nullopt}, WaitCase{"PlusSign", "+5", std::nullopt},
        WaitCase{"Hexadecimal", "0x10", std::nullopt}, WaitCase{"TwoPoints", "1.2.3", std::nullopt},
        WaitCase{"TrailingText", "5.2小时", std::nullopt},
        WaitCase{"FullWidthDigit", "\xEF\xBC\x91", std::nullopt},
        WaitCase{"LeadingBlank", " 5.2", std::nullopt},
        WaitCase{"TrailingBlank", "5.2 ", std::nullopt}),
    [](const testing::TestParamInfo<WaitCase>& test) { return std::string(test.param.name); });

} // namespace
