// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "GifReader.h"
#include "LzwDecoder.h"
#include "ShippedFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <gtest/gtest.h>

namespace {

// Checks the shipped author.gif twice: block by block through ParseGif and LzwDecode, and as Qt
// shows it through QImageReader and QMovie. SetUp loads the file afresh for each test and leaves
// the raw bytes and the parsed GifFile in the fixture. The first tests hold the parsed fields, the
// decoded pixel counts and the difference between the frames to fixed figures. The Qt tests copy
// the same bytes into a QBuffer, and the reader test compares Qt's pixels with the parser's
// colours.
class ShippedAuthorPicture : public testing::Test {
protected:
    void SetUp() override {
        bytes = ReadBytes(ShippedPath("author.gif"));
        // A fatal failure in SetUp makes gtest skip the test body, so a missing or empty file is
        // reported by its path and not as a parse error.
        ASSERT_FALSE(bytes.empty()) << ShippedPath("author.gif");
        gif = ParseGif(bytes);
    }

    // The QByteArray constructor copies the bytes. Callers keep the result in a local declared
    // before the QBuffer, because the buffer only points at it.
    QByteArray asQt() const {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    }

    std::vector<std::uint8_t> bytes;
    GifFile gif;
};

TEST_F(ShippedAuthorPicture, HasTheScreenTableAndLoopOfTheAuthorWindow) {
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.screenWidth, 346);
    EXPECT_EQ(gif.screenHeight, 262);
    EXPECT_TRUE(gif.globalTable);
    EXPECT_EQ(gif.globalTableEntries, 256);
    EXPECT_EQ(gif.backgroundIndex, 231);
    EXPECT_EQ(gif.loopExtensions, 1);
    // loopCount is an optional, so this fails both for a missing looping extension and for a
    // nonzero count. Zero means loop forever.
    EXPECT_EQ(gif.loopCount, 0);
    EXPECT_TRUE(gif.trailerSeen);
    EXPECT_EQ(gif.bytesAfterTrailer, 0u);
}

struct ExpectedFrame {
    int width;
    int height;
    int disposal;
};

TEST_F(ShippedAuthorPicture, HasTwoFramesOfTheirOwnSizeAndTiming) {
    // The second frame is 2 columns and 1 row smaller than the 346 x 262 screen. Disposal 2 clears
    // the first frame's area before the second is drawn; disposal 1 leaves the second in place.
    const ExpectedFrame expected[] = {{346, 262, 2}, {344, 261, 1}};
    ASSERT_EQ(gif.images.size(), std::size(expected));
    for (std::size_t i = 0; i < gif.images.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const GifImageBlock& image = gif.images[i];
        EXPECT_EQ(image.left, 0);
        EXPECT_EQ(image.top, 0);
        EXPECT_EQ(image.width, expected[i].width);
        EXPECT_EQ(image.height, expected[i].height);
        EXPECT_FALSE(image.localTable);
        EXPECT_FALSE(image.interlaced);
        ASSERT_TRUE(image.control.has_value());
        EXPECT_EQ(image.control->delayHundredths, 300);
        EXPECT_TRUE(image.control->transparentFlag);
        EXPECT_EQ(image.control->transparentIndex, 255);
        EXPECT_EQ(image.control->disposal, expected[i].disposal);

        const LzwDecoded pixels = LzwDecode(image.lzwData, image.minCodeSize);
        // One index per pixel: 346 * 262 = 90652 for the first frame and 344 * 261 = 89784 for the
        // second.
        EXPECT_EQ(pixels.indices.size(),
                  static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    }
}

// The two frames are worth looping only if they differ, and gently: most of
// the card stays as it was.
TEST_F(ShippedAuthorPicture, SecondFrameChangesALittleOfTheCard) {
    ASSERT_EQ(gif.images.size(), 2u);
    const auto first = LzwDecode(gif.images[0].lzwData, gif.images[0].minCodeSize).indices;
    const auto second = LzwDecode(gif.images[1].lzwData, gif.images[1].minCodeSize).indices;
    std::size_t changed = 0;
    for (int y = 0; y < gif.images[1].height; ++y) {
        for (int x = 0; x < gif.images[1].width; ++x) {
            // Each frame is indexed with its own row length: pixel (0, 1) is index 346 in the
            // first and 344 in the second. Using one stride for both would shear the comparison
            // and count nearly unrelated pixels.
            changed += first[static_cast<std::size_t>(y * 346 + x)] !=
                       second[static_cast<std::size_t>(y * gif.images[1].width + x)];
        }
    }
    EXPECT_GT(changed, 100u);
    // A tenth of 89784 indices is 8978 in integer division, so the count has to lie strictly
    // between 100 and 8978.
    EXPECT_LT(changed, second.size() / 10);
}

TEST_F(ShippedAuthorPicture, QtDecodesBothFramesAsOurReaderDoes) {
    QByteArray data = asQt();
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.loopCount(), -1); // Qt's word for "forever"

    for (std::size_t i = 0; i < gif.images.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        QImage frame;
        // Each read moves on to the next frame, so this loop must run in file order to stay paired
        // with gif.images.
        ASSERT_TRUE(reader.read(&frame)) << reader.errorString().toStdString();
        EXPECT_EQ(frame.size(), QSize(346, 262)); // Qt composes every frame on the screen
        // Qt counts in milliseconds and the file in hundredths of a second: 300 * 10 = 3000.
        EXPECT_EQ(reader.nextImageDelay(), 3000);

        const GifImageBlock& image = gif.images[i];
        const auto indices = LzwDecode(image.lzwData, image.minCodeSize).indices;
        int mismatches = 0;
        // Only the frame's own rectangle is compared; for the second frame the last two columns
        // and the last row of the screen are left out.
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const auto index = indices[static_cast<std::size_t>(y * image.width + x)];
                const QRgb shown = frame.pixel(x, y);
                // Index 255 is the transparent one, so its palette colour is ignored and only a
                // clear pixel counts. In the second frame this also shows that the first was
                // disposed of, since otherwise its pixels would show through.
                const bool matches = index == 255 ? qAlpha(shown) == 0
                                                  : shown == qRgb(gif.globalColours[index][0],
                                                                  gif.globalColours[index][1],
                                                                  gif.globalColours[index][2]);
                mismatches += !matches;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(ShippedAuthorPicture, PlaysAsATwoFrameLoopInQMovie) {
    QByteArray data = asQt();
    QBuffer buffer(&data);
    QMovie movie(&buffer, "gif");
    ASSERT_TRUE(movie.isValid());
    EXPECT_EQ(movie.frameCount(), 2);
    EXPECT_EQ(movie.loopCount(), -1);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        ASSERT_TRUE(movie.jumpToFrame(frame));
        EXPECT_EQ(movie.currentImage().size(), QSize(346, 262));
        // QMovie reports what is left of the delay once the jump itself has taken time.
        EXPECT_NEAR(movie.nextFrameDelay(), 3000, 50);
    }
}

} // namespace
