// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ShippedFiles.h"
#include "imaging/Ico.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>

namespace {

unsigned U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<unsigned>(b.at(at)) | static_cast<unsigned>(b.at(at + 1)) << 8;
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return U16(b, at) | (static_cast<std::uint32_t>(U16(b, at + 2)) << 16);
}

// One ICONDIRENTRY and the bytes it points at.
struct Entry {
    int width;
    int height;
    unsigned bitsPerPixel;
    std::vector<std::uint8_t> data;
};

// The directory as Windows reads it; a directory that points outside the
// file or at overlapping images fails the test.
std::vector<Entry> ReadDirectory(const std::vector<std::uint8_t>& ico) {
    std::vector<Entry> entries;
    EXPECT_GE(ico.size(), 6u);
    if (ico.size() < 6) {
        return entries;
    }
    EXPECT_EQ(U16(ico, 0), 0u); // reserved
    EXPECT_EQ(U16(ico, 2), 1u); // an icon, not a cursor
    const unsigned count = U16(ico, 4);
    std::size_t expectedOffset = 6 + 16 * static_cast<std::size_t>(count);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
        const std::uint32_t size = U32(ico, at + 8);
        const std::uint32_t offset = U32(ico, at + 12);
        EXPECT_EQ(offset, expectedOffset) << "image " << i;
        EXPECT_LE(std::size_t{offset} + size, ico.size()) << "image " << i;
        if (std::size_t{offset} + size > ico.size()) {
            return entries;
        }
        EXPECT_EQ(U16(ico, at + 4), 1u) << "planes of image " << i;
        entries.push_back(
            {ico[at] == 0 ? 256 : ico[at], ico[at + 1] == 0 ? 256 : ico[at + 1], U16(ico, at + 6),
             std::vector<std::uint8_t>(ico.begin() + offset, ico.begin() + offset + size)});
        expectedOffset = std::size_t{offset} + size;
    }
    EXPECT_EQ(expectedOffset, ico.size()) << "bytes after the last image";
    return entries;
}

bool IsPng(const std::vector<std::uint8_t>& data) {
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return data.size() > 8 && std::equal(std::begin(signature), std::end(signature), data.begin());
}

// A 32-bit bitmap entry: its header, and the mask set exactly where the
// colour bitmap's alpha is 0.
void ExpectBitmapWithMatchingMask(const Entry& entry) {
    const std::vector<std::uint8_t>& d = entry.data;
    ASSERT_GE(d.size(), 40u);
    EXPECT_EQ(U32(d, 0), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(U32(d, 4), static_cast<std::uint32_t>(entry.width));
    EXPECT_EQ(U32(d, 8), static_cast<std::uint32_t>(entry.height * 2)); // colours and mask
    EXPECT_EQ(U16(d, 12), 1u);
    EXPECT_EQ(U16(d, 14), 32u);
    EXPECT_EQ(U32(d, 16), 0u); // uncompressed
    const std::size_t colourRow = 4 * static_cast<std::size_t>(entry.width);
    const std::size_t maskRow = (static_cast<std::size_t>(entry.width) + 31) / 32 * 4;
    const auto height = static_cast<std::size_t>(entry.height);
    ASSERT_EQ(d.size(), 40 + (colourRow + maskRow) * height);
    const std::size_t maskStart = 40 + colourRow * height;
    int disagreeing = 0;
    for (std::size_t row = 0; row < height; ++row) {
        for (std::size_t x = 0; x < static_cast<std::size_t>(entry.width); ++x) {
            const std::uint8_t alpha = d[40 + row * colourRow + 4 * x + 3];
            const bool masked = (d[maskStart + row * maskRow + x / 8] & (0x80u >> (x % 8))) != 0;
            disagreeing += masked != (alpha == 0);
        }
    }
    EXPECT_EQ(disagreeing, 0) << "mask bits that disagree with the alpha";
}

// Every image of an ICO file as Qt decodes it, in the file's order, with
// premultiplied alpha as Qt keeps it (and Windows draws it).
std::vector<QImage> DecodeWithQt(const std::vector<std::uint8_t>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) {
            break;
        }
        images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return images;
}

// Explorer, the task bar and the title bar at 100 % to 200 % pick these, each
// drawn at its own size; the largest is kept as PNG the way Windows does.
TEST(ShippedIcon, HoldsEverySizeWindowsShowsAsThirtyTwoBitImages) {
    const std::vector<Entry> entries = ReadDirectory(ReadBytes(ShippedPath("tollimar.ico")));
    const int expected[] = {16, 24, 32, 48, 256};
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(std::to_string(expected[i]) + " px");
        const Entry& entry = entries[i];
        EXPECT_EQ(entry.width, expected[i]);
        EXPECT_EQ(entry.height, expected[i]);
        EXPECT_EQ(entry.bitsPerPixel, 32u);
        if (entry.width == 256) {
            ASSERT_TRUE(IsPng(entry.data));
            // IHDR: 256 x 256, 8 bits per channel, RGBA, the one form of PNG
            // that every Windows icon reader takes.
            ASSERT_GE(entry.data.size(), 33u);
            EXPECT_EQ(entry.data[16 + 9], 6);
            EXPECT_EQ(entry.data[16 + 8], 8);
        } else {
            EXPECT_FALSE(IsPng(entry.data));
            ExpectBitmapWithMatchingMask(entry);
        }
    }
}

