// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "FieldHelpers.h"
#include "calc/Calculations.h"
#include "calc/Numbers.h"
#include "tests/support/MemoryFields.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using support::EditBox;
using support::MemoryFields;

// Row r (1 to 11) of BatchWindow: its fields end in these numbers.
int LevelField(int row) {
    // Levels take fields 1 to 11, so a level's field number equals its row. The functions below
    // shift the same row into the other columns, and all of them expect a row from 1 to 11.
    return row;
}
int PriceField(int row) {
    return 11 + row;
}
int LevelLessOneField(int row) {
    // The offset jumps from 11 to 25 because prices end at 22 and the three totals hold 23 to 25.
    // Row 1 starts at 26 and row 11 ends at 36.
    return 25 + row;
}
int GemsField(int row) {
    return 36 + row;
}
int CostField(int row) {
    return 47 + row;
}
int PowerField(int row) {
    return 58 + row;
}
int StaminaField(int row) {
    // Row 11 gives 80, the highest number any calculated field has. The loops over 23 to 80 below
    // rely on that bound.
    return 69 + row;
}

// The totals are numbered gems, stamina, cost, but the calculation writes them gems, cost,
// stamina. Code that lists them must keep the two orders apart.
const std::string TotalGems = EditBox(23);
const std::string TotalStamina = EditBox(24);
const std::string TotalCost = EditBox(25);

// What one row is expected to leave in its five scratch fields.
struct RowTexts {
    // The members stand in column order, 26 upwards. The brace lists below fill them by position,
    // so moving one would silently shift the expected texts.
    std::string levelLessOne;
    std::string gems;
    std::string cost;
    std::string power;
    std::string stamina;
};

// Compares texts, not numbers, so "-0" would not pass for "0". The checks are EXPECTs, so one
// wrong column does not hide the others, and the trace names the row they all belong to.
void ExpectRow(const MemoryFields& window, int row, const RowTexts& expected) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(expected.levelLessOne, window.peek(EditBox(LevelLessOneField(row))));
    EXPECT_EQ(expected.gems, window.peek(EditBox(GemsField(row))));
    EXPECT_EQ(expected.cost, window.peek(EditBox(CostField(row))));
    EXPECT_EQ(expected.power, window.peek(EditBox(PowerField(row))));
    EXPECT_EQ(expected.stamina, window.peek(EditBox(StaminaField(row))));
}

// Level 0 gives 0 - 1 = -1. Then 2^-1 = 0.5 is cut to 0 gems, which cost 0, while 2^0 = 1 and the
// stamina is (1 - 0 - 1) x 10 = 0. An empty row leaves the same texts.
const RowTexts ZeroRow{"-1", "0", "0", "1", "0"};

// Rows 1 to 3 hold the example. The two arguments go into the level and price of the eight
// remaining rows, so a test can choose between "0" and an empty text there.
MemoryFields WorkedExample(const char* unusedLevel, const char* unusedPrice) {
    // Each level is followed by the price of its row, 11 numbers higher: 1 with 12, 2 with 13, 3
    // with 14.
    MemoryFields window{{EditBox(1), "5"},     {EditBox(12), "1.5"}, {EditBox(2), "3"},
                        {EditBox(13), "0.75"}, {EditBox(3), "8"},    {EditBox(14), "2.25"}};
    // The inputs go in through type, which must not show up in writes(): the step order test below
    // expects the calculation's own writes there and nothing else.
    for (int row = 4; row <= 11; ++row) {
        window.type(EditBox(LevelField(row)), unusedLevel);
        window.type(EditBox(PriceField(row)), unusedPrice);
    }
    return window;
}

