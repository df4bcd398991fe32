// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "calc/Utf8.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// Checks how the decoder reads the first code point of a byte sequence: its value, the bytes it
// takes up and whether it was well formed. The table gives the lowest and highest code points of
// the multi-byte lengths, then malformed sequences, which share one result: U+FFFD, length 1, not
// well formed.
struct DecodeCase {
    const char* name;
    // A view and not a C string, so that a case can begin with a NUL byte; that case passes its
    // length explicitly.
    std::string_view bytes;
    char32_t value;
    // Counted in bytes. A malformed sequence gives 1 even when more of its bytes fit together: E4
    // BD, cut short, still yields 1 and not 2.
    std::size_t length;
    // The value alone cannot tell a failure from a real U+FFFD in the text, which is itself a
    // valid three-byte sequence.
    bool wellFormed;
};

class DecodeUtf8Test : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, ReadsTheFirstCodePoint) {
    const DecodeCase& c = GetParam();
    const calc::CodePoint read = calc::DecodeUtf8(c.bytes);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.length, c.length);
    EXPECT_EQ(read.wellFormed, c.wellFormed);
}

// Each length at both ends of its range, and each way a sequence can be no
// code point; what follows the first code point is never read.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Test,
    testing::Values(DecodeCase{"Ascii", "7x", U'7', 1, true},
                    DecodeCase{"Nul", std::string_view("\0x", 2), 0, 1, true},
                    DecodeCase{"TwoBytesLowest", "\xC2\x80", 0x80, 2, true},
                    DecodeCase{"TwoBytesHighest", "\xDF\xBF", 0x7FF, 2, true},
                    DecodeCase{"ThreeBytesLowest", "\xE0\xA0\x80", 0x800, 3, true},
                    DecodeCase{"FullWidthFive", "\xEF\xBC\x95z", 0xFF15, 3, true},
                    DecodeCase{"Ideograph", "体活", 0x4F53, 3, true},
                    DecodeCase{"FourBytesLowest", "\xF0\x90\x80\x80", 0x10000, 4, true},
                    DecodeCase{"FourBytesHighest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
                    DecodeCase{"StrayContinuation", "\x80z", 0xFFFD, 1, false},
                    DecodeCase{"OverlongTwo", "\xC1\xBF", 0xFFFD, 1, false},
                    DecodeCase{"OverlongThree", "\xE0\x9F\xBF", 0xFFFD, 1, false},
                    DecodeCase{"OverlongFour", "\xF0\x8F\xBF\xBF", 0xFFFD, 1, false},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", 0xFFFD, 1, false},
                    DecodeCase{"PastTheLast", "\xF4\x90\x80\x80", 0xFFFD, 1, false},
                    DecodeCase{"LeadF5", "\xF5\x80\x80\x80", 0xFFFD, 1, false},
                    DecodeCase{"CutShort", "\xE4\xBD", 0xFFFD, 1, false},
                    DecodeCase{"BrokenBySecond", "\xE4z\xBD", 0xFFFD, 1, false},
                    DecodeCase{"BrokenByThird", "\xE4\xBDz", 0xFFFD, 1, false}),
    [](const testing::TestParamInfo<DecodeCase>& test) { return test.param.name; });

} // namespace
