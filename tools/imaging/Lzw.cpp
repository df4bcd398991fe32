// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "Lzw.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace imaging {
namespace {

constexpr int MaxCodeWidth = 12;
constexpr int TableLimit = 1 << MaxCodeWidth;

class BitPacker {
public:
    void put(unsigned code, int width) {
        buffer_ |= static_cast<std::uint64_t>(code) << filled_;
        filled_ += width;
        while (filled_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFFu));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }

    std::vector<std::uint8_t> finish() {
        if (filled_ > 0) {
            bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFFu));
        }
        buffer_ = 0;
        filled_ = 0;
        return std::move(bytes_);
    }

private:
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace

std::vector<std::uint8_t> LzwEncode(std::span<const std::uint8_t> indices, int minCodeSize) {
    if (minCodeSize < 2 || minCodeSize > 8) {
        throw std::invalid_argument("LZW minimum code size must lie in 2..8");
    }
    const unsigned clearCode = 1u << minCodeSize;
    const unsigned endCode = clearCode + 1;
    for (std::uint8_t index : indices) {
        if (index >= clearCode) {
            throw std::invalid_argument("colour index does not fit the LZW minimum code size");
        }
    }

    // A string is known by its prefix code and its last index, so the table
    // maps (prefix << 8 | index) to the string's own code.
    std::unordered_map<std::uint32_t, unsigned> table;
    table.reserve(TableLimit);
    unsigned nextCode = endCode + 1;
    int width = minCodeSize + 1;

    BitPacker out;
    out.put(clearCode, width);
    if (indices.empty()) {
        out.put(endCode, width);
        return out.finish();
    }

    unsigned current = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const std::uint8_t index = indices[i];
        const std::uint32_t key = (static_cast<std::uint32_t>(current) << 8) | index;
        if (auto found = table.find(key); found != table.end()) {
            current = found->second;
            continue;
        }
        out.put(current, width);
        if (nextCode < TableLimit) {
            table.emplace(key, nextCode++);
            // The decoder learns this entry one code later than we do, so the
            // width grows once the entry beyond the current width exists.
            if (nextCode > (1u << width) && width < MaxCodeWidth) {
                ++width;
            }
        } else {
            out.put(clearCode, width);
            table.clear();
            nextCode = endCode + 1;
            width = minCodeSize + 1;
        }
        current = index;
    }
    out.put(current, width);
    // The decoder adds one more entry on reading that last code and may widen
    // before it reads the end code.
    if (nextCode < TableLimit && nextCode == (1u << width) && width < MaxCodeWidth) {
        ++width;
    }
    out.put(endCode, width);
    return out.finish();
}

} // namespace imaging
