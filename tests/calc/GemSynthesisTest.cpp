// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "FieldHelpers.h"
#include "calc/Calculations.h"
#include "calc/Numbers.h"
#include "tests/support/FieldTexts.h"
#include "tests/support/MemoryFields.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using support::EditBox;
using support::MemoryFields;
namespace gems = calc::main_window::gems;

// The two inputs. They are kept out of Written because the calculation reads them and does not
// write them.
constexpr std::string_view Level = gems::Level;
constexpr std::string_view Price = gems::Price;

// The fields whose texts each worked example gives, in this order: every
// field the calculation declares it writes (checked below).
constexpr auto Written = std::to_array<calc::FieldName>({
    &gems::Stamina,
    &gems::LevelOneGems,
    &gems::CostPrice,
    &gems::SellingPrice,
    &gems::LevelLessOne,
    &gems::PowerOfLevel,
    &gems::LevelTwoGems,
    &gems::LevelThreeGems,
    &gems::LevelFourGems,
});

// Level and price are typed texts, so a case can hold an empty field, full-width digits or "nan".
struct GemCase {
    std::string name;
    std::string level;
    std::string price;
    // The size follows Written. One text too many does not compile, but one too few leaves an
    // empty string at the end, which then fails as a wrong expected text.
    std::array<std::string, Written.size()> texts; // in the order of Written
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const GemCase& c, std::ostream* os) {
    *os << c.name;
}

// Compares the two lists in both directions, so a field added to the declaration without expected
// texts is named here, and so is one dropped from it.
TEST(GemSynthesisSteps, TheWorkedExamplesGiveATextForEveryFieldItWrites) {
    std::set<std::string_view> given, declared;
    for (calc::FieldName field : Written)
        EXPECT_TRUE(given.insert(*field).second) << *field << " is given twice";
    // A set keeps one entry per name, so a field declared for more than one write counts once.
    for (const calc::FieldWrite& write : gems::Writes)
        declared.insert(*write.field);
    for (std::string_view field : declared)
        EXPECT_TRUE(given.contains(field)) << "the worked examples give no text for " << field;
    for (std::string_view field : given)
        EXPECT_TRUE(declared.contains(field)) << field << " is not a field it writes";
}

class GemSynthesisTest : public ::testing::TestWithParam<GemCase> {};

TEST_P(GemSynthesisTest, WritesEveryResultAndScratchField) {
    const GemCase& c = GetParam();
    MemoryFields window{{std::string(Level), c.level}, {std::string(Price), c.price}};
    calc::CalculateGemSynthesis(window);
    // expected and fields run in parallel: position i of both belongs to entry i of Written, so
    // they must be built in the same order.
    std::vector<std::string> expected(c.texts.begin(), c.texts.end());
    std::vector<std::string_view> fields;
    fields.reserve(Written.size());
    for (calc::FieldName field : Written)
        fields.push_back(*field);
    EXPECT_TRUE(support::FieldsHold(window, fields, expected));
}

// Supplies the last part of each test's name; gtest takes only letters, digits and underscores
// there, and no name twice in a suite.
std::string CaseName(const ::testing::TestParamInfo<GemCase>& info) {
    return info.param.name;
}

// Level 6 at price 0.8, in the order of Written: stamina (64 - 6 - 1) x 10 = 570; 2^5 = 32 level-1
// gems; cost 32 x 0.8 = 25.6; selling price 25.6 x 1.3 = 33.28, rounded to 33; level less one 5;
// power 2^6 = 64; then 32 halved to 16, 8 and 4.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, GemSynthesisTest,
    ::testing::Values(
        GemCase{"Level1", "1", "2", {"0", "1", "2", "3", "0", "2", "0", "0", "0"}},
        GemCase{"Level2", "2", "1.5", {"10", "2", "3", "4", "1", "4", "1", "0", "0"}},
        GemCase{"Level3", "3", "5", {"40", "4", "20", "26", "2", "8", "2", "1", "0"}},
        GemCase{"Level4", "4", "2", {"110", "8", "16", "21", "3", "16", "4", "2", "1"}},
        GemCase{"Level5", "5", "2", {"260", "16", "32", "42", "4", "32", "8", "4", "2"}},
        GemCase{"Level6", "6", "0.8", {"570", "32", "25.6", "33", "5", "64", "16", "8", "4"}},
        GemCase{"Level8", "8", "1", {"2470", "128", "128", "166", "7", "256", "64", "32", "16"}},
        GemCase{"Level10",
                "10",
                "3",
                {"10130", "512", "1536", "1997", "9", "1024", "256", "128", "64"}}),
    CaseName);

