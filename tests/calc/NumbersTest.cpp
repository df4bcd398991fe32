// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "calc/Numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Shared by the tables for both directions, reading and printing, as well as the tests of the
// arithmetic helpers.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The ends of the range for gem counts. WholePart is expected to stop at these values instead of
// wrapping.
constexpr std::int32_t MaxCount = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MinCount = std::numeric_limits<std::int32_t>::min();

// Equal as doubles go through a field: bit for bit, so that -0 differs from
// 0, except that any NaN matches any NaN.
::testing::AssertionResult SameDouble(double expected, double actual) {
    // Plain == would not do: it calls 0 and -0 equal and a NaN unequal to itself. If a number is
    // expected and a NaN arrives, the bit patterns differ and the check fails.
    if (std::isnan(expected)
            ? std::isnan(actual)
            : std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
        return ::testing::AssertionSuccess();
    // The hexadecimal form shows the exact value without going through NumberText, so the message
    // stays useful when NumberText itself is wrong.
    return ::testing::AssertionFailure()
           << "expected " << calc::NumberText(expected) << ", got " << calc::NumberText(actual)
           << std::hexfloat << " (" << expected << " vs " << actual << ")";
}

// Works for any case type with a name member, here ReadCase and PrintCase. InvisibleLead calls its
// label what, so its table passes a lambda instead.
template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& test) {
    return test.param.name;
}

// ---- FieldNumber ---------------------------------------------------------

struct ReadCase {
    const char* name;
    // A std::string, so that a table can build long inputs such as four hundred nines.
    std::string text;
    double expected;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Several tables below instantiate this one fixture, each with a prefix of its own, so case names
// need to be unique only within their table.
class FieldNumberTest : public ::testing::TestWithParam<ReadCase> {};

// SameDouble makes the sign of zero count: "-0" must give -0, while a text without a number must
// give plain 0.
TEST_P(FieldNumberTest, ReadsTheLeadingNumber) {
    EXPECT_TRUE(SameDouble(GetParam().expected, calc::FieldNumber(GetParam().text)))
        << "text: \"" << GetParam().text << "\"";
}

// Digits on one side of the point are enough, so ".5" is 0.5 and "5." is 5. The exponent may use
// either letter case and carry a sign: "2.5E-3" is 0.0025.
INSTANTIATE_TEST_SUITE_P(
    PlainNumbers, FieldNumberTest,
    ::testing::Values(ReadCase{"Empty", "", 0.0}, ReadCase{"Whole", "600", 600.0},
                      ReadCase{"Fraction", "25.6", 25.6}, ReadCase{"LeadingPoint", ".5", 0.5},
                      ReadCase{"TrailingPoint", "5.", 5.0}, ReadCase{"Negative", "-50", -50.0},
                      ReadCase{"PlusSign", "+7", 7.0}, ReadCase{"NegativeZero", "-0", -0.0},
                      ReadCase{"LeadingZeros", "007.50", 7.5}, ReadCase{"Exponent", "1e3", 1000.0},
                      ReadCase{"SignedUpperExponent", "2.5E-3", 0.0025},
                      ReadCase{"LongFraction", "5.208333333333333", 5.208333333333333}),
    CaseName<ReadCase>);

// Reading stops at the first character that cannot continue the number and keeps what came before.
// An exponent counts only if digits follow, so "1e" gives 1 and "3e-x" gives 3. A comma is no
// decimal point, and "0x10" ends at the x, giving 0.
INSTANTIATE_TEST_SUITE_P(WhatFollowsIsIgnored, FieldNumberTest,
                         ::testing::Values(ReadCase{"Unit", "600点", 600.0},
                                           ReadCase{"TrailingBlank", "12 ", 12.0},
                                           ReadCase{"SecondPoint", "1.2.3", 1.2},
                                           ReadCase{"ExponentWithoutDigits", "1e", 1.0},
                                           ReadCase{"ExponentSignWithoutDigits", "3e-x", 3.0},
                                           ReadCase{"Comma", "1,5", 1.0},
                                           ReadCase{"HexPrefix", "0x10", 0.0},
                                           ReadCase{"BlankInside", "1 000", 1.0}),
                         CaseName<ReadCase>);

// Without a digit in the right place the result is +0, even after a minus sign. The cut digit
// holds the first two bytes of a three-byte full-width digit, and \x90 is a last byte without its
// lead. The literal is split before the 5 because a hex escape would otherwise take it in as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, FieldNumberTest,
    ::testing::Values(ReadCase{"Letters", "abc", 0.0}, ReadCase{"SignOnly", "-", 0.0},
                      ReadCase{"PointOnly", ".", 0.0}, ReadCase{"SignAndPoint", "-.", 0.0},
                      ReadCase{"TwoSigns", "--5", 0.0}, ReadCase{"MixedSigns", "+-5", 0.0},
                      ReadCase{"BlankAfterSign", "- 5", 0.0},
                      ReadCase{"ChineseBeforeDigits", "约5", 0.0},
                      ReadCase{"CutFullWidthDigit", "\xEF\xBC", 0.0},
                      ReadCase{"StrayContinuationByte",
                               "\x90"
                               "5",
                               0.0}),
    CaseName<ReadCase>);

