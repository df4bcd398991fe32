// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace imaging {

// Variable-width LZW as GIF uses it: codes are packed least significant bit
// first, the table starts over with a clear code whenever it holds 4096
// entries, and the stream ends with the end-of-information code.
// `minCodeSize` is the GIF "LZW minimum code size" (2..8); every index must be
// below 1 << minCodeSize.
std::vector<std::uint8_t> LzwEncode(std::span<const std::uint8_t> indices, int minCodeSize);

} // namespace imaging