TEST(GemBatch, WorkedExample) {
    MemoryFields window = WorkedExample("0", "0");
    calc::CalculateGemBatch(window);
    // Level 5 at price 1.5: 5 - 1 = 4, 2^4 = 16 gems, 16 x 1.5 = 24, 2^5 = 32, and (32 - 5 - 1) x
    // 10 = 260 stamina.
    ExpectRow(window, 1, {"4", "16", "24", "32", "260"});
    ExpectRow(window, 2, {"2", "4", "3", "8", "40"});
    ExpectRow(window, 3, {"7", "128", "288", "256", "2470"});
    for (int row = 4; row <= 11; ++row)
        ExpectRow(window, row, ZeroRow);
    // Gems 16 + 4 + 128, stamina 260 + 40 + 2470 and cost 24 + 3 + 288; the eight zero rows add
    // nothing.
    EXPECT_EQ("148", window.peek(TotalGems));
    EXPECT_EQ("2770", window.peek(TotalStamina));
    EXPECT_EQ("315", window.peek(TotalCost));
}

TEST(GemBatch, EmptyRowsCountAsRowsOfZero) {
    MemoryFields zeros = WorkedExample("0", "0");
    MemoryFields empty = WorkedExample("", "");
    calc::CalculateGemBatch(zeros);
    calc::CalculateGemBatch(empty);
    // Starts at 23 because the inputs below it differ by design, "0" in one window and empty in
    // the other. Scratch fields and totals must match text for text.
    for (int field = 23; field <= 80; ++field)
        EXPECT_EQ(zeros.peek(EditBox(field)), empty.peek(EditBox(field))) << EditBox(field);
}

TEST(GemBatch, AllZeroInputsGiveZeroTotals) {
    MemoryFields window;
    for (int field = 1; field <= 22; ++field)
        window.type(EditBox(field), "0");
    calc::CalculateGemBatch(window);
    // Zero inputs do not mean zero everywhere: each row still holds -1 as its level less one and 1
    // as its power.
    for (int row = 1; row <= 11; ++row)
        ExpectRow(window, row, ZeroRow);
    EXPECT_EQ("0", window.peek(TotalGems));
    EXPECT_EQ("0", window.peek(TotalStamina));
    EXPECT_EQ("0", window.peek(TotalCost));
}

// One row filled in, every other row empty: the totals are that row's own.
struct SingleRowCase {
    // Becomes part of the test's name, so it must be unique in the suite and use only letters,
    // digits and underscores, as gtest requires.
    std::string name;
    int row;
    // Level and price are texts as a player might type them, which lets a case use full-width
    // digits or "nan".
    std::string level;
    std::string price;
    RowTexts expected;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const SingleRowCase& c, std::ostream* os) {
    *os << c.name;
}

class GemBatchSingleRow : public ::testing::TestWithParam<SingleRowCase> {};

TEST_P(GemBatchSingleRow, WritesTheRowAndItsTotals) {
    const SingleRowCase& c = GetParam();
    // Only two fields are given. The other ten rows stay empty and have to come out as ZeroRow, so
    // a value that leaks into another row is noticed.
    MemoryFields window{{EditBox(LevelField(c.row)), c.level},
                        {EditBox(PriceField(c.row)), c.price}};
    calc::CalculateGemBatch(window);
    ExpectRow(window, c.row, c.expected);
    for (int row = 1; row <= 11; ++row)
        if (row != c.row)
            ExpectRow(window, row, ZeroRow);
    // The other rows add 0, which leaves even the extreme values alone: inf + 0 is inf, nan + 0 is
    // nan, and a saturated count stays at 2147483647.
    EXPECT_EQ(c.expected.gems, window.peek(TotalGems));
    EXPECT_EQ(c.expected.cost, window.peek(TotalCost));
    EXPECT_EQ(c.expected.stamina, window.peek(TotalStamina));
}

