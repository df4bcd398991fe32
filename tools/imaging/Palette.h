// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

namespace imaging {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Both file formats we write carry exactly 256 palette entries.
using Palette = std::array<Rgb, 256>;

} // namespace imaging
