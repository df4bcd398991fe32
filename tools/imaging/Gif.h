// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Palette.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace imaging {

// How a viewer treats a frame's area before drawing the next one
// (the GIF89a graphic control extension's disposal method).
enum class GifDisposal : std::uint8_t {
    Unspecified = 0,
    KeepInPlace = 1,
    RestoreBackground = 2,
    RestorePrevious = 3,
};

struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int delayHundredths = 0;
    GifDisposal disposal = GifDisposal::Unspecified;
    std::optional<std::uint8_t> transparentIndex;
    std::vector<std::uint8_t> indices; // width * height, row by row, not interlaced
};

// An animation with one global colour table and no local tables.
struct GifAnimation {
    int screenWidth = 0;
    int screenHeight = 0;
    Palette palette{};
    std::uint8_t backgroundIndex = 0;
    std::optional<int> loopCount; // present: a looping application extension, 0 = forever
    std::vector<GifFrame> frames;
};

// Throws std::invalid_argument when a frame does not fit the screen or its
// pixel count does not match its size.
std::vector<std::uint8_t> EncodeGif(const GifAnimation& animation);

} // namespace imaging
