// Paints the program's icon and writes it twice: as a 256-colour ICO for the
// window and the Windows executable, and as the same pixels in a PNG for the
// Linux desktop files.
//
//   make-icon <out.ico> <out.png>

#include "art/Gem.h"
#include "art/Headless.h"
#include "imaging/Ico.h"
#include "imaging/MedianCut.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int kSize = 48;
// Masked pixels carry black in the colour bitmap, so that the classic
// AND-then-XOR drawing leaves the desktop untouched beneath them.
constexpr std::uint8_t kMaskedIndex = 0;

QImage PaintIcon() {
    QImage canvas(kSize, kSize, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    art::DrawGem(painter, QRectF(0, 0, kSize, kSize));
    art::DrawGlint(painter, QPointF(16.5, 9.5), 6.5, 1.0);
    painter.end();
    return canvas;
}

// An icon of this kind has no partial transparency: a pixel is at least half
// covered and shown in its own colour, or masked.
imaging::IndexedImage Quantise(const QImage& canvas) {
    std::vector<imaging::Rgb> opaque;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            if (qAlpha(pixel) >= 128) {
                opaque.push_back({static_cast<std::uint8_t>(qRed(pixel)),
                                  static_cast<std::uint8_t>(qGreen(pixel)),
                                  static_cast<std::uint8_t>(qBlue(pixel))});
            }
        }
    }
    imaging::IndexedImage image;
    image.width = kSize;
    image.height = kSize;
    std::vector<std::uint8_t> candidates;
    const std::vector<imaging::Rgb> colours = imaging::MedianCut(opaque, 255);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto slot = static_cast<std::uint8_t>(i + 1);
        image.palette[slot] = colours[i];
        candidates.push_back(slot);
    }
    image.palette[kMaskedIndex] = {0, 0, 0};

    imaging::NearestColour nearest(image.palette, candidates);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            const bool masked = qAlpha(pixel) < 128;
            image.transparent.push_back(masked);
            image.indices.push_back(masked ? kMaskedIndex
                                           : nearest({static_cast<std::uint8_t>(qRed(pixel)),
                                                      static_cast<std::uint8_t>(qGreen(pixel)),
                                                      static_cast<std::uint8_t>(qBlue(pixel))}));
        }
    }
    return image;
}

QImage AsPng(const imaging::IndexedImage& image) {
    QImage png(image.width, image.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const imaging::Rgb& c : image.palette) {
        table.push_back(qRgb(c.r, c.g, c.b));
    }
    // One palette entry of its own for the see-through pixels.
    table[kMaskedIndex] = qRgba(0, 0, 0, 0);
    png.setColorTable(table);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto at = static_cast<std::size_t>(y * image.width + x);
            png.setPixel(x, y, image.transparent[at] ? kMaskedIndex : image.indices[at]);
        }
    }
    return png;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-icon <out.ico> <out.png>\n");
        return 2;
    }
    art::PrepareHeadlessEnvironment();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const imaging::IndexedImage icon = Quantise(PaintIcon());
    const std::vector<std::uint8_t> ico = imaging::EncodeIco8(icon);
    if (!art::WriteFileBytes(QString::fromLocal8Bit(argv[1]),
                             QByteArray(reinterpret_cast<const char*>(ico.data()),
                                        static_cast<qsizetype>(ico.size())))) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    if (!AsPng(icon).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
