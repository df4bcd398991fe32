// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "Ico.h"

#include <stdexcept>

namespace imaging {
namespace {

class LittleEndian {
public:
    void u8(unsigned value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
    void u16(unsigned value) {
        u8(value & 0xFFu);
        u8((value >> 8) & 0xFFu);
    }
    void u32(std::uint32_t value) {
        u16(value & 0xFFFFu);
        u16(value >> 16);
    }

    std::vector<std::uint8_t> bytes;
};

// Mask rows are padded to whole 32-bit words; 32-bit colour rows always are.
std::uint32_t MaskStride(int width) {
    return static_cast<std::uint32_t>((width + 31) / 32 * 4);
}

void CheckImage(const IconImage& image) {
    if (image.width <= 0 || image.height <= 0 || image.width > 256 || image.height > 256) {
        throw std::invalid_argument("icon size must lie in 1..256");
    }
    const std::size_t pixels =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.png.empty() && image.argb.size() != pixels) {
        throw std::invalid_argument("icon pixel count does not match its size");
    }
}

// BITMAPINFOHEADER, the colour bitmap bottom-up in BGRA, then the AND mask.
std::vector<std::uint8_t> Bitmap(const IconImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::uint32_t maskStride = MaskStride(image.width);
    LittleEndian out;
    out.u32(40);
    out.u32(width);
    out.u32(height * 2); // the colour bitmap and the mask
    out.u16(1);
    out.u16(32);
    out.u32(0); // BI_RGB
    out.u32((width * 4 + maskStride) * height);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    for (std::uint32_t y = height; y-- > 0;) {
        for (std::uint32_t x = 0; x < width; ++x) {
            out.u32(image.argb[y * width + x]); // little-endian 0xAARRGGBB is B, G, R, A
        }
    }
    for (std::uint32_t y = height; y-- > 0;) {
        std::vector<std::uint8_t> maskRow(maskStride, 0);
        for (std::uint32_t x = 0; x < width; ++x) {
            if ((image.argb[y * width + x] >> 24) == 0) {
                maskRow[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.bytes.insert(out.bytes.end(), maskRow.begin(), maskRow.end());
    }
    return std::move(out.bytes);
}

} // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images) {
    if (images.empty() || images.size() > 0xFFFF) {
        throw std::invalid_argument("an icon holds 1..65535 images");
    }
    std::vector<std::vector<std::uint8_t>> data;
    for (const IconImage& image : images) {
        CheckImage(image);
        data.push_back(image.png.empty() ? Bitmap(image) : image.png);
    }

    LittleEndian out;
    // ICONDIR, then one ICONDIRENTRY per image; 256 is written as 0 in the
    // byte fields, and 0 colours means more than 256.
    out.u16(0);
    out.u16(1);
    out.u16(static_cast<unsigned>(images.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.u8(static_cast<unsigned>(images[i].width) & 0xFFu);
        out.u8(static_cast<unsigned>(images[i].height) & 0xFFu);
        out.u8(0);
        out.u8(0);
        out.u16(1);  // planes
        out.u16(32); // bits per pixel
        out.u32(static_cast<std::uint32_t>(data[i].size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    for (const std::vector<std::uint8_t>& bytes : data) {
        out.bytes.insert(out.bytes.end(), bytes.begin(), bytes.end());
    }
    return std::move(out.bytes);
}

} // namespace imaging
