// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "GifReader.h"

#include <stdexcept>

namespace {

// Reads a GIF from front to back into a GifFile. ParseGif takes the header and global colour
// table, then dispatches on each block's leading byte to the Read functions, which expect that
// byte to be consumed already. They share one Cursor, whose position only moves forward, so fields
// must be read in file order, including those nobody keeps. A read past the end throws, which is
// how truncated input is caught everywhere.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t u8() {
        if (at_ >= bytes_.size()) {
            throw std::runtime_error("GIF ends inside a block");
        }
        return bytes_[at_++];
    }
    int u16() {
        // The low byte comes first, and it is read in its own statement because C++ does not fix
        // the order in which the operands of | are evaluated. Bytes 0x5A 0x01 give 346.
        const int low = u8();
        return low | (u8() << 8);
    }
    std::string text(std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(u8()));
        }
        return text;
    }
    std::vector<std::uint8_t> subBlocks() {
        std::vector<std::uint8_t> data;
        // Each sub-block is a length byte and that many data bytes; a zero length ends the chain
        // and is consumed too. A chain that starts with zero gives an empty vector.
        for (int length = u8(); length != 0; length = u8()) {
            for (int i = 0; i < length; ++i) {
                data.push_back(u8());
            }
        }
        return data;
    }
    std::size_t remaining() const { return bytes_.size() - at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void ReadApplication(Cursor& in, GifFile& gif) {
    const int length = in.u8();
    const std::string name = in.text(static_cast<std::size_t>(length));
    // The data is read before the name is looked at, so that an extension of another application
    // is skipped whole and the cursor lands on the next block.
    const std::vector<std::uint8_t> data = in.subBlocks();
    if (name == "NETSCAPE2.0") {
        ++gif.loopExtensions;
        if (data.size() != 3 || data[0] != 1) {
            throw std::runtime_error("malformed looping extension");
        }
        // The three bytes are the sub-block id 1 and a little-endian count: 1, 3, 0 means 3. If
        // the extension appears twice, the later count stays and loopExtensions shows the repeat.
        gif.loopCount = data[1] | (data[2] << 8);
    }
}

GifControl ReadControl(Cursor& in) {
    if (in.u8() != 4) {
        throw std::runtime_error("graphic control extension is not 4 bytes");
    }
    const int packed = in.u8();
    GifControl control;
    // Disposal sits in bits 2 to 4 and the transparency flag in bit 0, so 0x09 gives disposal 2
    // with transparency on.
    control.disposal = (packed >> 2) & 0x7;
    control.transparentFlag = (packed & 1) != 0;
    control.delayHundredths = in.u16();
    control.transparentIndex = in.u8();
    if (in.u8() != 0) {
        throw std::runtime_error("graphic control extension is not terminated");
    }
    return control;
}

GifImageBlock ReadImage(Cursor& in, std::optional<GifControl> control) {
    GifImageBlock image;
    image.control = control;
    image.left = in.u16();
    image.top = in.u16();
    image.width = in.u16();
    image.height = in.u16();
    const int packed = in.u8();
    image.localTable = (packed & 0x80) != 0;
    image.interlaced = (packed & 0x40) != 0;
    if (image.localTable) {
        // The local colours are not kept, but they lie before the code size and must be passed
        // over. A size field of 7 gives 3 << 8 = 768 bytes, that is 256 colours.
        in.text(3u << ((packed & 7) + 1));
    }
    image.minCodeSize = in.u8();
    image.lzwData = in.subBlocks();
    return image;
}

} // namespace

GifFile ParseGif(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    GifFile gif;
    gif.signature = in.text(6);
    gif.screenWidth = in.u16();
    gif.screenHeight = in.u16();
    const int packed = in.u8();
    gif.globalTable = (packed & 0x80) != 0;
    gif.globalTableEntries = gif.globalTable ? 1 << ((packed & 7) + 1) : 0;
    gif.backgroundIndex = in.u8();
    in.u8(); // pixel aspect ratio
    for (int i = 0; i < gif.globalTableEntries; ++i) {
        // Elements of a braced list are evaluated left to right, so the three reads stay in red,
        // green, blue order.
        gif.globalColours.push_back({in.u8(), in.u8(), in.u8()});
    }

    // A graphic control block applies to the next image only. It waits here until that image
    // arrives and is then cleared, so an image without one of its own gets an empty optional.
    std::optional<GifControl> pendingControl;
    // Every turn reads at least one byte, so a file without a trailer ends in the cursor's
    // exception and not in an endless loop.
    while (!gif.trailerSeen) {
        switch (in.u8()) {
        case 0x21:
            switch (in.u8()) {
            case 0xF9:
                pendingControl = ReadControl(in);
                break;
            case 0xFF:
                ReadApplication(in, gif);
                break;
            default: // comments and plain text carry nothing we check
                in.subBlocks();
                break;
            }
            break;
        case 0x2C:
            gif.images.push_back(ReadImage(in, pendingControl));
            pendingControl.reset();
            break;
        case 0x3B:
            gif.trailerSeen = true;
            break;
        default:
            throw std::runtime_error("unknown GIF block");
        }
    }
    gif.bytesAfterTrailer = in.remaining();
    return gif;
}
