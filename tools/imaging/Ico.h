// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace imaging {

// One image of an icon file. The small sizes are stored as 32-bit bitmaps
// with alpha (and the one-bit mask that older drawing code still reads);
// an image with `png` bytes is stored as that PNG, which is how Windows keeps
// its 256-pixel images.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // 0xAARRGGBB, straight alpha, rows from the top
    std::vector<std::uint8_t> png;   // when not empty, stored instead of `argb`
};

// An ICO file holding `images` in the order given. Sizes up to 256 pixels;
// a pixel whose alpha is 0 is also set in the mask.
std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images);

} // namespace imaging
