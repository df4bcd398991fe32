// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "imaging/Lzw.h"

#include "LzwDecoder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

enum class Pattern { Solid, Stripes, Ramp, Noise };

struct RoundTrip {
    const char* name;
    Pattern pattern;
    std::size_t length;
    int minCodeSize;
    bool fillsTable; // the stream must pass 4096 entries and start over
};

void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.name;
}

std::vector<std::uint8_t> Make(const RoundTrip& c) {
    const unsigned colours = 1u << c.minCodeSize;
    std::vector<std::uint8_t> data(c.length);
    std::mt19937 random(0x7011a);
    for (std::size_t i = 0; i < c.length; ++i) {
        switch (c.pattern) {
        case Pattern::Solid:
            data[i] = static_cast<std::uint8_t>(colours - 1);
            break;
        case Pattern::Stripes:
            data[i] = static_cast<std::uint8_t>((i / 3) % 2);
            break;
        case Pattern::Ramp:
            data[i] = static_cast<std::uint8_t>(i % colours);
            break;
        case Pattern::Noise:
            data[i] = static_cast<std::uint8_t>(random() % colours);
            break;
        }
    }
    return data;
}

class LzwRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(LzwRoundTrip, DecodesToTheSameIndices) {
    const RoundTrip& c = GetParam();
    const std::vector<std::uint8_t> original = Make(c);
    const LzwDecoded decoded =
        LzwDecode(imaging::LzwEncode(original, c.minCodeSize), c.minCodeSize);
    EXPECT_EQ(decoded.indices, original);
    if (c.fillsTable) {
        EXPECT_GT(decoded.clearCodes, 0);
        EXPECT_EQ(decoded.widestCode, 12);
    } else {
        EXPECT_EQ(decoded.clearCodes, 0);
    }
}

// Sizes are odd on purpose: the last code rarely ends on a byte boundary, and
// the lengths near 2^n place the final code right where the width grows.
INSTANTIATE_TEST_SUITE_P(
    Streams, LzwRoundTrip,
    testing::Values(RoundTrip{"Empty", Pattern::Solid, 0, 8, false},
                    RoundTrip{"OnePixel", Pattern::Solid, 1, 8, false},
                    RoundTrip{"TwoPixels", Pattern::Ramp, 2, 8, false},
                    RoundTrip{"SolidThreeByFive", Pattern::Solid, 15, 8, false},
                    RoundTrip{"SolidRunRepeatsItsOwnLastString", Pattern::Solid, 7919, 8, false},
                    RoundTrip{"StripesSevenByEleven", Pattern::Stripes, 77, 8, false},
                    RoundTrip{"RampEndsAtFirstWidening", Pattern::Ramp, 255, 8, false},
                    RoundTrip{"RampEndsJustPastWidening", Pattern::Ramp, 256, 8, false},
                    RoundTrip{"RampOfPairs", Pattern::Ramp, 511, 8, false},
                    RoundTrip{"NoiseFillsTheTableManyTimes", Pattern::Noise, 346 * 262, 8, true},
                    RoundTrip{"FourColourNoise", Pattern::Noise, 40009, 2, true},
                    RoundTrip{"FourColourRamp", Pattern::Ramp, 13, 2, false},
                    // The last code widens the decoder's table and the end code
                    // then ends on a byte edge: written one bit short, it is cut off.
                    RoundTrip{"FourColourRampEndCodeAfterWidening", Pattern::Ramp, 19, 2, false},
                    RoundTrip{"SevenBitRampEndCodeAfterWidening", Pattern::Ramp, 127, 7, false}),
    [](const testing::TestParamInfo<RoundTrip>& test) { return std::string(test.param.name); });

// Every stream length around each width change and around the table filling
// up: an encoder that widens one code early or late fails one of them.
TEST(LzwWidthBoundaries, EveryLengthAcrossTheFirstWideningAndTheTableRefill) {
    std::mt19937 random(42);
    std::vector<std::uint8_t> noise(4300);
    for (auto& index : noise) {
        index = static_cast<std::uint8_t>(random() % 256);
    }
    // Noise adds about one entry per index: the width first grows near 250
    // indices and the table starts over near 3850, then widens again.
    std::vector<std::size_t> lengths;
    for (std::size_t length = 200; length <= 700; ++length) {
        lengths.push_back(length);
    }
    for (std::size_t length = 3800; length <= noise.size(); ++length) {
        lengths.push_back(length);
    }
    for (std::size_t length : lengths) {
        const std::span<const std::uint8_t> prefix(noise.data(), length);
        const LzwDecoded decoded = LzwDecode(imaging::LzwEncode(prefix, 8), 8);
        ASSERT_TRUE(std::equal(prefix.begin(), prefix.end(), decoded.indices.begin(),
                               decoded.indices.end()))
            << "length " << length;
    }
}

TEST(LzwEncodeRejects, IndicesAndCodeSizesItCannotCarry) {
    const std::vector<std::uint8_t> fourColours{0, 1, 2, 3};
    const std::vector<std::uint8_t> fiveColours{0, 1, 2, 3, 4};
    EXPECT_NO_THROW(imaging::LzwEncode(fourColours, 2));
    EXPECT_THROW(imaging::LzwEncode(fiveColours, 2), std::invalid_argument);
    EXPECT_THROW(imaging::LzwEncode(fourColours, 1), std::invalid_argument);
    EXPECT_THROW(imaging::LzwEncode(fourColours, 9), std::invalid_argument);
}

} // namespace
