#include "Gem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace art {
namespace {

// The shape on a 48-unit grid, so the desktop icon lands on whole pixels.
constexpr qreal kGrid = 48.0;

struct Facet {
    std::array<QPointF, 4> corners;
    int cornerCount;
    QColor colour;
};

const QPointF kTableLeft{15, 6};
const QPointF kTableMiddle{24, 6};
const QPointF kTableRight{33, 6};
const QPointF kGirdle[5] = {{3, 17}, {13.5, 17}, {24, 17}, {34.5, 17}, {45, 17}};
const QPointF kCulet{24, 44};

std::array<Facet, 8> Facets() {
    // Lighter towards the upper left, where the light comes from; the lower
    // half sits darker so the stone reads as solid at small sizes.
    return {{
        {{kGirdle[0], kTableLeft, kGirdle[1]}, 3, QColor(0xa8, 0xee, 0xff)},
        {{kTableLeft, kTableMiddle, kGirdle[2], kGirdle[1]}, 4, QColor(0x74, 0xd6, 0xff)},
        {{kTableMiddle, kTableRight, kGirdle[3], kGirdle[2]}, 4, QColor(0x4c, 0xae, 0xf4)},
        {{kTableRight, kGirdle[4], kGirdle[3]}, 3, QColor(0x35, 0x86, 0xdc)},
        {{kGirdle[0], kGirdle[1], kCulet}, 3, QColor(0x46, 0xa6, 0xec)},
        {{kGirdle[1], kGirdle[2], kCulet}, 3, QColor(0x2e, 0x84, 0xd6)},
        {{kGirdle[2], kGirdle[3], kCulet}, 3, QColor(0x22, 0x62, 0xb8)},
        {{kGirdle[3], kGirdle[4], kCulet}, 3, QColor(0x17, 0x43, 0x8c)},
    }};
}

QPolygonF Outline() {
    return QPolygonF({kTableLeft, kTableRight, kGirdle[4], kCulet, kGirdle[0]});
}

} // namespace

void DrawGem(QPainter& painter, const QRectF& bounds) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(bounds.topLeft());
    const qreal pixelsPerUnit = bounds.width() / kGrid;
    painter.scale(pixelsPerUnit, bounds.height() / kGrid);
    // Below 48 pixels the lines keep a width of their own on screen (a whole
    // pixel for the outline, half of one for the facet edges), or the small
    // icons lose their edge against the desktop.
    const qreal outlineWidth = std::max(1.6, 1.0 / pixelsPerUnit);
    const qreal edgeWidth = std::max(0.8, 0.5 / pixelsPerUnit);

    painter.setPen(Qt::NoPen);
    for (const Facet& facet : Facets()) {
        painter.setBrush(facet.colour);
        painter.drawPolygon(facet.corners.data(), facet.cornerCount);
    }

    // A soft sheen over the crown keeps large renderings from looking flat.
    QRadialGradient sheen(QPointF(17, 9), 16);
    sheen.setColorAt(0, QColor(255, 255, 255, 120));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(sheen);
    painter.drawPolygon(Outline());

    QPen edge(QColor(0xe6, 0xfa, 0xff, 170), edgeWidth);
    edge.setJoinStyle(Qt::RoundJoin);
    painter.setPen(edge);
    painter.drawLine(kGirdle[0], kGirdle[4]);
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(kGirdle[i], kCulet);
    }
    painter.drawLine(kTableLeft, kGirdle[1]);
    painter.drawLine(kTableMiddle, kGirdle[2]);
    painter.drawLine(kTableRight, kGirdle[3]);
    painter.drawLine(kTableLeft, kGirdle[2]);
    painter.drawLine(kTableRight, kGirdle[2]);

    QPen outline(QColor(0x0b, 0x1f, 0x4d), outlineWidth);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(Outline());
    painter.restore();
}

void DrawGlint(QPainter& painter, QPointF centre, qreal radius, qreal opacity) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    const qreal waist = radius * 0.18;
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -radius));
    star.lineTo(centre + QPointF(waist, -waist));
    star.lineTo(centre + QPointF(radius, 0));
    star.lineTo(centre + QPointF(waist, waist));
    star.lineTo(centre + QPointF(0, radius));
    star.lineTo(centre + QPointF(-waist, waist));
    star.lineTo(centre + QPointF(-radius, 0));
    star.lineTo(centre + QPointF(-waist, -waist));
    star.closeSubpath();
    QRadialGradient halo(centre, radius * 0.9);
    halo.setColorAt(0, QColor(255, 255, 255, 150));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius * 0.9, radius * 0.9);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(star);
    painter.restore();
}

} // namespace art
