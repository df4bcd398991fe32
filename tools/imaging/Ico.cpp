#include "Ico.h"

#include <stdexcept>

namespace imaging {
namespace {

class LittleEndian {
public:
    void U8(unsigned value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
    void U16(unsigned value) {
        U8(value & 0xFFu);
        U8((value >> 8) & 0xFFu);
    }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFFu);
        U16(value >> 16);
    }

    std::vector<std::uint8_t> bytes;
};

// Bitmap rows are padded to whole 32-bit words.
std::uint32_t RowStride(int bits) {
    return static_cast<std::uint32_t>((bits + 31) / 32 * 4);
}

} // namespace

std::vector<std::uint8_t> EncodeIco8(const IndexedImage& image) {
    if (image.width <= 0 || image.height <= 0 || image.width > 256 || image.height > 256) {
        throw std::invalid_argument("icon size must lie in 1..256");
    }
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    if (image.indices.size() != pixels || image.transparent.size() != pixels) {
        throw std::invalid_argument("icon pixel count does not match its size");
    }

    constexpr std::uint32_t kDirectorySize = 6 + 16;
    constexpr std::uint32_t kHeaderSize = 40;
    constexpr std::uint32_t kPaletteSize = 256 * 4;
    const std::uint32_t colourStride = RowStride(image.width * 8);
    const std::uint32_t maskStride = RowStride(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::uint32_t bitmapSize = (colourStride + maskStride) * height;
    const std::uint32_t imageSize = kHeaderSize + kPaletteSize + bitmapSize;

    LittleEndian out;
    // ICONDIR and its one ICONDIRENTRY; 256 is written as 0 in the byte fields.
    out.U16(0);
    out.U16(1);
    out.U16(1);
    out.U8(static_cast<unsigned>(image.width) & 0xFFu);
    out.U8(static_cast<unsigned>(image.height) & 0xFFu);
    out.U8(0); // 256 colours
    out.U8(0);
    out.U16(1); // planes
    out.U16(8); // bits per pixel
    out.U32(imageSize);
    out.U32(kDirectorySize);

    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask.
    out.U32(kHeaderSize);
    out.U32(static_cast<std::uint32_t>(image.width));
    out.U32(height * 2);
    out.U16(1);
    out.U16(8);
    out.U32(0); // BI_RGB
    out.U32(bitmapSize);
    out.U32(0);
    out.U32(0);
    out.U32(256);
    out.U32(0);

    for (const Rgb& colour : image.palette) {
        out.U8(colour.b);
        out.U8(colour.g);
        out.U8(colour.r);
        out.U8(0);
    }

    const auto width = static_cast<std::size_t>(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) {
            out.U8(image.indices[row + x]);
        }
        for (std::size_t pad = width; pad < colourStride; ++pad) {
            out.U8(0);
        }
    }
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        std::vector<std::uint8_t> maskRow(maskStride, 0);
        for (std::size_t x = 0; x < width; ++x) {
            if (image.transparent[row + x]) {
                maskRow[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.bytes.insert(out.bytes.end(), maskRow.begin(), maskRow.end());
    }
    return std::move(out.bytes);
}

} // namespace imaging
