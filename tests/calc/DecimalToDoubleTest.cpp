// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#include "calc/DecimalToDouble.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double Max = std::numeric_limits<double>::max();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A double, or nothing for a value beyond the range, as text for a message.
std::string Describe(std::optional<double> value) {
    if (!value)
        return "out of range";
    std::ostringstream text;
    text << std::hexfloat << *value;
    return text.str();
}

::testing::AssertionResult SameResult(std::optional<double> expected,
                                      std::optional<double> actual) {
    if (expected.has_value() == actual.has_value() &&
        (!expected ||
         std::bit_cast<std::uint64_t>(*expected) == std::bit_cast<std::uint64_t>(*actual)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << Describe(expected) << ", got " << Describe(actual);
}

// ---- Exact decimal texts of binary fractions -------------------------------

// The exact decimal expansion of mantissa * 2^exponent, in plain notation
// ("0.000...", up to 770 significant digits for the smallest doubles). The
// texts are built digit by digit, without any reading or printing of
// doubles, so they are an oracle independent of every strtod and from_chars.
std::string ExactDecimal(std::uint64_t mantissa, int exponent) {
    std::vector<int> digits; // least significant first
    for (; mantissa != 0; mantissa /= 10)
        digits.push_back(static_cast<int>(mantissa % 10));
    const auto multiply = [&digits](int factor) {
        int carry = 0;
        for (int& digit : digits) {
            const int product = digit * factor + carry;
            digit = product % 10;
            carry = product / 10;
        }
        for (; carry != 0; carry /= 10)
            digits.push_back(carry % 10);
    };
    // m * 2^-n is m * 5^n / 10^n: the digits of m * 5^n, n of them after the point.
    for (int i = 0; i < exponent; ++i)
        multiply(2);
    const std::size_t fractionDigits = exponent < 0 ? static_cast<std::size_t>(-exponent) : 0;
    for (std::size_t i = 0; i < fractionDigits; ++i)
        multiply(5);
    while (digits.size() <= fractionDigits)
        digits.push_back(0);
    std::string text;
    for (std::size_t i = digits.size(); i-- > 0;) {
        text.push_back(static_cast<char>('0' + digits[i]));
        if (i == fractionDigits && i != 0)
            text.push_back('.');
    }
    return text;
}

// The same number in scientific notation: one digit before the point.
std::string Scientific(const std::string& plain) {
    std::string digits;
    int pointAt = static_cast<int>(plain.find('.'));
    if (pointAt < 0)
        pointAt = static_cast<int>(plain.size());
    for (char c : plain)
        if (c != '.')
            digits.push_back(c);
    const std::size_t first = digits.find_first_not_of('0');
    const int exponent = pointAt - static_cast<int>(first) - 1;
    return digits.substr(first, 1) + "." + digits.substr(first + 1) + "e" +
           std::to_string(exponent);
}

// A whole number ends in a point before more digits are added behind it.
std::string WithPoint(const std::string& text) {
    return text.find('.') == std::string::npos ? text + "." : text;
}

// A text just below a number: one less in its last digit, then nines.
std::string JustBelow(std::string text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.')
            continue;
        if (text[i] != '0') {
            --text[i];
            break;
        }
        text[i] = '9'; // borrow
    }
    return WithPoint(text) + "9999999999";
}

std::string JustAbove(const std::string& text) {
    return WithPoint(text) + "0000000001";
}

// What a reading must give: the double, or nothing for a zero or an infinity
// (no text here is zero).
std::optional<double> InRange(double value) {
    if (value == 0.0 || std::isinf(value))
        return std::nullopt;
    return value;
}

// A positive double as an integer mantissa and a power of two, the
// mantissa's last bit being the double's last.
struct Binary {
    std::uint64_t mantissa;
    int exponent;
};

Binary Decompose(double value) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    Binary binary{static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
    // A subnormal's last bit is worth 2^-1074, whatever its first.
    for (; binary.exponent < -1074; ++binary.exponent)
        binary.mantissa /= 2;
    return binary;
}

struct Case {
    std::string text;
    std::optional<double> expected;
};

// For a double and the next one up: the exact midpoint between them (which
// rounds to the one whose last mantissa bit is 0), and texts just below and
// just above it, each in plain and in scientific notation.
std::vector<Case> MidpointCases(double below) {
    const double above = std::nextafter(below, Inf);
    const Binary b = Decompose(below);
    const std::string midpoint = ExactDecimal(2 * b.mantissa + 1, b.exponent - 1);
    const bool belowIsEven = (std::bit_cast<std::uint64_t>(below) & 1) == 0;
    const double tie = belowIsEven ? below : above;
    std::vector<Case> cases;
    for (const Case& c : {Case{midpoint, InRange(tie)}, Case{JustBelow(midpoint), InRange(below)},
                          Case{JustAbove(midpoint), InRange(above)}}) {
        cases.push_back(c);
        cases.push_back({Scientific(c.text), c.expected});
    }
    return cases;
}

// Doubles across the whole range: the edges of the subnormals and of the
// normals, the edge of the exact integers, well-known hard cases and the
// program's own figures, and a spread of others.
std::vector<double> Doubles() {
    std::vector<double> doubles = {std::numeric_limits<double>::denorm_min(),
                                   3 * std::numeric_limits<double>::denorm_min(),
                                   std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                   std::numeric_limits<double>::min(),
                                   1.0,
                                   0.1,
                                   5.208333333333333,
                                   9007199254740992.0,
                                   1e22,
                                   1e23,
                                   7.038531e-26,
                                   std::nextafter(Max, 0.0),
                                   Max};
    std::mt19937_64 random(20261220); // fixed: the same cases on every run
    for (int i = 0; i < 40; ++i)
        doubles.push_back(std::bit_cast<double>(random() % 0x7FEFFFFFFFFFFFFFu + 1));
    return doubles;
}

// ---- The reading -----------------------------------------------------------

TEST(DecimalToDoubleTest, RoundsEveryMidpointToEvenAndEverythingElseToNearest) {
    for (double value : Doubles())
        for (const Case& c : MidpointCases(value))
            EXPECT_TRUE(SameResult(c.expected, calc::DecimalToDouble(c.text)))
                << "text: " << c.text;
}

TEST(DecimalToDoubleTest, TellsTheEdgesOfTheRange) {
    const std::string smallest = ExactDecimal(1, -1074);
    const std::string halfTheSmallest = ExactDecimal(1, -1075); // ties to zero, its even side
    const Case cases[] = {
        {halfTheSmallest, std::nullopt},
        {JustBelow(halfTheSmallest), std::nullopt},
        {JustAbove(halfTheSmallest), std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157e308", Max},
        {"1.7976931348623158e308", Max},
        {"1.7976931348623159e308", std::nullopt}, // above the midpoint to 2^1024
        {"1e309", std::nullopt},
        {"1" + std::string(400, '0'), std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {smallest, std::numeric_limits<double>::denorm_min()},
        {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
        {"2.4703282292062327e-324", std::nullopt}, // below half the smallest
        {"1e-400", std::nullopt},
        {"0." + std::string(800, '0') + "1e+790", 1e-11},
        {"1" + std::string(500, '0') + "e-800", 1e-300},
        {"0", 0.0},
        {"0.000e-99999", 0.0},
        {"000e99999", 0.0},
        // A zero is zero under a capital exponent and a signed one too.
        {"0E5", 0.0},
        {"0.0E-3", 0.0},
        {"0E+0", 0.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"600", 600.0},
        {"1.00000000000000011102230246251565404236316680908203125", 1.0},
        {"1.00000000000000011102230246251565404236316680908203126", std::nextafter(1.0, 2.0)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameResult(c.expected, calc::DecimalToDouble(c.text))) << "text: " << c.text;
}

#if !defined(__wasi__)
// Where both readings exist they must agree on every text: the hard cases
// above, and many texts of random digits, points and exponents. The strtod
// that matters is wasi-libc's (musl's); glibc's rounds correctly as musl's
// does, while other C libraries' (the Windows runtime's) need not.
TEST(DecimalToDoubleTest, StrtodAgreesWithFromChars) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "this C library's strtod is not known to round correctly";
#endif
    std::vector<std::string> texts = {"0E5", "0.0E-3", "0E+0", "1E5", "2.5E-3", "7E+2"};
    for (double value : Doubles())
        for (const Case& c : MidpointCases(value))
            texts.push_back(c.text);
    std::mt19937_64 random(17);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const std::size_t digits = 1 + random() % 40;
        const std::size_t pointAt = random() % (digits + 2);
        for (std::size_t d = 0; d < digits; ++d) {
            if (d == pointAt)
                text.push_back('.');
            text.push_back(static_cast<char>('0' + random() % 10));
        }
        if (random() % 4 != 0) {
            text.push_back('e');
            text.append(std::to_string(static_cast<int>(random() % 700) - 350));
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts)
        ASSERT_TRUE(
            SameResult(calc::DecimalToDoubleByFromChars(text), calc::DecimalToDoubleByStrtod(text)))
            << "text: " << text;
}
#endif

} // namespace
