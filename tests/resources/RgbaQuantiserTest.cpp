// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "imaging/RgbaQuantiser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Tests imaging::QuantiseRgba by looking its indices up in its palette again and comparing the
// pixels that come out with those that went in. Argb packs a pixel with alpha in the top byte and
// Channel takes one byte out by its shift. Where the colours fit the palette the match must be
// exact; where they don't, the error per channel is bounded.
std::uint32_t Argb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return a << 24 | r << 16 | g << 8 | b;
}

unsigned Channel(std::uint32_t argb, int shift) {
    return (argb >> shift) & 0xffu;
}

// EXPECT_LT only records a failure and carries on, so at() is what stops an index past the
// palette: it throws and ends the test instead of reading out of bounds.
std::vector<std::uint32_t> Rebuilt(const imaging::IndexedImage& image) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(image.indices.size());
    for (const std::uint8_t index : image.indices) {
        EXPECT_LT(index, image.palette.size());
        pixels.push_back(image.palette.at(index));
    }
    return pixels;
}

// Red equals v, so the colours are all distinct. That holds up to 256 of them; beyond that v no
// longer fits its byte and 255 - v wraps round.
std::vector<std::uint32_t> Ramp(unsigned colours) {
    std::vector<std::uint32_t> ramp;
    ramp.reserve(colours);
    for (unsigned v = 0; v < colours; ++v) {
        ramp.push_back(Argb(255, v, 255 - v, v / 2));
    }
    return ramp;
}

TEST(RgbaQuantiser, KeepsEveryColourWhenThePaletteHasRoom) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> pixels;
        int maxColours;
    };
    const std::vector<Case> cases = {
        {"one colour", {Argb(255, 10, 20, 30), Argb(255, 10, 20, 30)}, 1},
        {"edge coverage",
         {Argb(255, 23, 67, 140), Argb(128, 23, 67, 140), Argb(1, 23, 67, 140), 0},
         4},
        {"colours that differ in one channel by one",
         {Argb(255, 100, 100, 100), Argb(255, 100, 100, 101), Argb(254, 100, 100, 100)},
         3},
        {"exactly 256", Ramp(256), 256},
    };
    for (const Case& c : cases) {
        const imaging::IndexedImage image = imaging::QuantiseRgba(c.pixels, c.maxColours);
        EXPECT_LE(image.palette.size(), static_cast<std::size_t>(c.maxColours)) << c.what;
        EXPECT_EQ(Rebuilt(image), c.pixels) << c.what;
    }
}

TEST(RgbaQuantiser, EveryInvisiblePixelIsOneTransparentColour) {
    const std::vector<std::vector<std::uint32_t>> images = {
        {0x00ff0000, 0x0000ff00, 0, Argb(255, 1, 2, 3)},
        {0x00ff0000, Argb(255, 1, 2, 3)}, // invisible, but not black
    };
    for (const std::vector<std::uint32_t>& pixels : images) {
        // Room for two colours only: the first image has three different invisible values beside
        // its opaque one, so it fits only if those three share an entry.
        const imaging::IndexedImage image = imaging::QuantiseRgba(pixels, 2);
        EXPECT_EQ(image.palette.size(), 2u);
        // The last pixel is the opaque one and is checked apart, after the loop.
        for (std::size_t i = 0; i + 1 < pixels.size(); ++i) {
            EXPECT_EQ(image.palette.at(image.indices[i]), 0u) << "pixel " << i;
        }
        EXPECT_EQ(image.palette.at(image.indices.back()), Argb(255, 1, 2, 3));
    }
}

// What the icons are: a gradient of thousands of opaque colours on a
// transparent ground, with a rim of partial coverage between them.
TEST(RgbaQuantiser, AGradientWithAnEdgeStaysCloseAndKeepsItsGround) {
    constexpr unsigned side = 96;
    std::vector<std::uint32_t> pixels;
    for (unsigned y = 0; y < side; ++y) {
        for (unsigned x = 0; x < side; ++x) {
            // Columns 0 to 15 are clear, 16 to 31 climb in steps of 16 from 0 to 240, and the rest
            // are opaque. Column 20, for example, gets alpha 64.
            const unsigned alpha = x < 16 ? 0 : x < 32 ? (x - 16) * 16 : 255;
            pixels.push_back(Argb(alpha, x * 2, y * 2, 255 - x - y));
        }
    }
    const imaging::IndexedImage image = imaging::QuantiseRgba(pixels, 256);
    ASSERT_LE(image.palette.size(), 256u);
    // An assertion that stops the test, because the loop below reads rebuilt at every position of
    // pixels.
    ASSERT_EQ(image.indices.size(), pixels.size());
    const std::vector<std::uint32_t> rebuilt = Rebuilt(image);
    unsigned worst = 0;
    double sum = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const unsigned alpha = Channel(pixels[i], 24);
        if (alpha == 0 || alpha == 255) {
            EXPECT_EQ(Channel(rebuilt[i], 24), alpha) << "pixel " << i;
        }
        // Colour counts as much as it shows: premultiplied, as it is composited.
        for (const int shift : {24, 16, 8, 0}) {
            // Alpha is compared as it is, a colour channel after scaling by its own pixel's alpha.
            // Red 40 at alpha 64 counts as 40 * 64 / 255 = 10, so errors in faint pixels weigh
            // little.
            const int weight = shift == 24 ? 255 : static_cast<int>(alpha);
            const int want = static_cast<int>(Channel(pixels[i], shift)) * weight / 255;
            const int got = static_cast<int>(Channel(rebuilt[i], shift)) *
                            (shift == 24 ? 255 : static_cast<int>(Channel(rebuilt[i], 24))) / 255;
            worst = std::max(worst, static_cast<unsigned>(std::abs(want - got)));
            sum += std::abs(want - got);
        }
    }
    // 256 boxes over 96 x 96 colours are about 6 pixels wide, 12 levels of
    // the steeper channels; on average a pixel is off by far less.
    EXPECT_LE(worst, 14u);
    // The mean is taken over all four channels of each pixel, 36,864 samples in all.
    EXPECT_LE(sum / (4.0 * static_cast<double>(pixels.size())), 2.0);
}

TEST(RgbaQuantiser, RefusesAPaletteOfNoneOrOverAByte) {
    const std::vector<std::uint32_t> pixels = {Argb(255, 1, 2, 3)};
    EXPECT_THROW(imaging::QuantiseRgba(pixels, 0), std::invalid_argument);
    // Indices are single bytes, so 256 entries are the most they can tell apart. The line below
    // uses that limit with no pixels, which must give no indices and no exception.
    EXPECT_THROW(imaging::QuantiseRgba(pixels, 257), std::invalid_argument);
    EXPECT_TRUE(imaging::QuantiseRgba({}, 256).indices.empty());
}

} // namespace
