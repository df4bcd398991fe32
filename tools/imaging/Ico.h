#pragma once

#include "Palette.h"

#include <cstdint>
#include <vector>

namespace imaging {

// A palette image with a one-bit mask, the form of a classic 256-colour icon.
struct IndexedImage {
    int width = 0;
    int height = 0;
    Palette palette{};
    std::vector<std::uint8_t> indices; // row by row from the top
    std::vector<bool> transparent;     // same layout; true shows the desktop through
};

// An ICO file with this one image: BITMAPINFOHEADER, a 256-entry palette,
// the colour bitmap bottom-up and the AND mask. Sizes up to 256 pixels.
std::vector<std::uint8_t> EncodeIco8(const IndexedImage& image);

} // namespace imaging