// Full-width digits, signs and point count like their ASCII forms and may be mixed with them, so
// "1２.５" is 12.5. The ideographic blank U+3000 is skipped ahead of the number, and a character
// such as 颗 ends it.
INSTANTIATE_TEST_SUITE_P(
    ChineseInputMethod, FieldNumberTest,
    ::testing::Values(ReadCase{"LeadingBlanks", " \t 42", 42.0},
                      ReadCase{"IdeographicBlanks", "\u3000\u300042", 42.0},
                      ReadCase{"FullWidthDigits", "６００", 600.0},
                      ReadCase{"EveryFullWidthDigit", "９８７６５４３２１０", 9876543210.0},
                      ReadCase{"FullWidthPointAndMinus", "－１２．５", -12.5},
                      ReadCase{"FullWidthPlus", "＋３", 3.0},
                      ReadCase{"MixedWidths", "1２.５", 12.5},
                      ReadCase{"FullWidthAfterIdeographicBlank", "\u3000－５颗", -5.0}),
    CaseName<ReadCase>);

// Pasted text brings characters that show nothing ahead of the number: each
// must be skipped as a blank is, or the field that shows "5" reads as 0.
struct InvisibleLead {
    // Must stay within U+FFFF, since Utf8 below writes at most three bytes.
    char32_t codePoint;
    const char* what;
};

void PrintTo(const InvisibleLead& c, std::ostream* os) {
    *os << c.what;
}

