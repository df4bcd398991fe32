// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace imaging {

// An image of at most 256 colours with alpha, as a PNG palette and its
// transparency chunk hold it. Colours are 0xAARRGGBB, not premultiplied.
struct IndexedImage {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices; // one per pixel, row by row
};

// Reduces 0xAARRGGBB pixels to at most `maxColours` colours by median cut in
// premultiplied RGBA, so that edge pixels of similar coverage share slots
// and every fully transparent pixel becomes the one transparent colour. An
// image with no more colours than that keeps every one of them (those that
// premultiply to the same values count as one).
IndexedImage QuantiseRgba(std::span<const std::uint32_t> argb, int maxColours);

} // namespace imaging
