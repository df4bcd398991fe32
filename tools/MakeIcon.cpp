// Paints the program's icon at every size Windows asks for and writes it
// twice: as an ICO for the Windows executable, and the 48-pixel image as a
// PNG for the window and the Linux desktop files.
//
//   make-icon <out.ico> <out-48.png>

#include "art/Gem.h"
#include "art/Headless.h"
#include "imaging/Ico.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-icon <out.ico> <out-48.png>\n");
        return 2;
    }
    art::PrepareHeadlessEnvironment();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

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