std::string CaseName(const ::testing::TestParamInfo<SingleRowCase>& test) {
    return test.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GemBatchSingleRow,
    ::testing::Values(
        SingleRowCase{"Level1CostsItsPrice", 1, "1", "7", {"0", "1", "7", "2", "0"}},
        SingleRowCase{"LastRow", 11, "4", "2", {"3", "8", "16", "16", "110"}},
        SingleRowCase{
            "PriceZeroStillCountsGemsAndStamina", 6, "5", "0", {"4", "16", "0", "32", "260"}},
        SingleRowCase{"Level0WhateverThePrice", 2, "0", "99", ZeroRow},
        SingleRowCase{
            "NegativeLevelNeedsStamina", 3, "-3", "5", {"-4", "0", "0", "0.125", "21.25"}},
        SingleRowCase{"LevelBelowOneLowersTheStamina",
                      4,
                      "0.5",
                      "5",
                      {"-0.5", "0", "0", "1.4142135623730951", "-0.8578643762690485"}},
        SingleRowCase{"FractionalLevelCountsWholeGems",
                      5,
                      "2.5",
                      "3",
                      {"1.5", "2", "6", "5.656854249492381", "21.568542494923804"}},
        SingleRowCase{"FullWidthInputs", 7, "３", "０．７５", {"2", "4", "3", "8", "40"}},
        SingleRowCase{"Level31",
                      8,
                      "31",
                      "1",
                      {"30", "1073741824", "1073741824", "2147483648", "21474836160"}},
        // From level 32 on, the count saturates and the cost follows it.
        SingleRowCase{"Level32SaturatesTheCount",
                      9,
                      "32",
                      "1",
                      {"31", "2147483647", "2147483647", "4294967296", "42949672630"}},
        // Doubles lie 2 apart near 2^53.7: the level and then 1 are taken
        // off one after the other, each rounded.
        SingleRowCase{"FractionalLevelNearTwoToTheFiftyFour",
                      5,
                      "53.7",
                      "2",
                      {"52.7", "2147483647", "4294967294", "1.4632238358242968e+16",
                       "1.4632238358242912e+17"}},
        SingleRowCase{"Level1025IsInfinite",
                      10,
                      "1025",
                      "1",
                      {"1024", "2147483647", "2147483647", "inf", "inf"}},
        SingleRowCase{"NotANumber", 1, "nan", "1", {"nan", "0", "0", "nan", "nan"}}),
    CaseName);

// Doubles do not add associatively: the same three row values give another
// total in another order. Each total adds row 1 first, then rows 2 to 11.
struct OrderCase {
    // The digits give the order of the prices in tenths: P213 puts 0.2 in row 1, 0.1 in row 2 and
    // 0.3 in row 3.
    const char* name;
    std::array<const char*, 3> rows; // rows 1 to 3; rows 4 to 11 stay empty
    const char* total;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class GemBatchTotalOrder : public ::testing::TestWithParam<OrderCase> {};

// Level 1 on each row: the row cost is the price itself.
TEST_P(GemBatchTotalOrder, TheCostAddsTheRowsInRowOrder) {
    MemoryFields window;
    for (int row = 1; row <= 3; ++row) {
        window.type(EditBox(LevelField(row)), "1");
        // Rows count from 1 and the array from 0, hence the row - 1.
        window.type(EditBox(PriceField(row)), GetParam().rows[static_cast<std::size_t>(row - 1)]);
    }
    calc::CalculateGemBatch(window);
    // An exact text is needed here: the totals of two orders differ only in the last place, and a
    // tolerance would accept either.
    EXPECT_EQ(GetParam().total, window.peek(TotalCost));
}

// 0.3 + 0.2 is 0.5 and adding 0.1 gives 0.6, but 0.1 + 0.2 is already 0.30000000000000004 and ends
// at 0.6000000000000001. Adding from the last row up would turn P123 into P321 and fail.
INSTANTIATE_TEST_SUITE_P(
    Prices, GemBatchTotalOrder,
    ::testing::Values(OrderCase{"P213", {"0.2", "0.1", "0.3"}, "0.6000000000000001"},
                      OrderCase{"P123", {"0.1", "0.2", "0.3"}, "0.6000000000000001"},
                      OrderCase{"P312", {"0.3", "0.1", "0.2"}, "0.6000000000000001"},
                      OrderCase{"P132", {"0.1", "0.3", "0.2"}, "0.6000000000000001"},
                      OrderCase{"P321", {"0.3", "0.2", "0.1"}, "0.6"},
                      OrderCase{"P231", {"0.2", "0.3", "0.1"}, "0.6"}),
    [](const ::testing::TestParamInfo<OrderCase>& test) { return std::string(test.param.name); });

// A plain TEST may share the name with the fixture above: the parameterised suite is registered as
// Prices/GemBatchTotalOrder, so gtest sees two separate suites.
TEST(GemBatchTotalOrder, TheStaminaAddsTheRowsInRowOrder) {
    // The levels 0.5, 1.5 and -1.5 give about -0.858, 3.284 and 8.536 stamina. Their sum is about
    // 10.962 in any order, and only the final digits tell the orders apart. Prices stay empty
    // since stamina does not use them.
    const struct {
        std::array<const char*, 3> levels;
        const char* total;
    } cases[] = {
        {{"0.5", "1.5", "-1.5"}, "10.961940777125593"},
        {{"0.5", "-1.5", "1.5"}, "10.96194077712559"},
        {{"-1.5", "1.5", "0.5"}, "10.96194077712559"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.levels[0]) + " " + c.levels[1] + " " + c.levels[2]);
        MemoryFields window;
        for (int row = 1; row <= 3; ++row)
            window.type(EditBox(LevelField(row)), c.levels[static_cast<std::size_t>(row - 1)]);
        calc::CalculateGemBatch(window);
        EXPECT_EQ(c.total, window.peek(TotalStamina));
    }
}

