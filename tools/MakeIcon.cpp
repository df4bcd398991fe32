// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Paints the program's icon at every size Windows asks for and writes it
// twice: as an ICO for the Windows executable, and the 48-pixel image as a
// PNG for the window and the Linux desktop files. With --web it paints the
// web page's icons instead: a 192-pixel one, which browsers show and install,
// and a 512-pixel maskable one on a full square of colour, the gem kept
// inside the circle that every launcher's mask leaves whole. Those two are
// sent over the network, so they are written as palette PNGs.
//
//   make-icon <out.ico> <out-48.png>
//   make-icon --web <out-192.png> <out-maskable-512.png>

#include "art/Gem.h"
#include "art/Headless.h"
#include "imaging/Ico.h"
#include "imaging/RgbaQuantiser.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

// Explorer's and the task bar's sizes at 100 % and up: each is painted at
// its own size, so none is scaled down from a larger one.
constexpr int Sizes[] = {16, 24, 32, 48, 256};
constexpr int DesktopSize = 48;
// From this size on the image is kept as PNG, as Windows' own icons do.
constexpr int PngFrom = 256;

QImage PaintIcon(int size) {
    QImage canvas(size, size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    const qreal unit = size / 48.0;
    art::DrawGem(painter, QRectF(0, 0, size, size));
    art::DrawGlint(painter, QPointF(16.5, 9.5) * unit, 6.5 * unit, 1.0);
    painter.end();
    return canvas;
}

// A maskable icon may be cut to any shape that holds the centred circle of
// four fifths of its width; the gem, a square, keeps its corners inside it at
// a little over half the width.
constexpr qreal MaskableGemShare = 0.55;
QImage PaintMaskableIcon(int size) {
    QImage canvas(size, size, QImage::Format_ARGB32);
    canvas.fill(QColor::fromRgba(art::DeepestBlue));
    QPainter painter(&canvas);
    const qreal side = size * MaskableGemShare;
    const qreal origin = (size - side) / 2;
    const qreal unit = side / 48.0;
    art::DrawGem(painter, QRectF(origin, origin, side, side));
    art::DrawGlint(painter, QPointF(origin, origin) + QPointF(16.5, 9.5) * unit, 6.5 * unit, 1.0);
    painter.end();
    return canvas;
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

imaging::IconImage IconImageOf(const QImage& canvas) {
    imaging::IconImage image;
    image.width = canvas.width();
    image.height = canvas.height();
    if (canvas.width() >= PngFrom) {
        const QByteArray png = Png(canvas);
        image.png.assign(png.begin(), png.end());
        return image;
    }
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            image.argb.push_back(canvas.pixel(x, y));
        }
    }
    return image;
}

// The painted gem has about two thousand colours, most along its gradients;
// 256 of them, with the edges' coverage kept in the palette's alpha, look the
// same at any size a launcher shows, and take well under half the bytes.
constexpr int WebIconColours = 256;
// zlib's strongest level: the icons are written once and sent many times.
constexpr int StrongestCompression = 0; // QImageWriter's quality 0

QByteArray WebPng(const QImage& painted) {
    const QImage argb = painted.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(argb.width()) *
                   static_cast<std::size_t>(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            pixels.push_back(argb.pixel(x, y));
        }
    }
    const imaging::IndexedImage indexed = imaging::QuantiseRgba(pixels, WebIconColours);
    QImage image(argb.size(), QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(indexed.palette.begin(), indexed.palette.end()));
    for (int y = 0; y < image.height(); ++y) {
        const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width());
        std::copy_n(indexed.indices.begin() + static_cast<std::ptrdiff_t>(row), image.width(),
                    image.scanLine(y));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(StrongestCompression);
    if (!writer.write(image)) {
        return {};
    }
    return bytes;
}

bool WriteWebPng(const char* path, const QImage& image) {
    const QByteArray png = WebPng(image);
    if (png.isEmpty() || !art::WriteFileBytes(QString::fromLocal8Bit(path), png)) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", path);
        return false;
    }
    return true;
}

int WriteWebIcons(char** paths) {
    const bool written =
        WriteWebPng(paths[0], PaintIcon(192)) && WriteWebPng(paths[1], PaintMaskableIcon(512));
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const bool web = argc == 4 && std::string_view(argv[1]) == "--web";
    if (argc != 3 && !web) {
        std::fprintf(stderr, "usage: make-icon <out.ico> <out-48.png>\n"
                             "       make-icon --web <out-192.png> <out-maskable-512.png>\n");
        return 2;
    }
    art::PrepareHeadlessEnvironment();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (web)
        return WriteWebIcons(argv + 2);

    std::vector<imaging::IconImage> images;
    QByteArray desktopPng;
    for (const int size : Sizes) {
        const QImage canvas = PaintIcon(size);
        images.push_back(IconImageOf(canvas));
        if (size == DesktopSize) {
            desktopPng = Png(canvas);
        }
    }
    const std::vector<std::uint8_t> ico = imaging::EncodeIco(images);
    if (!art::WriteFileBytes(QString::fromLocal8Bit(argv[1]),
                             QByteArray(reinterpret_cast<const char*>(ico.data()),
                                        static_cast<qsizetype>(ico.size())))) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    if (desktopPng.isEmpty() || !art::WriteFileBytes(QString::fromLocal8Bit(argv[2]), desktopPng)) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