// Here the level-1 gems keep their fraction, unlike the batch count: level 2.5 leaves 2.828... in
// the field. Only the halved counts are whole: 1.41 becomes 1 and half of that 0. At level 33 half
// of 2^32 is one above the limit, so the count stops at 2147483647, and the next ones follow from
// it: 1073741823.5 is cut to 1073741823, then 536870911. At level -2000 the powers underflow to 0
// and the stamina is (0 + 2000 - 1) x 10 = 19990.
INSTANTIATE_TEST_SUITE_P(
    UnusualInputs, GemSynthesisTest,
    ::testing::Values(
        // 5 x 1.3 is exactly 6.5: the half goes away from zero.
        GemCase{"ExactHalfSellingPrice", "1", "5", {"0", "1", "5", "7", "0", "2", "0", "0", "0"}},
        GemCase{"Level0", "0", "2", {"0", "0.5", "1", "1", "-1", "1", "0", "0", "0"}},
        GemCase{"LevelMinus1", "-1", "4", {"5", "0.25", "1", "1", "-2", "0.5", "0", "0", "0"}},
        GemCase{"FractionalLevel",
                "2.5",
                "1",
                {"21.568542494923804", "2.8284271247461903", "2.8284271247461903", "4", "1.5",
                 "5.656854249492381", "1", "0", "0"}},
        GemCase{"PriceZero", "4", "0", {"110", "8", "0", "0", "3", "16", "4", "2", "1"}},
        GemCase{"NegativePrice", "3", "-5", {"40", "4", "-20", "-26", "2", "8", "2", "1", "0"}},
        GemCase{"EmptyFields", "", "", {"0", "0.5", "0", "0", "-1", "1", "0", "0", "0"}},
        GemCase{"FullWidthDigits", "５", "２", {"260", "16", "32", "42", "4", "32", "8", "4", "2"}},
        GemCase{"Level32",
                "32",
                "1",
                {"42949672630", "2147483648", "2147483648", "2791728742", "31", "4294967296",
                 "1073741824", "536870912", "268435456"}},
        // From level 33 on, half the level-1 gems is beyond the count range.
        GemCase{"Level33SaturatesTheCounts",
                "33",
                "1",
                {"85899345580", "4294967296", "4294967296", "5583457485", "32", "8589934592",
                 "2147483647", "1073741823", "536870911"}},
        GemCase{"Level40SaturatesTheCounts",
                "40",
                "1",
                {"10995116277350", "549755813888", "549755813888", "714682558054", "39",
                 "1099511627776", "2147483647", "1073741823", "536870911"}},
        // 2^53.7 is about 1.46e16, where doubles lie 2 apart: taking the
        // level off first and then 1 rounds twice and ends one step lower
        // than taking off level + 1 at once.
        GemCase{"FractionalLevelNearTwoToTheFiftyFour",
                "53.7",
                "2",
                {"1.4632238358242912e+17", "7316119179121484", "1.4632238358242968e+16",
                 "1.902190986571586e+16", "52.7", "1.4632238358242968e+16", "2147483647",
                 "1073741823", "536870911"}},
        GemCase{
            "Level1025IsInfinite",
            "1025",
            "1",
            {"inf", "inf", "inf", "inf", "1024", "inf", "2147483647", "1073741823", "536870911"}},
        GemCase{
            "LevelMinus2000", "-2000", "1", {"19990", "0", "0", "0", "-2001", "0", "0", "0", "0"}},
        GemCase{
            "NotANumber", "nan", "1", {"nan", "nan", "nan", "nan", "nan", "nan", "0", "0", "0"}}),
    CaseName);

// Gives one name per write in the order made, repeats included, so a comparison sees order and
// duplicates as well as which fields were touched.
std::vector<std::string> WrittenFields(const MemoryFields& window) {
    std::vector<std::string> fields;
    for (const MemoryFields::Access& write : window.writes())
        fields.push_back(write.control);
    return fields;
}

// The order of the writes is its declaration's (tests/calc/DeclarationTest.cpp);
// the level is read by three steps, and a field it writes only afterwards.
TEST(GemSynthesisSteps, ReadsTheLevelThreeTimesAndItsOwnFieldsOnlyAfterWriting) {
    MemoryFields window{{std::string(Level), "6"}, {std::string(Price), "0.8"}};
    calc::CalculateGemSynthesis(window);

    // Holds the names written so far at the current point of the log, so a write that comes after
    // a read cannot excuse it.
    std::vector<std::string> written;
    int levelReads = 0;
    for (const MemoryFields::Access& access : window.log()) {
        if (access.kind == MemoryFields::Kind::Write) {
            written.push_back(access.control);
            continue;
        }
        // The comparison adds 1 when the field is the level and 0 otherwise.
        levelReads += access.control == Level;
        // Level and price are left out because they are inputs: they hold their texts before the
        // calculation starts.
        if (access.control != Level && access.control != Price) {
            EXPECT_NE(written.end(), std::find(written.begin(), written.end(), access.control))
                << access.control << " read before it was written";
        }
    }
    // The steps are the level less one, the power, and the stamina, which takes the level off the
    // power. The level-1 gems use the level less one field and so add no read.
    EXPECT_EQ(3, levelReads);
}