// Encodes one code point. It has no four-byte branch, so a table entry above U+FFFF would come out
// as wrong bytes; the largest one used here is U+FEFF.
std::string Utf8(char32_t c) {
    std::string bytes;
    if (c < 0x80) {
        bytes.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // Two bytes: five high bits after 110, then six low bits after 10. U+00A0 becomes C2 A0.
        bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Three bytes carry four, six and six bits. U+200B becomes E2 80 8B, since 0x200B >> 12 is
        // 2, the middle six bits are 0 and the low six are 0x0B.
        bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return bytes;
}

class InvisibleLeadTest : public ::testing::TestWithParam<InvisibleLead> {};

TEST_P(InvisibleLeadTest, IsSkippedBeforeTheNumber) {
    const std::string lead = Utf8(GetParam().codePoint);
    // One invisible character alone in front of the number.
    EXPECT_TRUE(SameDouble(5.0, calc::FieldNumber(lead + "5")));
    // Two in a row, followed by a sign: skipping has to repeat, and the minus must still be seen
    // as the start of the number.
    EXPECT_TRUE(SameDouble(-3.5, calc::FieldNumber(lead + lead + "-3.5")));
    // Mixed with an ASCII blank, an ideographic blank and a full-width digit, so the skipping must
    // handle characters of one, two and three bytes in any order.
    EXPECT_TRUE(SameDouble(7.0, calc::FieldNumber(" " + lead + "\u3000７")));
    // After the number it ends the number, as a blank does.
    EXPECT_TRUE(SameDouble(12.0, calc::FieldNumber("12" + lead + "34")));
}

// Every Unicode space separator (Zs) and the invisible format characters.
INSTANTIATE_TEST_SUITE_P(
    Pasted, InvisibleLeadTest,
    ::testing::Values(
        InvisibleLead{0x0009, "Tab"}, InvisibleLead{0x000A, "LineFeed"},
        InvisibleLead{0x000D, "CarriageReturn"}, InvisibleLead{0x0020, "Space"},
        InvisibleLead{0x00A0, "NoBreakSpace"}, InvisibleLead{0x1680, "OghamSpaceMark"},
        InvisibleLead{0x2000, "EnQuad"}, InvisibleLead{0x2001, "EmQuad"},
        InvisibleLead{0x2002, "EnSpace"}, InvisibleLead{0x2003, "EmSpace"},
        InvisibleLead{0x2004, "ThreePerEmSpace"}, InvisibleLead{0x2005, "FourPerEmSpace"},
        InvisibleLead{0x2006, "SixPerEmSpace"}, InvisibleLead{0x2007, "FigureSpace"},
        InvisibleLead{0x2008, "PunctuationSpace"}, InvisibleLead{0x2009, "ThinSpace"},
        InvisibleLead{0x200A, "HairSpace"}, InvisibleLead{0x202F, "NarrowNoBreakSpace"},
        InvisibleLead{0x205F, "MediumMathematicalSpace"}, InvisibleLead{0x3000, "IdeographicSpace"},
        InvisibleLead{0x00AD, "SoftHyphen"}, InvisibleLead{0x061C, "ArabicLetterMark"},
        InvisibleLead{0x180E, "MongolianVowelSeparator"}, InvisibleLead{0x200B, "ZeroWidthSpace"},
        InvisibleLead{0x200C, "ZeroWidthNonJoiner"}, InvisibleLead{0x200D, "ZeroWidthJoiner"},
        InvisibleLead{0x200E, "LeftToRightMark"}, InvisibleLead{0x200F, "RightToLeftMark"},
        InvisibleLead{0x202A, "LeftToRightEmbedding"},
        InvisibleLead{0x202B, "RightToLeftEmbedding"},
        InvisibleLead{0x202C, "PopDirectionalFormatting"},
        InvisibleLead{0x202D, "LeftToRightOverride"}, InvisibleLead{0x202E, "RightToLeftOverride"},
        InvisibleLead{0x2060, "WordJoiner"}, InvisibleLead{0x2061, "FunctionApplication"},
        InvisibleLead{0x2062, "InvisibleTimes"}, InvisibleLead{0x2063, "InvisibleSeparator"},
        InvisibleLead{0x2064, "InvisiblePlus"}, InvisibleLead{0x2066, "LeftToRightIsolate"},
        InvisibleLead{0x2067, "RightToLeftIsolate"}, InvisibleLead{0x2068, "FirstStrongIsolate"},
        InvisibleLead{0x2069, "PopDirectionalIsolate"}, InvisibleLead{0xFEFF, "ByteOrderMark"}),
    [](const ::testing::TestParamInfo<InvisibleLead>& test) { return test.param.what; });

// What looks like an invisible character but is not one still ends the
// number before it starts.
INSTANTIATE_TEST_SUITE_P(NotInvisible, FieldNumberTest,
                         ::testing::Values(ReadCase{"BetweenSignAndDigits", "-\u200B5", 0.0},
                                           ReadCase{"OverlongSpace",
                                                    "\xC0\xA0"
                                                    "5",
                                                    0.0},
                                           ReadCase{"OverlongNoBreakSpace",
                                                    "\xE0\x82\xA0"
                                                    "5",
                                                    0.0},
                                           ReadCase{"CutZeroWidthSpace",
                                                    "\xE2\x80"
                                                    "5",
                                                    0.0},
                                           ReadCase{"VisibleSymbol", "\u00B75", 0.0},
                                           ReadCase{"CombiningMark", "\u03015", 0.0},
                                           ReadCase{"LineSeparator", "\u20285", 0.0}),
                         CaseName<ReadCase>);

// Overflow gives infinity and underflow gives zero, both with the sign kept. Digits and exponent
// must be weighed together: four hundred nines alone overflow, but with e-800 they are about
// 1e-400 and give 0. The longest exponents here do not fit a 64-bit integer, and "0e99999" stays 0
// despite its exponent. "2e-324" lies below half the smallest subnormal, about 4.94e-324, and goes
// to 0, while "5e-324" rounds to that subnormal.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheDoubles, FieldNumberTest,
    ::testing::Values(
        ReadCase{"Infinity", "inf", Inf}, ReadCase{"NegativeInfinity", "-inf", -Inf},
        ReadCase{"InfinitySpelledOut", "infinity", Inf}, ReadCase{"NotANumber", "nan", NaN},
        ReadCase{"NegativeNotANumber", "-nan", NaN}, ReadCase{"Overflow", "1e400", Inf},
        ReadCase{"NegativeOverflow", "-1e400", -Inf},
        ReadCase{"JustAboveTheLargest", "1.7976931348623159e308", Inf},
        ReadCase{"FourHundredNines", std::string(400, '9'), Inf},
        ReadCase{"HugeExponent", "1e99999999999999999999", Inf},
        ReadCase{"Underflow", "1e-400", 0.0}, ReadCase{"NegativeUnderflow", "-1e-400", -0.0},
        ReadCase{"BelowHalfTheSmallest", "2e-324", 0.0},
        ReadCase{"TinyWithManyZeros", "0." + std::string(400, '0') + "1", 0.0},
        ReadCase{"HugeNegativeExponent", "1e-99999999999999999999", 0.0},
        ReadCase{"ManyDigitsTinyExponent", std::string(400, '9') + "e-800", 0.0},
        ReadCase{"ZeroWithHugeExponent", "0e99999", 0.0},
        ReadCase{"Subnormal", "5e-324", std::numeric_limits<double>::denorm_min()}),
    CaseName<ReadCase>);

