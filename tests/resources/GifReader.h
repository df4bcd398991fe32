// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A GIF block parser for the tests: it walks the file block by block and keeps
// every field a test may want to check, without decoding through Qt.
struct GifControl {
    int disposal = 0;
    bool transparentFlag = false;
    int transparentIndex = 0;
    int delayHundredths = 0;
};

struct GifImageBlock {
    std::optional<GifControl> control;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool localTable = false;
    bool interlaced = false;
    int minCodeSize = 0;
    std::vector<std::uint8_t> lzwData; // the sub-blocks joined
};

struct GifFile {
    std::string signature;
    int screenWidth = 0;
    int screenHeight = 0;
    bool globalTable = false;
    int globalTableEntries = 0;
    int backgroundIndex = 0;
    std::vector<std::array<std::uint8_t, 3>> globalColours;
    int loopExtensions = 0;
    std::optional<int> loopCount;
    std::vector<GifImageBlock> images;
    bool trailerSeen = false;
    std::size_t bytesAfterTrailer = 0;
};

// Throws std::runtime_error on a truncated file or an unknown block.
GifFile ParseGif(std::span<const std::uint8_t> bytes);
