// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Paints the author card and writes it as the two-frame GIF that the author
// window plays: the card with a glint on the gem, then the same card with the
// glint moved to the other side of the crown and the night sky twinkling.
//
//   make-author-picture <out.gif>

#include "art/Gem.h"
#include "art/Headless.h"
#include "imaging/Gif.h"
#include "imaging/MedianCut.h"
#include "ui/Identity.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstdio>

namespace {

// The run paints two cards in memory, reduces them to one shared palette and hands both as index
// frames to the GIF encoder. `PaintCard` layers ground, stars, gem, glints and texts; its `Moment`
// argument is the only thing that differs between the frames. `CardCoverage` marks the pixels of
// the rounded shape, and `BuildPalette` and `Frame` both read that mask row by row. The palette
// has to be complete before `NearestColour` is built on it, and the font check needs the
// application object but comes ahead of all painting.
constexpr int ScreenWidth = 346;
constexpr int ScreenHeight = 262;
// The second frame is a little smaller than the screen; the card is painted
// at that size in both frames so that nothing jumps when the loop turns.
constexpr int CardWidth = 344;
constexpr int CardHeight = 261;
constexpr int DelayHundredths = 300;
constexpr std::uint8_t BackgroundIndex = 231;
constexpr std::uint8_t TransparentIndex = 255;

const QString FontFamily = QStringLiteral("Noto Sans CJK SC");
const QString Title =
    QString::fromUtf8(ui::identity::Name) + u' ' + QString::fromUtf8(ui::identity::CaptionVersion);
const QString Credit = QString::fromUtf8(ui::identity::Credit);

const QColor Night(0x1a, 0x1f, 0x3d);        // the card's ground, palette index 231
const QColor WindowGround(0xef, 0xef, 0xef); // what the rounded corners blend into
const QColor Gold(0xf3, 0xd3, 0x7a);

// One star of the sky: a place and a size in card pixels, which stay fixed, and an opacity from 0
// to 1 for each frame. The first entry below, for example, is drawn at 0.85 and then at 0.30.
struct Twinkle {
    QPointF at;
    qreal radius;
    qreal firstFrame;
    qreal secondFrame;
};

// Faint stars; each frame lights a different few, so the sky seems to breathe.
constexpr std::array<Twinkle, 9> Sky{{
    {{34, 36}, 3.5, 0.85, 0.30},
    {{300, 30}, 4.5, 0.35, 0.90},
    {{62, 104}, 2.5, 0.40, 0.80},
    {{276, 92}, 3.0, 0.90, 0.35},
    {{318, 150}, 2.5, 0.30, 0.75},
    {{26, 170}, 3.0, 0.75, 0.30},
    {{244, 40}, 2.0, 0.60, 0.25},
    {{98, 34}, 2.0, 0.25, 0.65},
    {{316, 226}, 2.0, 0.55, 0.30},
}};

// Sizes are in pixels, not points, so the layout stays the same whatever resolution the platform
// reports.
QFont CardFont(int pixelSize, int weight) {
    QFont font(FontFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// fontconfig quietly substitutes a missing family; a card in the wrong face
// must not be written at all.
bool FontResolves() {
    const QFont font = CardFont(16, QFont::Normal);
    if (QFontInfo(font).family() != FontFamily) {
        std::fprintf(stderr, "make-author-picture: font \"%s\" resolved to \"%s\"\n",
                     qPrintable(FontFamily), qPrintable(QFontInfo(font).family()));
        return false;
    }
    const QFontMetricsF metrics(font);
    for (QChar c : Title + Credit) {
        if (!metrics.inFont(c)) {
            std::fprintf(stderr, "make-author-picture: \"%s\" has no glyph for U+%04X\n",
                         qPrintable(FontFamily), c.unicode());
            return false;
        }
    }
    return true;
}

// The path runs through the centres of the outermost pixels (0.5 to 343.5 across), so antialiasing
// blends the rim with what the canvas was filled with. Ground, glow and mask all have to use this
// one shape, or the mask would no longer match the painted edge.
QPainterPath CardShape() {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), 14, 14);
    return shape;
}

void PaintGround(QPainter& painter) {
    painter.fillPath(CardShape(), Night);
    // The last stop is the ground's own RGB at zero alpha, so beyond 150 pixels from the centre
    // the card keeps the exact ground colour, which `BuildPalette` recognises by equality.
    QRadialGradient glow(QPointF(CardWidth / 2.0, 78), 150);
    glow.setColorAt(0, QColor(0x4a, 0x4f, 0x9a, 200));
    glow.setColorAt(0.55, QColor(0x2c, 0x31, 0x66, 110));
    glow.setColorAt(1, QColor(0x1a, 0x1f, 0x3d, 0));
    painter.fillPath(CardShape(), glow);

    painter.setPen(QPen(QColor(Gold.red(), Gold.green(), Gold.blue(), 150), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(7.5, 7.5, CardWidth - 15, CardHeight - 15), 9, 9);
}

void PaintCentredText(QPainter& painter, const QString& text, const QFont& font, qreal baseline,
                      const QBrush& fill) {
    QPainterPath path;
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    path.addText(QPointF((CardWidth - width) / 2.0, baseline), font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, 2);
    painter.fillPath(path, QColor(0x08, 0x0b, 0x1c, 170)); // a soft drop shadow
    painter.translate(0, -2);
    painter.fillPath(path, fill);
    painter.restore();
}

void PaintTexts(QPainter& painter) {
    // Spans the title's height in card coordinates: from 142, one 34-pixel font size above the
    // baseline at 176, to just below it. Moving the title means moving these two values as well.
    QLinearGradient gold(0, 142, 0, 178);
    gold.setColorAt(0, QColor(0xff, 0xf1, 0xc2));
    gold.setColorAt(0.5, Gold);
    gold.setColorAt(1, QColor(0xd0, 0x9a, 0x3c));
    PaintCentredText(painter, Title, CardFont(34, QFont::Bold), 176, gold);

    painter.setPen(QPen(QColor(Gold.red(), Gold.green(), Gold.blue(), 110), 1.0));
    painter.drawLine(QPointF(96, 193.5), QPointF(CardWidth - 96, 193.5));

    PaintCentredText(painter, Credit, CardFont(18, QFont::Medium), 224,
                     QBrush(QColor(0xdc, 0xe0, 0xff)));
}

enum class Moment { First, Second };

QImage PaintCard(Moment moment) {
    QImage canvas(CardWidth, CardHeight, QImage::Format_ARGB32);
    canvas.fill(WindowGround);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter);
    for (const Twinkle& star : Sky) {
        art::DrawGlint(painter, star.at, star.radius,
                       moment == Moment::First ? star.firstFrame : star.secondFrame);
    }
    const QRectF gemBounds(CardWidth / 2.0 - 48, 14, 96, 96);
    art::DrawGem(painter, gemBounds);
    // Maps the gem's 48-unit grid to the card. Here one unit is 96 / 48 = 2 pixels and the gem
    // starts at (124, 14), so (16.5, 9.5) lands on (157, 33).
    const auto onGem = [&](qreal x, qreal y) {
        return gemBounds.topLeft() + QPointF(x, y) * (gemBounds.width() / 48.0);
    };
    if (moment == Moment::First) {
        art::DrawGlint(painter, onGem(16.5, 9.5), 13, 1.0);
    } else {
        art::DrawGlint(painter, onGem(35, 16.5), 11, 1.0);
        art::DrawGlint(painter, onGem(18, 30), 5, 0.7);
    }
    PaintTexts(painter);
    painter.end();
    return canvas;
}

// Which pixels of the card rectangle the rounded card covers at least half;
// the rest shows the window through the transparent index.
std::vector<bool> CardCoverage() {
    QImage mask(CardWidth, CardHeight, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(CardShape(), Qt::white);
    painter.end();
    std::vector<bool> covered;
    for (int y = 0; y < CardHeight; ++y) {
        for (int x = 0; x < CardWidth; ++x) {
            covered.push_back(qGray(mask.pixel(x, y)) > 0);
        }
    }
    return covered;
}

imaging::Rgb ToRgb(QRgb pixel) {
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

// One global table for both frames: the card's ground keeps index 231, median
// cut fills the other slots below 255, and 255 stays the transparent index.
imaging::Palette BuildPalette(const std::array<QImage, 2>& cards, const std::vector<bool>& covered,
                              std::vector<std::uint8_t>& candidates) {
    const imaging::Rgb ground = ToRgb(Night.rgb());
    std::vector<imaging::Rgb> samples;
    for (const QImage& card : cards) {
        for (int y = 0; y < CardHeight; ++y) {
            for (int x = 0; x < CardWidth; ++x) {
                const imaging::Rgb colour = ToRgb(card.pixel(x, y));
                // Ground pixels are left out since index 231 already holds that colour; the rest
                // go in once per pixel, repeats included.
                if (covered[static_cast<std::size_t>(y * CardWidth + x)] && !(colour == ground)) {
                    samples.push_back(colour);
                }
            }
        }
    }
    imaging::Palette palette{};
    palette.fill(ground);
    candidates = {BackgroundIndex};
    const std::vector<imaging::Rgb> colours = imaging::MedianCut(samples, 254);
    std::uint8_t slot = 0;
    for (const imaging::Rgb& colour : colours) {
        // Skipping 231 shifts the later colours up by one: the first 231 fill slots 0 to 230, the
        // next goes to 232, and a 254th ends at 254, just short of the transparent index.
        if (slot == BackgroundIndex) {
            ++slot;
        }
        palette[slot] = colour;
        candidates.push_back(slot);
        ++slot;
    }
    return palette;
}

imaging::GifFrame Frame(const QImage& card, int width, int height, const std::vector<bool>& covered,
                        imaging::NearestColour& nearest, imaging::GifDisposal disposal) {
    imaging::GifFrame frame;
    frame.width = width;
    frame.height = height;
    frame.delayHundredths = DelayHundredths;
    frame.disposal = disposal;
    frame.transparentIndex = TransparentIndex;
    frame.indices.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The bounds test has to come first: the first frame is wider than the card, and x =
            // 344 would otherwise read the start of the next row's coverage.
            const bool onCard = x < CardWidth && y < CardHeight &&
                                covered[static_cast<std::size_t>(y * CardWidth + x)];
            frame.indices.push_back(onCard ? nearest(ToRgb(card.pixel(x, y))) : TransparentIndex);
        }
    }
    return frame;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-author-picture <out.gif>\n");
        return 2;
    }
    // Must run before the application object exists, since Qt picks its platform plugin while
    // constructing it.
    art::PrepareHeadlessEnvironment();
    // Qt sees just the program name, so the output path is not parsed as one of its options.
    // QGuiApplication keeps a reference to this variable, which therefore has to outlive `app`.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (!FontResolves()) {
        return 1;
    }

    const std::array<QImage, 2> cards{PaintCard(Moment::First), PaintCard(Moment::Second)};
    const std::vector<bool> covered = CardCoverage();
    std::vector<std::uint8_t> candidates;
    imaging::GifAnimation animation;
    animation.screenWidth = ScreenWidth;
    animation.screenHeight = ScreenHeight;
    animation.palette = BuildPalette(cards, covered, candidates);
    animation.backgroundIndex = BackgroundIndex;
    animation.loopCount = 0;

    // `candidates` lacks 255, so no card pixel can turn transparent by matching the ground colour
    // that also fills that slot.
    imaging::NearestColour nearest(animation.palette, candidates);
    // This frame covers the whole screen, so its disposal clears everything before the smaller
    // second one is drawn, whose transparent corners then show no remains of the first.
    animation.frames.push_back(Frame(cards[0], ScreenWidth, ScreenHeight, covered, nearest,
                                     imaging::GifDisposal::RestoreBackground));
    animation.frames.push_back(Frame(cards[1], CardWidth, CardHeight, covered, nearest,
                                     imaging::GifDisposal::KeepInPlace));

    const std::vector<std::uint8_t> gif = imaging::EncodeGif(animation);
    if (!art::WriteFileBytes(QString::fromLocal8Bit(argv[1]),
                             QByteArray(reinterpret_cast<const char*>(gif.data()),
                                        static_cast<qsizetype>(gif.size())))) {
        std::fprintf(stderr, "make-author-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
