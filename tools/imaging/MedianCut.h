// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Palette.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace imaging {

// At most `maxColours` representative colours for `pixels`: the colour cube
// is cut at the pixel-weighted median of the widest axis of the box that
// holds the most error, until there are enough boxes; each box gives its mean.
std::vector<Rgb> MedianCut(std::span<const Rgb> pixels, int maxColours);

// Maps colours to the nearest of a chosen set of palette slots (squared RGB
// distance), remembering answers since artwork repeats its colours a lot.
class NearestColour {
public:
    NearestColour(const Palette& palette, std::vector<std::uint8_t> candidates);
    std::uint8_t operator()(Rgb colour);

private:
    const Palette& palette_;
    std::vector<std::uint8_t> candidates_;
    std::unordered_map<std::uint32_t, std::uint8_t> memo_;
};

} // namespace imaging