TEST(GemSynthesisSteps, StaleTextsInItsFieldsChangeNothing) {
    MemoryFields clean{{std::string(Level), "10"}, {std::string(Price), "3"}};
    calc::CalculateGemSynthesis(clean);
    for (const char* stale : {"", "999", "abc", "-0", "inf", "nan"}) {
        SCOPED_TRACE(stale);
        MemoryFields window{{std::string(Level), "10"}, {std::string(Price), "3"}};
        // Takes the fields from the declaration, so a field added there is covered without a
        // change here.
        for (const calc::FieldWrite& write : gems::Writes)
            window.type(*write.field, stale);
        calc::CalculateGemSynthesis(window);
        // Compares the whole windows, so a stale text that survives in a field fails just like a
        // wrong result.
        EXPECT_EQ(clean.texts(), window.texts());
    }
}

// Each later step works from the text an earlier one left in its field.
TEST(GemSynthesisSteps, LaterStepsWorkFromTheFieldsAsWritten) {
    // Each held text differs from what level 10 and price 3 would give, so the expected text shows
    // which source was used. Field 12 would hold 9 and lead to 512 gems; with 3 it gives 2^3 = 8.
    // A power of 5000 gives (5000 - 10 - 1) x 10 = 49890 stamina, and 9 halves to 4.5, cut to 4.
    const struct {
        int field;
        const char* heldText;
        int checkedField;
        std::string expected;
    } cases[] = {
        {12, "3", 7, "8"},        // the exponent of the level-1 gems
        {7, "100", 8, "300"},     // the cost from the level-1 gems
        {7, "100", 14, "50"},     // the level-2 gems from the level-1 gems
        {8, "10", 9, "13"},       // the selling price from the cost
        {13, "5000", 6, "49890"}, // the stamina from the power
        {14, "9", 15, "4"},       // each halving from the count above
        {15, "9", 16, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EditBox(c.field) + " holds " + c.heldText);
        MemoryFields window{{std::string(Level), "10"}, {std::string(Price), "3"}};
        // The wrapper refers to window and passes its writes on to it, so window must live longer
        // and is the one to check.
        support::RewritingFields rewriting(window, EditBox(c.field), c.heldText);
        calc::CalculateGemSynthesis(rewriting);
        EXPECT_EQ(c.expected, window.peek(EditBox(c.checkedField)));
    }
}

// Every field the header lists for the clear, in its order, reads nothing, and
// leaves every other field of the calculators as it was.
TEST(ClearMainFields, EmptiesTheListedFieldsInOrderAndNothingElse) {
    using calc::main_window::CalculatedFields;
    using calc::main_window::ClearedFields;
    MemoryFields window;
    // Every field gets a text with its own name in it, so one that was emptied, overwritten or
    // mixed up with another can be told apart.
    for (calc::FieldName field : CalculatedFields)
        window.type(*field, "old " + std::string(*field));
    calc::ClearMainFields(window);

    // ClearedFields holds the names themselves while CalculatedFields holds pointers to names,
    // hence the dereference in the loops and none here.
    const std::vector<std::string> expected(ClearedFields.begin(), ClearedFields.end());
    EXPECT_EQ(expected, WrittenFields(window));
    EXPECT_TRUE(window.reads().empty());
    for (const MemoryFields::Access& write : window.writes())
        EXPECT_EQ("", write.text) << write.control;
    // Fields that the calculators use but the clear does not list must still hold the text typed
    // above.
    for (calc::FieldName field : CalculatedFields) {
        if (std::find(ClearedFields.begin(), ClearedFields.end(), *field) == ClearedFields.end()) {
            EXPECT_EQ("old " + std::string(*field), window.peek(*field));
        }
    }
}

// If the clear left an input behind, the second calculation would show it: with level 10 still
// there the level-1 gems would be 512, where an empty level gives 0.5.
TEST(ClearMainFields, BothCalculatorsThenComputeFromEmptyInputs) {
    MemoryFields window{{std::string(Level), "10"},
                        {std::string(Price), "3"},
                        {std::string(calc::main_window::recovery::Limit), "600"},
                        {std::string(calc::main_window::recovery::Current), "100"}};
    calc::CalculateGemSynthesis(window);
    calc::CalculateRecoveryTime(window);
    calc::ClearMainFields(window);
    // Runs on the cleared window in the same order as on the fresh one below, so the only
    // difference between the two is what happened before the clear.
    calc::CalculateGemSynthesis(window);
    calc::CalculateRecoveryTime(window);

    MemoryFields fresh;
    calc::CalculateGemSynthesis(fresh);
    calc::CalculateRecoveryTime(fresh);
    // Goes through the fields of both calculators, inputs included, so a leftover in either one is
    // reported by name.
    for (calc::FieldName field : calc::main_window::CalculatedFields)
        EXPECT_EQ(fresh.peek(*field), window.peek(*field)) << *field;
}

} // namespace