// Both ends are included: Names(26, 36) gives the eleven names of one column.
std::vector<std::string> Names(int first, int last) {
    std::vector<std::string> names;
    for (int field = first; field <= last; ++field)
        names.push_back(EditBox(field));
    return names;
}

TEST(GemBatchSteps, WritesStepByStepWithEachTotalAfterItsColumn) {
    MemoryFields window = WorkedExample("0", "0");
    calc::CalculateGemBatch(window);

    // The work goes column by column, not row by row: all eleven rows of a step are written before
    // the next step starts. That makes 5 x 11 scratch writes and 3 totals, 58 in all.
    std::vector<std::string> expected;
    const auto append = [&](std::vector<std::string> more) {
        expected.insert(expected.end(), more.begin(), more.end());
    };
    append(Names(26, 36));
    append(Names(37, 47));
    append({TotalGems});
    append(Names(48, 58));
    append({TotalCost});
    append(Names(59, 69));
    append(Names(70, 80));
    // Field 24 comes last, after 25, because the stamina column is the last one finished.
    append({TotalStamina});

    std::vector<std::string> written;
    for (const MemoryFields::Access& write : window.writes())
        written.push_back(write.control);
    // Comparing whole sequences also catches a field written twice or left out, which checking the
    // final texts would miss.
    EXPECT_EQ(expected, written);
}

TEST(GemBatchSteps, ReadsInputsAsOftenAsItsStepsNeedAndScratchOnlyAfterWriting) {
    MemoryFields window = WorkedExample("0", "0");
    calc::CalculateGemBatch(window);

    std::map<std::string, int> readsBeforeWrite;
    std::map<std::string, int> reads;
    std::map<std::string, bool> written;
    // The log is walked in the order things happened, so a read counts as early only if no write
    // to that field stands before it.
    for (const MemoryFields::Access& access : window.log()) {
        if (access.kind == MemoryFields::Kind::Write) {
            written[access.control] = true;
            continue;
        }
        ++reads[access.control];
        // Looking up a new key in the map inserts false, so a field not yet written needs no
        // special case.
        if (!written[access.control])
            ++readsBeforeWrite[access.control];
    }
    for (int row = 1; row <= 11; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Three steps need the level itself: level less one, the power, and the stamina, which
        // takes the level off the power. The gem count works from the level less one field
        // instead. The price is needed once, for the cost.
        EXPECT_EQ(3, reads[EditBox(LevelField(row))]);
        EXPECT_EQ(1, reads[EditBox(PriceField(row))]);
    }
    // The sums are built from the row fields; reading a total back would let an old text in it
    // count.
    for (const std::string& total : {TotalGems, TotalStamina, TotalCost})
        EXPECT_EQ(0, reads[total]) << total;
    // size() counts bytes, not characters, and substr does too, so the cut falls exactly before
    // the digits whatever the encoding takes per character.
    const std::size_t prefix = std::string("编辑框").size();
    // Numbers up to 22 are inputs, which nothing writes first. A scratch field such as 37 in this
    // map means a step ran before the one that feeds it.
    for (const auto& [control, count] : readsBeforeWrite)
        EXPECT_LE(std::stoi(control.substr(prefix)), 22)
            << control << " read before it was written";
}

