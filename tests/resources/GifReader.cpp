#include "GifReader.h"

#include <stdexcept>

namespace {

class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8() {
        if (at_ >= bytes_.size()) {
            throw std::runtime_error("GIF ends inside a block");
        }
        return bytes_[at_++];
    }
    int U16() {
        const int low = U8();
        return low | (U8() << 8);
    }
    std::string Text(std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(U8()));
        }
        return text;
    }
    std::vector<std::uint8_t> SubBlocks() {
        std::vector<std::uint8_t> data;
        for (int length = U8(); length != 0; length = U8()) {
            for (int i = 0; i < length; ++i) {
                data.push_back(U8());
            }
        }
        return data;
    }
    std::size_t Remaining() const { return bytes_.size() - at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void ReadApplication(Cursor& in, GifFile& gif) {
    const int length = in.U8();
    const std::string name = in.Text(static_cast<std::size_t>(length));
    const std::vector<std::uint8_t> data = in.SubBlocks();
    if (name == "NETSCAPE2.0") {
        ++gif.loopExtensions;
        if (data.size() != 3 || data[0] != 1) {
            throw std::runtime_error("malformed looping extension");
        }
        gif.loopCount = data[1] | (data[2] << 8);
    }
}

GifControl ReadControl(Cursor& in) {
    if (in.U8() != 4) {
        throw std::runtime_error("graphic control extension is not 4 bytes");
    }
    const int packed = in.U8();
    GifControl control;
    control.disposal = (packed >> 2) & 0x7;
    control.transparentFlag = (packed & 1) != 0;
    control.delayHundredths = in.U16();
    control.transparentIndex = in.U8();
    if (in.U8() != 0) {
        throw std::runtime_error("graphic control extension is not terminated");
    }
    return control;
}

GifImageBlock ReadImage(Cursor& in, std::optional<GifControl> control) {
    GifImageBlock image;
    image.control = control;
    image.left = in.U16();
    image.top = in.U16();
    image.width = in.U16();
    image.height = in.U16();
    const int packed = in.U8();
    image.localTable = (packed & 0x80) != 0;
    image.interlaced = (packed & 0x40) != 0;
    if (image.localTable) {
        in.Text(3u << ((packed & 7) + 1));
    }
    image.minCodeSize = in.U8();
    image.lzwData = in.SubBlocks();
    return image;
}

} // namespace

GifFile ParseGif(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    GifFile gif;
    gif.signature = in.Text(6);
    gif.screenWidth = in.U16();
    gif.screenHeight = in.U16();
    const int packed = in.U8();
    gif.globalTable = (packed & 0x80) != 0;
    gif.globalTableEntries = gif.globalTable ? 1 << ((packed & 7) + 1) : 0;
    gif.backgroundIndex = in.U8();
    in.U8(); // pixel aspect ratio
    for (int i = 0; i < gif.globalTableEntries; ++i) {
        gif.globalColours.push_back({in.U8(), in.U8(), in.U8()});
    }

    std::optional<GifControl> pendingControl;
    while (!gif.trailerSeen) {
        switch (in.U8()) {
        case 0x21:
            switch (in.U8()) {
            case 0xF9:
                pendingControl = ReadControl(in);
                break;
            case 0xFF:
                ReadApplication(in, gif);
                break;
            default: // comments and plain text carry nothing we check
                in.SubBlocks();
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
    gif.bytesAfterTrailer = in.Remaining();
    return gif;
}
