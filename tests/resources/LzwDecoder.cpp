// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "LzwDecoder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Turns the joined LZW data of a GIF image back into colour indices and is strict about the
// stream's form. BitReader hands out codes of the current width, and LzwDecode looks them up in a
// table it rebuilds in step with the encoder, adding an entry for each code that follows another.
// Append expands a code into its string of indices. A stream that does not open with a clear code,
// uses an unknown code, lacks the end code or has whole bytes left over raises std::runtime_error.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

    bool read(int width, unsigned& code) {
        code = 0;
        for (int bit = 0; bit < width; ++bit, ++position_) {
            if (position_ / 8 >= data_.size()) {
                return false;
            }
            // Bits are taken lowest first, and the first one read becomes bit 0 of the code. With
            // width 9, bytes 0x00 0x01 give 256, the ninth bit coming from the second byte.
            const unsigned value =
                (static_cast<unsigned>(data_[position_ / 8]) >> (position_ % 8)) & 1u;
            code |= value << bit;
        }
        return true;
    }

    // A byte counts once any of its bits is read: 9 bits make 2 bytes.
    std::size_t bytesUsed() const { return (position_ + 7) / 8; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

// A string is stored as its last index plus the code of the string before it. Keeping the first
// index as well spares a walk down the chain when the next entry is made.
struct Entry {
    int prefix; // -1 for the single-index roots
    std::uint8_t last;
    std::uint8_t first;
};

void Append(const std::vector<Entry>& table, unsigned code, std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    for (int at = static_cast<int>(code); at >= 0;
         at = table[static_cast<std::size_t>(at)].prefix) {
        out.push_back(table[static_cast<std::size_t>(at)].last);
    }
    // The walk along the prefixes yields the string backwards, so only the part just added is
    // turned round; earlier output must stay as it is.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

} // namespace

LzwDecoded LzwDecode(std::span<const std::uint8_t> data, int minCodeSize) {
    const unsigned clear = 1u << minCodeSize;
    const unsigned end = clear + 1;
    std::vector<Entry> table;
    auto reset = [&] {
        table.clear();
        for (unsigned i = 0; i < clear; ++i) {
            table.push_back({-1, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
        }
        // Two placeholders keep each entry's position equal to its code. With minCodeSize 8 they
        // are 256 and 257, and the first new string becomes 258.
        table.push_back({-1, 0, 0}); // the clear code
        table.push_back({-1, 0, 0}); // the end code
    };
    reset();

    LzwDecoded result;
    BitReader bits(data);
    int width = minCodeSize + 1;
    int previous = -1;
    bool started = false;
    unsigned code = 0;
    while (bits.read(width, code)) {
        result.widestCode = std::max(result.widestCode, width);
        if (code == clear) {
            // The clear code that opens the stream is not counted, so clearCodes holds only the
            // later restarts.
            if (started) {
                ++result.clearCodes;
            }
            started = true;
            reset();
            width = minCodeSize + 1;
            previous = -1;
            continue;
        }
        if (!started) {
            throw std::runtime_error("stream does not open with a clear code");
        }
        if (code == end) {
            result.endCodeSeen = true;
            break;
        }
        if (previous < 0) {
            // Right after a clear the table holds nothing but roots, and with no previous code
            // there is no entry to add yet.
            if (code >= clear) {
                throw std::runtime_error("first code after a clear is not a root");
            }
            Append(table, code, result.indices);
            previous = static_cast<int>(code);
            continue;
        }
        const auto& prior = table[static_cast<std::size_t>(previous)];
        std::uint8_t first = 0;
        if (code < table.size()) {
            first = table[code].first;
            Append(table, code, result.indices);
        } else if (code == table.size()) {
            // The string the encoder made from the previous one and its own first index.
            first = prior.first;
            // For a run of three 5s the codes can be 5, then 258 while the table has 258 entries.
            // The previous string 5 plus its own first index gives 5, 5, and that same string is
            // added below as 258.
            Append(table, static_cast<unsigned>(previous), result.indices);
            result.indices.push_back(first);
        } else {
            throw std::runtime_error("code " + std::to_string(code) + " is not in the table yet");
        }
        // At 4096 entries every 12-bit code is taken, so the table stays as it is and decoding
        // goes on with it until a clear code.
        if (table.size() < 4096) {
            // The entry is the previous string plus the first index of the current one. It is
            // built from prior before the vector may reallocate; prior must not be used after this
            // line.
            table.push_back({previous, first, prior.first});
            // The next code may equal table.size(), so the width grows as soon as that number
            // needs another bit: at 512 entries code 512 no longer fits in 9 bits.
            if (table.size() == (1u << width) && width < 12) {
                ++width;
            }
        }
        previous = static_cast<int>(code);
    }
    if (!result.endCodeSeen) {
        throw std::runtime_error("data ends before the end code");
    }
    // Unused bits in the last byte are accepted as padding, but a whole extra byte is not.
    if (bits.bytesUsed() != data.size()) {
        throw std::runtime_error("bytes follow the end code");
    }
    return result;
}
