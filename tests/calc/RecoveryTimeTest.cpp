// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "FieldHelpers.h"
#include "calc/Calculations.h"
#include "calc/Numbers.h"
#include "tests/support/MemoryFields.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using support::MemoryFields;

// Runs the recovery calculation on in-memory edit fields and compares the texts it leaves there.
// The limit and current points lead to the missing points, then the points per step, then the
// hours. The table-driven cases check those results, while the separate tests pin the order of
// field accesses, independence from old texts, repeatability and the last step's use of the
// scratch fields.
constexpr const char* Limit = "编辑框1";
constexpr const char* Current = "编辑框2";
constexpr const char* Hours = "编辑框3";
// Missing and PerStep are scratch fields: the calculation writes them and later reads them back to
// get the hours, so their texts are data flow as well as output.
constexpr const char* Missing = "编辑框10";
constexpr const char* PerStep = "编辑框11";

// Expected values are texts, so 0 and -0 differ, as does the last digit of a quotient.
struct RecoveryCase {
    const char* name;
    const char* limit;
    const char* current;
    const char* missing;
    const char* perStep;
    const char* hours;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const RecoveryCase& c, std::ostream* os) {
    *os << c.name;
}

class RecoveryTimeTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(RecoveryTimeTest, WritesMissingPointsPointsPerStepAndHours) {
    const RecoveryCase& c = GetParam();
    MemoryFields window{{Limit, c.limit}, {Current, c.current}};
    calc::CalculateRecoveryTime(window);
    EXPECT_EQ(c.missing, window.peek(Missing));
    EXPECT_EQ(c.perStep, window.peek(PerStep));
    EXPECT_EQ(c.hours, window.peek(Hours));
    // Both inputs must stay as typed: a full-width or unit-bearing text is not rewritten as a
    // plain number.
    EXPECT_EQ(c.limit, window.peek(Limit));
    EXPECT_EQ(c.current, window.peek(Current));
}

std::string CaseName(const ::testing::TestParamInfo<RecoveryCase>& info) {
    return info.param.name;
}

// The results follow missing = limit - current, per step = limit / 100 rounded down, plus 2, and
// hours = missing / per step / 12. For 600 and 100: 500, then 6 + 2 = 8, then 5.208333333333333.
// For 350, 3.5 goes down to 3, giving 5.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RecoveryTimeTest,
    ::testing::Values(
        RecoveryCase{"Limit600Current100", "600", "100", "500", "8", "5.208333333333333"},
        RecoveryCase{"Limit350StepOfFiveNotSix", "350", "0", "350", "5", "5.833333333333333"},
        RecoveryCase{"Limit599", "599", "0", "599", "7", "7.1309523809523805"},
        RecoveryCase{"Limit199StepOfThree", "199", "0", "199", "3", "5.527777777777777"},
        RecoveryCase{"Limit100", "100", "0", "100", "3", "2.777777777777778"},
        RecoveryCase{"OnePointMissing", "350", "349", "1", "5", "0.016666666666666666"},
        RecoveryCase{"FractionalInputs", "1234.5", "34.5", "1200", "14", "7.142857142857142"},
        RecoveryCase{"Full", "1000", "1000", "0", "12", "0"},
        RecoveryCase{"CurrentAboveLimit", "250", "300", "-50", "4", "-1.0416666666666667"}),
    CaseName);

// Text without a number counts as 0, so the step is 0 + 2 = 2. For -150, -1.5 rounds down to -2
// and the step is 0; the division then gives -inf, nan or inf by the sign of the missing points.
// For -300 the step is -1, and 0 / -1 is -0.
INSTANTIATE_TEST_SUITE_P(
    UnusualInputs, RecoveryTimeTest,
    ::testing::Values(
        RecoveryCase{"EmptyFields", "", "", "0", "2", "0"},
        RecoveryCase{"Letters", "abc", "x", "0", "2", "0"},
        RecoveryCase{"FullWidthDigits", "６００", "１００", "500", "8", "5.208333333333333"},
        RecoveryCase{"UnitsAfterTheDigits", "600点", "100点", "500", "8", "5.208333333333333"},
        RecoveryCase{"NoPointsPerStep", "-150", "", "-150", "0", "-inf"},
        RecoveryCase{"NoPointsPerStepAndNoneMissing", "-150", "-150", "0", "0", "nan"},
        RecoveryCase{"NoPointsPerStepAndSomeMissing", "-150", "-200", "50", "0", "inf"},
        RecoveryCase{"NegativePointsPerStep", "-300", "-300", "0", "-1", "-0"},
        RecoveryCase{"InfiniteLimit", "inf", "0", "inf", "2147483647", "inf"},
        RecoveryCase{"NotANumber", "nan", "0", "nan", "0", "nan"}),
    CaseName);

TEST(RecoveryTimeSteps, ReadsAndWritesInTheOrderOfItsSteps) {
    MemoryFields window{{Limit, "600"}, {Current, "100"}};
    calc::CalculateRecoveryTime(window);
    std::vector<std::string> accesses;
    for (const MemoryFields::Access& access : window.log())
        accesses.push_back((access.kind == MemoryFields::Kind::Read ? "read " : "write ") +
                           access.control);
    // The limit is read twice, once for each scratch value, and both scratch writes come before
    // the reads that yield the hours.
    const std::vector<std::string> expected = {
        "read 编辑框1",   "read 编辑框2",  "write 编辑框10", "read 编辑框1",
        "write 编辑框11", "read 编辑框10", "read 编辑框11",  "write 编辑框3",
    };
    EXPECT_EQ(expected, accesses);
}

TEST(RecoveryTimeSteps, StaleScratchTextsChangeNothing) {
    MemoryFields clean{{Limit, "599"}, {Current, "0"}};
    calc::CalculateRecoveryTime(clean);
    for (const char* stale : {"", "999", "abc", "-0", "nan", "0"}) {
        SCOPED_TRACE(stale);
        MemoryFields window{
            {Limit, "599"}, {Current, "0"}, {Missing, stale}, {PerStep, stale}, {Hours, stale}};
        calc::CalculateRecoveryTime(window);
        EXPECT_EQ(clean.texts(), window.texts());
    }
}

TEST(RecoveryTimeSteps, ASecondClickWritesTheSameTexts) {
    MemoryFields window{{Limit, "1234.5"}, {Current, "34.5"}};
    calc::CalculateRecoveryTime(window);
    const auto first = window.writes();
    // Without this the second list would also hold the first run's writes, and the sizes would
    // differ.
    window.forgetLog();
    calc::CalculateRecoveryTime(window);
    const auto second = window.writes();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].text, second[i].text) << first[i].control;
}

// The hours come from the scratch fields as they hold their texts, not from
// values kept aside while writing them.
TEST(RecoveryTimeSteps, TheLastStepWorksFromTheScratchFields) {
    const struct {
        const char* field;
        const char* heldText;
        const char* hours;
    } cases[] = {
        {Missing, "1000", "10.416666666666666"}, // 1000 points, 8 a step
        {PerStep, "10", "4.166666666666667"},    // 500 points, 10 a step
    };
    // Hours worked out from values kept in variables would be 5.208333333333333 in both cases, so
    // each expected text proves that its field was read back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        MemoryFields window{{Limit, "600"}, {Current, "100"}};
        support::RewritingFields rewriting(window, c.field, c.heldText);
        calc::CalculateRecoveryTime(rewriting);
        EXPECT_EQ(c.hours, window.peek(Hours));
    }
}

} // namespace
