// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "Gif.h"

#include "Lzw.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace imaging {
namespace {

// Serialises an animation with one global colour table into a GIF89a byte stream held in memory.
// EncodeGif checks the screen, then every frame, and only then appends header, colour table,
// optional loop extension, frames and trailer to one ByteWriter. Multi-byte numbers go low byte
// first, and the writer silently drops bits that do not fit, so each range check has to come
// before its value is written. Pixel indices pass through LzwEncode and are then split into
// sub-blocks.
class ByteWriter {
public:
    void u8(unsigned value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
    void u16(unsigned value) {
        u8(value & 0xFFu);
        u8((value >> 8) & 0xFFu);
    }
    void text(std::string_view text) {
        for (char c : text) {
            u8(static_cast<unsigned char>(c));
        }
    }
    // GIF data travels in sub-blocks of at most 255 bytes, closed by an empty one.
    void subBlocks(const std::vector<std::uint8_t>& data) {
        // 600 bytes become blocks of 255, 255 and 90, each behind its length byte; empty data
        // leaves only the closing zero.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t length = std::min<std::size_t>(255, data.size() - at);
            u8(static_cast<unsigned>(length));
            bytes.insert(bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                         data.begin() + static_cast<std::ptrdiff_t>(at + length));
        }
        u8(0);
    }

    std::vector<std::uint8_t> bytes;
};

void CheckDimension(int value, const char* what) {
    if (value < 0 || value > 0xFFFF) {
        throw std::invalid_argument(what);
    }
}

void CheckFrame(const GifAnimation& animation, const GifFrame& frame) {
    CheckDimension(frame.left, "frame left out of range");
    CheckDimension(frame.top, "frame top out of range");
    CheckDimension(frame.delayHundredths, "frame delay out of range");
    // Width and height need no 16-bit check of their own: left and top are not negative here, so
    // fitting a screen that EncodeGif has already limited to 65535 bounds them too.
    if (frame.width <= 0 || frame.height <= 0 || frame.left + frame.width > animation.screenWidth ||
        frame.top + frame.height > animation.screenHeight) {
        throw std::invalid_argument("frame does not fit the logical screen");
    }
    if (frame.indices.size() !=
        static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
        throw std::invalid_argument("frame pixel count does not match its size");
    }
}

void WriteLoopExtension(ByteWriter& out, int loopCount) {
    CheckDimension(loopCount, "loop count out of range");
    out.u8(0x21);
    out.u8(0xFF);
    // The name is exactly the 11 bytes announced here; the 3-byte block after it holds a 1 and the
    // count.
    out.u8(11);
    out.text("NETSCAPE2.0");
    out.u8(3);
    out.u8(1);
    out.u16(static_cast<unsigned>(loopCount));
    out.u8(0);
}

void WriteFrame(ByteWriter& out, const GifFrame& frame) {
    out.u8(0x21);
    out.u8(0xF9);
    out.u8(4);
    // Disposal sits above the transparency flag in bit 0: RestoreBackground with a transparent
    // index gives 2 << 2 | 1 = 9. Without an index the flag is 0 and the index byte below is only
    // filler.
    out.u8((static_cast<unsigned>(frame.disposal) << 2) | (frame.transparentIndex ? 1u : 0u));
    out.u16(static_cast<unsigned>(frame.delayHundredths));
    out.u8(frame.transparentIndex.value_or(0));
    out.u8(0);

    out.u8(0x2C);
    out.u16(static_cast<unsigned>(frame.left));
    out.u16(static_cast<unsigned>(frame.top));
    out.u16(static_cast<unsigned>(frame.width));
    out.u16(static_cast<unsigned>(frame.height));
    out.u8(0x00); // no local table, not interlaced

    constexpr int minCodeSize = 8; // a full 256-entry table
    out.u8(minCodeSize);
    out.subBlocks(LzwEncode(frame.indices, minCodeSize));
}

} // namespace

std::vector<std::uint8_t> EncodeGif(const GifAnimation& animation) {
    if (animation.screenWidth <= 0 || animation.screenHeight <= 0) {
        throw std::invalid_argument("empty logical screen");
    }
    CheckDimension(animation.screenWidth, "screen width out of range");
    CheckDimension(animation.screenHeight, "screen height out of range");
    for (const GifFrame& frame : animation.frames) {
        CheckFrame(animation, frame);
    }

    ByteWriter out;
    out.text("GIF89a");
    out.u16(static_cast<unsigned>(animation.screenWidth));
    out.u16(static_cast<unsigned>(animation.screenHeight));
    // Global table present, 8 bits of colour resolution, unsorted, 2^(7+1) entries.
    out.u8(0x80 | (7 << 4) | 7);
    out.u8(animation.backgroundIndex);
    out.u8(0); // square pixels
    for (const Rgb& colour : animation.palette) {
        out.u8(colour.r);
        out.u8(colour.g);
        out.u8(colour.b);
    }
    // Tests presence, not value: a count of 0 still writes the extension.
    if (animation.loopCount) {
        WriteLoopExtension(out, *animation.loopCount);
    }
    for (const GifFrame& frame : animation.frames) {
        WriteFrame(out, frame);
    }
    out.u8(0x3B);
    // A member is not moved implicitly on return; without std::move the buffer would be copied.
    return std::move(out.bytes);
}

} // namespace imaging
