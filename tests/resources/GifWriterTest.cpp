// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "GifReader.h"
#include "LzwDecoder.h"
#include "imaging/Gif.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <stdexcept>

namespace {

// Tests imaging::EncodeGif by reading its output back with two independent decoders and by feeding
// it frames it must refuse. The helpers build a palette and repeatable noise frames, from which
// the parameterised test makes three layouts and compares every field and index after ParseGif and
// LzwDecode. A further test has Qt decode a noise frame and compares the colours. The last one
// expects std::invalid_argument for frames that do not fit the screen or whose index count does
// not match their size.
imaging::Palette DistinctPalette() {
    imaging::Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Red alone equals the index, so no two entries are alike and a wrong index always shows
        // as a wrong colour. Entry 40 is {40, 215, 24}, since 280 & 0xFF is 24.
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                      static_cast<std::uint8_t>((i * 7) & 0xFF)};
    }
    return palette;
}

// Fills the frame with width * height indices from a seeded std::mt19937, whose sequence the
// standard fixes, so a failure repeats on every platform. Delay, disposal and transparency keep
// their defaults unless the caller sets them.
imaging::GifFrame NoiseFrame(int left, int top, int width, int height, unsigned seed) {
    imaging::GifFrame frame;
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    std::mt19937 random(seed);
    for (int i = 0; i < width * height; ++i) {
        frame.indices.push_back(static_cast<std::uint8_t>(random() % 256));
    }
    return frame;
}

struct Layout {
    const char* name;
    int screenWidth;
    int screenHeight;
    std::optional<int> loopCount;
    std::vector<imaging::GifFrame> frames;
};

// gtest finds this by argument-dependent lookup and prints the name in failure messages in place
// of the raw bytes of the struct.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

class GifWriterLayouts : public testing::TestWithParam<Layout> {};

TEST_P(GifWriterLayouts, EveryFieldReadsBackAsWritten) {
    const Layout& layout = GetParam();
    imaging::GifAnimation animation;
    animation.screenWidth = layout.screenWidth;
    animation.screenHeight = layout.screenHeight;
    animation.palette = DistinctPalette();
    animation.backgroundIndex = 231;
    animation.loopCount = layout.loopCount;
    animation.frames = layout.frames;

    const GifFile gif = ParseGif(imaging::EncodeGif(animation));
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.screenWidth, layout.screenWidth);
    EXPECT_EQ(gif.screenHeight, layout.screenHeight);
    EXPECT_EQ(gif.globalTableEntries, 256);
    EXPECT_EQ(gif.backgroundIndex, 231);
    for (std::size_t i = 0; i < gif.globalColours.size(); ++i) {
        const imaging::Rgb& c = animation.palette[i];
        ASSERT_EQ(gif.globalColours[i], (std::array<std::uint8_t, 3>{c.r, c.g, c.b})) << i;
    }
    EXPECT_EQ(gif.loopExtensions, layout.loopCount ? 1 : 0);
    // Both sides are optionals, so this compares presence as well as value: a layout without a
    // loop count must read back as empty, not as 0.
    EXPECT_EQ(gif.loopCount, layout.loopCount);
    EXPECT_TRUE(gif.trailerSeen);
    EXPECT_EQ(gif.bytesAfterTrailer, 0u);

    // Fatal, because the loop below indexes gif.images by the layout's frame numbers.
    ASSERT_EQ(gif.images.size(), layout.frames.size());
    for (std::size_t i = 0; i < layout.frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const imaging::GifFrame& written = layout.frames[i];
        const GifImageBlock& read = gif.images[i];
        EXPECT_EQ(read.left, written.left);
        EXPECT_EQ(read.top, written.top);
        EXPECT_EQ(read.width, written.width);
        EXPECT_EQ(read.height, written.height);
        EXPECT_FALSE(read.localTable);
        EXPECT_FALSE(read.interlaced);
        ASSERT_TRUE(read.control.has_value());
        // The enum's numeric value is compared with the raw three-bit field, so the enumerators
        // have to carry the numbers used in the file.
        EXPECT_EQ(read.control->disposal, static_cast<int>(written.disposal));
        EXPECT_EQ(read.control->delayHundredths, written.delayHundredths);
        EXPECT_EQ(read.control->transparentFlag, written.transparentIndex.has_value());
        // Without a transparent index only the cleared flag is checked; the index byte in the file
        // then has no meaning.
        if (written.transparentIndex) {
            EXPECT_EQ(read.control->transparentIndex, *written.transparentIndex);
        }
        EXPECT_EQ(LzwDecode(read.lzwData, read.minCodeSize).indices, written.indices);
    }
}