TEST(GemBatchSteps, StaleTextsInScratchAndTotalsChangeNothing) {
    MemoryFields clean = WorkedExample("0", "0");
    calc::CalculateGemBatch(clean);
    for (const char* stale : {"", "999", "abc", "-0", "inf", "nan"}) {
        SCOPED_TRACE(stale);
        MemoryFields window = WorkedExample("0", "0");
        // Covers the totals as well as the scratch columns, and leaves the inputs at 1 to 22
        // alone.
        for (int field = 23; field <= 80; ++field)
            window.type(EditBox(field), stale);
        calc::CalculateGemBatch(window);
        // Compares all the window's texts, so a stale text left standing in any field shows as
        // well as a wrong result.
        EXPECT_EQ(clean.texts(), window.texts());
    }
}

// Later steps and the totals work from the scratch texts as written.
TEST(GemBatchSteps, LaterStepsWorkFromTheFieldsAsWritten) {
    // Each case replaces the text of one field and looks at a field computed from it. With 6 in
    // place of 4, row 1 counts 2^6 = 64 gems; with a power of 1000, row 3 needs (1000 - 8 - 1) x
    // 10 = 9910 stamina; with 100 gems in row 1, the total is 100 + 4 + 128 = 232.
    const struct {
        int field;
        const char* heldText;
        int checkedField;
        const char* expected;
    } cases[] = {
        {LevelLessOneField(1), "6", GemsField(1), "64"},
        {GemsField(1), "100", CostField(1), "150"},
        {GemsField(1), "100", 23, "232"},
        {CostField(2), "1000", 25, "1312"},
        {PowerField(3), "1000", StaminaField(3), "9910"},
        {StaminaField(3), "1", 24, "301"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EditBox(c.field) + " holds " + c.heldText);
        MemoryFields window = WorkedExample("0", "0");
        // The wrapper keeps only a reference, so window must outlive it. Results land in window,
        // which is where the check below looks.
        support::RewritingFields rewriting(window, EditBox(c.field), c.heldText);
        calc::CalculateGemBatch(rewriting);
        EXPECT_EQ(c.expected, window.peek(EditBox(c.checkedField)));
    }
}

// Every field of the window, 编辑框1 to the last, in numeric order.
TEST(ClearBatchFields, EmptiesEveryFieldInNumericOrder) {
    MemoryFields window = WorkedExample("0", "0");
    calc::CalculateGemBatch(window);
    // One number beyond the window's last field, to show that the clear stops where it should.
    const std::string past = EditBox(static_cast<int>(calc::batch_window::FieldCount) + 1);
    window.type(past, "not a batch field");
    // Without this the calculation's own reads and writes would still be in the log and would be
    // taken for those of the clear.
    window.forgetLog();
    calc::ClearBatchFields(window);

    std::vector<std::string> written;
    for (const MemoryFields::Access& write : window.writes()) {
        written.push_back(write.control);
        EXPECT_EQ("", write.text) << write.control;
    }
    // Requires exactly one write per field, including fields that were already empty.
    EXPECT_EQ(Names(1, static_cast<int>(calc::batch_window::FieldCount)), written);
    EXPECT_TRUE(window.reads().empty());
    EXPECT_EQ("not a batch field", window.peek(past));
}

} // namespace
