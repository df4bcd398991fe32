// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// An LZW decoder written for the tests, independent of the encoder: it reads
// the packed codes the way a GIF viewer does and refuses anything a viewer
// would have to guess about.
struct LzwDecoded {
    std::vector<std::uint8_t> indices;
    int clearCodes = 0; // clear codes after the first one
    int widestCode = 0; // largest code width met, in bits
    bool endCodeSeen = false;
};

// Throws std::runtime_error on a code that is not yet in the table, data that
// runs out before the end code, or bytes left over after it.
LzwDecoded LzwDecode(std::span<const std::uint8_t> data, int minCodeSize);