TEST(ShippedIcon, EverySizeIsTheGemShapeAndTheDesktopPngIsItsFortyEight) {
    const std::vector<QImage> images = DecodeWithQt(ReadBytes(ShippedPath("tollimar.ico")));
    ASSERT_EQ(images.size(), 5u);
    for (const QImage& image : images) {
        SCOPED_TRACE(std::to_string(image.width()) + " px");
        ASSERT_EQ(image.width(), image.height());
        int covered = 0;
        int clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                covered += qAlpha(image.pixel(x, y)) >= 128;
                clear += qAlpha(image.pixel(x, y)) == 0;
            }
        }
        // A stone that covers about half of its square with clear corners, not a
        // filled square and not nothing.
        const int all = image.width() * image.height();
        EXPECT_GT(covered, all / 3);
        EXPECT_GT(clear, all / 5);
        // The corners and the bottom middle's sides are desktop.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }

    const QImage png = QImage(QString::fromStdString(ShippedPath("tollimar-48.png")))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(png.size(), QSize(48, 48));
    EXPECT_EQ(png, images[3]);
}

struct IconSize {
    const char* name;
    int width;
    int height;
};

void PrintTo(const IconSize& size, std::ostream* out) {
    *out << size.name;
}

class IcoWriterSizes : public testing::TestWithParam<IconSize> {};

// Mask rows pad to 32 bits; widths that are not multiples of 32 show a writer
// that forgets it, and a pattern that differs top to bottom shows one that
// stores rows top-down.
TEST_P(IcoWriterSizes, QtReadsBackEveryPixelAndTheMaskFollowsTheAlpha) {
    const IconSize& size = GetParam();
    imaging::IconImage image;
    image.width = size.width;
    image.height = size.height;
    std::mt19937 random(static_cast<unsigned>(size.width * 1000 + size.height));
    for (int i = 0; i < size.width * size.height; ++i) {
        // Fully clear pixels are masked; the rest keep any alpha.
        const auto alpha = static_cast<std::uint32_t>(random() % 4 == 0 ? 0 : 1 + random() % 255);
        image.argb.push_back(alpha << 24 | static_cast<std::uint32_t>(random() & 0xFFFFFFu));
    }

    const std::vector<std::uint8_t> ico = imaging::EncodeIco({image});
    const std::vector<Entry> entries = ReadDirectory(ico);
    ASSERT_EQ(entries.size(), 1u);
    ExpectBitmapWithMatchingMask(entries[0]);
    const std::vector<QImage> loaded = DecodeWithQt(ico);
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_EQ(loaded[0].size(), QSize(size.width, size.height));
    int mismatches = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t wanted = image.argb[static_cast<std::size_t>(y * size.width + x)];
            const QRgb shown = loaded[0].pixel(x, y);
            const bool same =
                (wanted >> 24) == 0 ? qAlpha(shown) == 0 : shown == qPremultiply(wanted);
            mismatches += !same;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IcoWriterSizes,
                         testing::Values(IconSize{"OnePixel", 1, 1}, IconSize{"FiveByThree", 5, 3},
                                         IconSize{"ThirtyThreeBySeven", 33, 7},
                                         IconSize{"DesktopIcon", 48, 48}),
                         [](const testing::TestParamInfo<IconSize>& test) {
                             return std::string(test.param.name);
                         });

// Several images: each directory entry points at its own image, and a PNG
// is stored byte for byte.
TEST(IcoWriter, StoresImagesInOrderAndPngBytesAsGiven) {
    imaging::IconImage small;
    small.width = 2;
    small.height = 2;
    small.argb = {0xFF102030u, 0x00000000u, 0x80405060u, 0xFFFFFFFFu};
    imaging::IconImage large;
    large.width = 256;
    large.height = 256;
    large.png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
    const std::vector<Entry> entries = ReadDirectory(imaging::EncodeIco({small, large, small}));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].width, 2);
    EXPECT_EQ(entries[1].width, 256);
    EXPECT_EQ(entries[1].height, 256);
    EXPECT_EQ(entries[1].data, large.png);
    EXPECT_EQ(entries[2].data, entries[0].data);
    ExpectBitmapWithMatchingMask(entries[0]);
}

} // namespace