// ---- NumberText ----------------------------------------------------------

struct PrintCase {
    const char* name;
    // For finite values the expected text is the shortest one that reads back as this double.
    double value;
    const char* expected;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberTextTest : public ::testing::TestWithParam<PrintCase> {};

// Compares exact texts, so the choice between fixed and scientific form and the number of exponent
// digits are part of what is checked.
TEST_P(NumberTextTest, PrintsTheShortestText) {
    EXPECT_EQ(GetParam().expected, calc::NumberText(GetParam().value));
}

// Whole values print all their digits below 1e16 and switch to scientific form from there.
// 9999999999999998 is the last double before the switch, as doubles lie 2 apart in that range.
// Minus zero keeps its sign so that it reads back as the same bits.
INSTANTIATE_TEST_SUITE_P(
    WholeValues, NumberTextTest,
    ::testing::Values(
        PrintCase{"Zero", 0.0, "0"}, PrintCase{"NegativeZero", -0.0, "-0"},
        PrintCase{"TwelveHundred", 1200.0, "1200"}, PrintCase{"MinusFifty", -50.0, "-50"},
        PrintCase{"HundredThousand", 100000.0, "100000"},
        PrintCase{"TwoToThe30", 1073741824.0, "1073741824"},
        PrintCase{"Level31Stamina", 21474836160.0, "21474836160"},
        PrintCase{"TenToThe15", 1e15, "1000000000000000"},
        PrintCase{"LargestBelowTenToThe16", 9999999999999998.0, "9999999999999998"},
        PrintCase{"TenToThe16", 1e16, "1e+16"},
        PrintCase{"TwoToThe100", 1267650600228229401496703205376.0, "1.2676506002282294e+30"},
        PrintCase{"Largest", std::numeric_limits<double>::max(), "1.7976931348623157e+308"}),
    CaseName<PrintCase>);

// The fixed form reaches down to 0.0001, and below that the exponent has at least two digits, as
// in 1e-05. 3.9000000000000004 is what 3 x 1.3 gives in doubles, and it needs all 17 digits: "3.9"
// would read back as a different double. The smallest subnormal needs just one digit, 5e-324.
INSTANTIATE_TEST_SUITE_P(
    Fractions, NumberTextTest,
    ::testing::Values(PrintCase{"Hours", 5.208333333333333, "5.208333333333333"},
                      PrintCase{"OneMinuteInHours", 0.016666666666666666, "0.016666666666666666"},
                      PrintCase{"NegativeHours", -1.0416666666666667, "-1.0416666666666667"},
                      PrintCase{"Tenth", 0.1, "0.1"},
                      PrintCase{"Third", 1.0 / 3.0, "0.3333333333333333"},
                      PrintCase{"Half", 0.5, "0.5"}, PrintCase{"Price", 25.6, "25.6"},
                      PrintCase{"NotQuiteFour", 3.9000000000000004, "3.9000000000000004"},
                      PrintCase{"SeventeenDigits", 1996.8000000000002, "1996.8000000000002"},
                      PrintCase{"TenThousandth", 0.0001, "0.0001"},
                      PrintCase{"SmallestFixed", 0.00012, "0.00012"},
                      PrintCase{"HundredThousandth", 1e-5, "1e-05"},
                      PrintCase{"SmallScientific", -1.5e-5, "-1.5e-05"},
                      PrintCase{"Subnormal", std::numeric_limits<double>::denorm_min(), "5e-324"}),
    CaseName<PrintCase>);

// The sign is kept for infinity but dropped for NaN, so both NaNs print the same text.
INSTANTIATE_TEST_SUITE_P(NotFinite, NumberTextTest,
                         ::testing::Values(PrintCase{"Infinity", Inf, "inf"},
                                           PrintCase{"NegativeInfinity", -Inf, "-inf"},
                                           PrintCase{"NotANumber", NaN, "nan"},
                                           PrintCase{"NegativeNotANumber", std::copysign(NaN, -1.0),
                                                     "nan"}),
                         CaseName<PrintCase>);

// These values are std::int32_t, not double. MinCount matters because its positive counterpart
// does not fit the type, so printing it by negating first would overflow.
TEST(NumberTextCount, PrintsDigitsWithASign) {
    const struct {
        std::int32_t value;
        const char* expected;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {-1, "-1"},
                 {1073741824, "1073741824"},
                 {MaxCount, "2147483647"},
                 {MinCount, "-2147483648"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.expected, calc::NumberText(c.value));
        // A double holds each 32-bit integer exactly, so the count must come back unchanged and
        // plain equality is enough.
        EXPECT_EQ(static_cast<double>(c.value), calc::FieldNumber(calc::NumberText(c.value)));
    }
}

// ---- Printing and reading back ------------------------------------------

std::vector<double> RoundTripValues() {
    // The hand-picked values sit at the edges: signed zeros, the largest and smallest magnitudes,
    // a subnormal, both sides of the switches to scientific form at 1e16 and 0.0001, and the ends
    // of the count range.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  Inf,
                                  -Inf,
                                  NaN,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  1e-310,
                                  1e300,
                                  9.999999999999999e15,
                                  1e16,
                                  0.0001,
                                  0.00009999999999999999,
                                  2147483647.0,
                                  -2147483648.0};
    // Covers each power of two a double can hold, from the smallest subnormal 2^-1074 to 2^1023,
    // in both signs. Below a power of two the doubles usually lie closer together than above it,
    // which makes the shortest text harder to find.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        values.push_back(std::ldexp(1.0, exponent));
        values.push_back(-std::ldexp(1.0, exponent));
    }
    // Tenths resemble typed prices, thirds need many digits, and the millionths cross the 0.0001
    // border at k = 100.
    for (int k = -1000; k <= 1000; ++k) {
        values.push_back(k / 10.0);
        values.push_back(k / 3.0);
        values.push_back(k * 1e-6);
    }
    // Every kind of bit pattern, from a fixed-seed xorshift.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    // The state must not be 0, because xorshift would then yield 0 forever. From a nonzero seed it
    // never reaches 0, and the fixed seed gives the same values on each run, so a failure can be
    // repeated.
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Taking the bits as a double spreads the values over the whole exponent range, and some
        // may be NaN, which SameDouble accepts with any payload.
        values.push_back(std::bit_cast<double>(state));
    }
    return values;
}

