#include "ShippedFiles.h"
#include "imaging/Ico.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace {

unsigned U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b.at(at) | (b.at(at + 1) << 8);
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return U16(b, at) | (static_cast<std::uint32_t>(U16(b, at + 2)) << 16);
}

QImage LoadWithQt(const std::vector<std::uint8_t>& bytes, const char* format) {
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                       format);
    return image;
}

// The header fields of a one-image 8-bit icon, as Windows reads them.
void ExpectOneEightBitImage(const std::vector<std::uint8_t>& ico, int width, int height) {
    ASSERT_GE(ico.size(), 62u);
    EXPECT_EQ(U16(ico, 0), 0u); // reserved
    EXPECT_EQ(U16(ico, 2), 1u); // an icon, not a cursor
    EXPECT_EQ(U16(ico, 4), 1u); // one image
    EXPECT_EQ(ico[6], width & 0xFF);
    EXPECT_EQ(ico[7], height & 0xFF);
    EXPECT_EQ(ico[8], 0); // 256 colours are written as 0
    EXPECT_EQ(U16(ico, 10), 1u);
    EXPECT_EQ(U16(ico, 12), 8u);
    const std::uint32_t size = U32(ico, 14);
    const std::uint32_t offset = U32(ico, 18);
    EXPECT_EQ(offset, 22u);
    EXPECT_EQ(offset + size, ico.size());

    EXPECT_EQ(U32(ico, offset), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(U32(ico, offset + 4), static_cast<std::uint32_t>(width));
    EXPECT_EQ(U32(ico, offset + 8), static_cast<std::uint32_t>(height * 2)); // colours and mask
    EXPECT_EQ(U16(ico, offset + 12), 1u);
    EXPECT_EQ(U16(ico, offset + 14), 8u);
    EXPECT_EQ(U32(ico, offset + 16), 0u); // uncompressed
    EXPECT_EQ(U32(ico, offset + 32), 256u);
    const std::uint32_t colourRow = (width + 3) / 4 * 4;
    const std::uint32_t maskRow = (width + 31) / 32 * 4;
    EXPECT_EQ(size, 40 + 256 * 4 + (colourRow + maskRow) * height);
}

TEST(ShippedIcon, IsOneImageOf48By48With256Colours) {
    const std::vector<std::uint8_t> ico = ReadBytes(ShippedPath("tollimar.ico"));
    ExpectOneEightBitImage(ico, 48, 48);
}

TEST(ShippedIcon, QtLoadsTheIcoAndThePngAsOneImage) {
    const QImage ico = LoadWithQt(ReadBytes(ShippedPath("tollimar.ico")), "ICO");
    const QImage png = LoadWithQt(ReadBytes(ShippedPath("tollimar-48.png")), "PNG");
    ASSERT_EQ(ico.size(), QSize(48, 48));
    ASSERT_EQ(png.size(), QSize(48, 48));
    const QImage a = ico.convertToFormat(QImage::Format_ARGB32);
    const QImage b = png.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int mismatches = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const bool same = qAlpha(p) == qAlpha(q) && (qAlpha(p) == 0 || p == q);
            mismatches += !same;
            opaque += qAlpha(p) == 255;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // A shape, not a filled square and not nothing.
    EXPECT_GT(opaque, 48 * 48 / 3);
    EXPECT_LT(opaque, 48 * 48);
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

// Rows of the colour bitmap pad to 4 bytes and mask rows to 32 bits; sizes
// that are not multiples of either show a writer that forgets one of them,
// and a pattern that differs top to bottom shows one that stores rows top-down.
TEST_P(IcoWriterSizes, QtReadsBackEveryPixelAndTheMask) {
    const IconSize& size = GetParam();
    imaging::IndexedImage image;
    image.width = size.width;
    image.height = size.height;
    for (std::size_t i = 0; i < image.palette.size(); ++i) {
        image.palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3),
                            static_cast<std::uint8_t>(255 - i)};
    }
    image.palette[0] = {0, 0, 0};
    std::mt19937 random(static_cast<unsigned>(size.width * 1000 + size.height));
    for (int i = 0; i < size.width * size.height; ++i) {
        const bool masked = random() % 4 == 0;
        image.transparent.push_back(masked);
        image.indices.push_back(masked ? 0 : static_cast<std::uint8_t>(1 + random() % 255));
    }

    const std::vector<std::uint8_t> ico = imaging::EncodeIco8(image);
    ExpectOneEightBitImage(ico, size.width, size.height);
    const QImage loaded = LoadWithQt(ico, "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(loaded.size(), QSize(size.width, size.height));
    int mismatches = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const auto at = static_cast<std::size_t>(y * size.width + x);
            const imaging::Rgb& c = image.palette[image.indices[at]];
            const QRgb shown = loaded.pixel(x, y);
            const bool same =
                image.transparent[at] ? qAlpha(shown) == 0 : shown == qRgb(c.r, c.g, c.b);
            mismatches += !same;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IcoWriterSizes,
                         testing::Values(IconSize{"OnePixel", 1, 1}, IconSize{"FiveByThree", 5, 3},
                                         IconSize{"ThirtyThreeBySeven", 33, 7},
                                         IconSize{"DesktopIcon", 48, 48}),
                         [](const testing::TestParamInfo<IconSize>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