Layout TwoFrames() {
    auto first = NoiseFrame(0, 0, 9, 7, 1);
    first.delayHundredths = 300;
    first.disposal = imaging::GifDisposal::RestoreBackground;
    first.transparentIndex = 255;
    // Smaller than the 9 x 7 screen, so a writer that used the screen size for every frame would
    // be noticed.
    auto second = NoiseFrame(0, 0, 8, 6, 2);
    second.delayHundredths = 300;
    second.disposal = imaging::GifDisposal::KeepInPlace;
    second.transparentIndex = 255;
    return {"TwoFramesLikeTheAuthorCard", 9, 7, 0, {first, second}};
}

Layout OffsetFrameNoLoop() {
    // The frame touches the right and bottom edges exactly, 3 + 5 = 8 and 2 + 1 = 3, which must
    // still be accepted.
    auto frame = NoiseFrame(3, 2, 5, 1, 3);
    // The largest delay its 16-bit field can hold; both bytes are 0xFF.
    frame.delayHundredths = 65535;
    frame.disposal = imaging::GifDisposal::RestorePrevious;
    return {"OffsetFrameWithoutLoopOrTransparency", 8, 3, std::nullopt, {frame}};
}

Layout LargeFrameFiniteLoop() {
    // 211 * 97 = 20467 noise indices need far more than the 255 bytes one sub-block can hold, so
    // the data has to be split and joined again.
    auto frame = NoiseFrame(0, 0, 211, 97, 4);
    // Index 0 is a real transparent index; an encoder that tested the value and not its presence
    // would drop it.
    frame.transparentIndex = 0;
    return {"LargeFrameSpanningManySubBlocks", 211, 97, 3, {frame}};
}

INSTANTIATE_TEST_SUITE_P(Animations, GifWriterLayouts,
                         testing::Values(TwoFrames(), OffsetFrameNoLoop(), LargeFrameFiniteLoop()),
                         [](const testing::TestParamInfo<Layout>& test) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and requires them to be unique, so a new layout needs a name
                             // without spaces.
                             return std::string(test.param.name);
                         });

// Qt is the decoder the program uses; a frame of noise makes the encoder
// start its table over many times, which is where encoders and decoders part.
TEST(GifWriterWithQt, QtShowsEveryPixelOfANoiseFrame) {
    imaging::GifAnimation animation;
    animation.screenWidth = 173;
    animation.screenHeight = 131;
    animation.palette = DistinctPalette();
    animation.frames.push_back(NoiseFrame(0, 0, 173, 131, 5));
    const std::vector<std::uint8_t> bytes = imaging::EncodeGif(animation);

    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    QImage image;
    ASSERT_TRUE(reader.read(&image)) << reader.errorString().toStdString();
    ASSERT_EQ(image.size(), QSize(173, 131));
    int mismatches = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const imaging::Rgb& c =
                animation
                    .palette[animation.frames[0].indices[static_cast<std::size_t>(y * 173 + x)]];
            // qRgb sets alpha to 255, so a pixel that Qt shows as transparent counts as a mismatch
            // too.
            mismatches += image.pixel(x, y) != qRgb(c.r, c.g, c.b);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

struct Misfit {
    const char* name;
    int left, top, width, height;
    // The number of indices actually supplied, kept apart from width * height so that the two can
    // disagree.
    std::size_t pixels;
};

TEST(GifWriterRejects, FramesThatDoNotFitOrDoNotMatchTheirSize) {
    // Each case breaks one rule on a 10 x 5 screen. The first two supply the right number of
    // indices, 11 * 5 = 55 and 10 * 5 = 50, so only the position or size can be the cause; in the
    // last two the frame fits and the count is off by one.
    const Misfit misfits[] = {
        {"wider than the screen", 0, 0, 11, 5, 55},
        {"pushed off the bottom", 0, 1, 10, 5, 50},
        {"empty", 0, 0, 0, 5, 0},
        {"too few pixels", 0, 0, 10, 5, 49},
        {"too many pixels", 0, 0, 10, 5, 51},
    };
    for (const Misfit& misfit : misfits) {
        SCOPED_TRACE(misfit.name);
        imaging::GifAnimation animation;
        animation.screenWidth = 10;
        animation.screenHeight = 5;
        imaging::GifFrame frame;
        frame.left = misfit.left;
        frame.top = misfit.top;
        frame.width = misfit.width;
        frame.height = misfit.height;
        frame.indices.assign(misfit.pixels, 0);
        animation.frames.push_back(frame);
        // The exception type matters: any other type, or none, fails the case.
        EXPECT_THROW(imaging::EncodeGif(animation), std::invalid_argument);
    }
}

} // namespace