TEST(NumberRoundTrip, EveryTextReadsBackAsItsValue) {
    for (double value : RoundTripValues()) {
        const std::string text = calc::NumberText(value);
        // ASSERT stops at the first mismatch, since one mistake could otherwise fill the output
        // with thousands of lines.
        ASSERT_TRUE(SameDouble(value, calc::FieldNumber(text))) << "text: " << text;
    }
}

TEST(NumberRoundTrip, FixedTextsHaveNoExponentAndWholeOnesNoPoint) {
    for (double value : RoundTripValues()) {
        const double magnitude = std::fabs(value);
        // Written as a negated range so that NaN, for which both comparisons are false, is skipped
        // as well. Zeros, infinities and values printed in scientific form drop out too.
        if (!(magnitude >= 1e-4 && magnitude < 1e16))
            continue;
        const std::string text = calc::NumberText(value);
        ASSERT_EQ(std::string::npos, text.find_first_of("eE")) << text;
        // A value equal to its own truncation is whole, so "1200" is right and "1200.0" is not.
        if (value == std::trunc(value)) {
            ASSERT_EQ(std::string::npos, text.find('.')) << text;
        }
    }
}

// ---- WholePart, RoundToWhole, PowerOf ------------------------------------

TEST(WholePart, TruncatesTowardZeroAndSaturates) {
    // Converting an out-of-range double or a NaN to an integer is undefined in C++, so the limits
    // are pinned here. 2147483647.9 still truncates to the largest count, while 2147483648 is past
    // it and saturates to the same value. NaN gives 0. The gem counts rely on this from level 33,
    // where half of 2^32 is 2^31.
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {5.5, 5},
        {0.5, 0},
        {0.25, 0},
        {7.0, 7},
        {4.0, 4},
        {-5.5, -5},
        {-0.5, 0},
        {2147483647.0, MaxCount},
        {2147483647.9, MaxCount},
        {2147483648.0, MaxCount},
        {4294967296.0, MaxCount},
        {1e300, MaxCount},
        {Inf, MaxCount},
        {-2147483648.0, MinCount},
        {-2147483648.9, MinCount},
        {-2147483649.0, MinCount},
        {-1e300, MinCount},
        {-Inf, MinCount},
        {NaN, 0},
        {std::copysign(NaN, -1.0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(calc::NumberText(c.value));
        EXPECT_EQ(c.expected, calc::WholePart(c.value));
    }
}

TEST(RoundToWhole, TakesTheNearestAndHalvesAwayFromZero) {
    // Halves move away from zero: 2.5 gives 3, where rounding to even would give 2, and -6.5 gives
    // -7. A small negative value such as -0.4 becomes -0, and SameDouble checks that sign. In the
    // two cases marked below, adding 0.5 itself rounds: 0.49999999999999994 + 0.5 becomes 1, and
    // 2^52 + 1 plus 0.5 becomes 2^52 + 2.
    const struct {
        double value;
        double expected;
    } cases[] = {
        {3.9000000000000004, 4.0},
        {166.4, 166.0},
        {1996.8000000000002, 1997.0},
        {41.6, 42.0},
        {20.8, 21.0},
        {26.0, 26.0},
        {6.5, 7.0},
        {-6.5, -7.0},
        {2.5, 3.0},
        {-0.4, -0.0},
        // floor(x + 0.5) gets these two wrong.
        {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},
        {Inf, Inf},
        {-Inf, -Inf},
        {NaN, NaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(calc::NumberText(c.value));
        EXPECT_TRUE(SameDouble(c.expected, calc::RoundToWhole(c.value)));
    }
}

TEST(PowerOf, IsExactForWholeExponentsOfTwo) {
    // Each power between 2^-1074 and 2^1023 is itself a double, so the results are compared bit
    // for bit. Beyond those ends the expected values are infinity for 1024 and 0 for -1100, and a
    // NaN exponent gives NaN.
    const struct {
        double exponent;
        double expected;
    } cases[] = {
        {0.0, 1.0},
        {-1.0, 0.5},
        {-2.0, 0.25},
        {30.0, 1073741824.0},
        {1023.0, std::ldexp(1.0, 1023)},
        {-1074.0, std::numeric_limits<double>::denorm_min()},
        {1024.0, Inf},
        {-1100.0, 0.0},
        {NaN, NaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(calc::NumberText(c.exponent));
        EXPECT_TRUE(SameDouble(c.expected, calc::PowerOf(2.0, c.exponent)));
    }
}

TEST(PowerOf, GivesTheRealPowerForFractionalExponents) {
    // These powers are irrational, so the nearest double may be missed by a step and a tolerance
    // is used. Doubles near 2.83 lie about 4.4e-16 apart, so 1e-15 allows two steps.
    EXPECT_NEAR(2.8284271247461903, calc::PowerOf(2.0, 1.5), 1e-15);
    EXPECT_NEAR(1.4142135623730951, calc::PowerOf(2.0, 0.5), 1e-15);
}

} // namespace
