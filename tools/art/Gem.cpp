// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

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
constexpr qreal Grid = 48.0;

struct Facet {
    std::array<QPointF, 4> corners;
    int cornerCount;
    QColor colour;
};

const QPointF TableLeft{15, 6};
const QPointF TableMiddle{24, 6};
const QPointF TableRight{33, 6};
const QPointF Girdle[5] = {{3, 17}, {13.5, 17}, {24, 17}, {34.5, 17}, {45, 17}};
const QPointF Culet{24, 44};

std::array<Facet, 8> Facets() {
    // Lighter towards the upper left, where the light comes from; the lower
    // half sits darker so the stone reads as solid at small sizes.
    return {{
        {{Girdle[0], TableLeft, Girdle[1]}, 3, QColor(0xa8, 0xee, 0xff)},
        {{TableLeft, TableMiddle, Girdle[2], Girdle[1]}, 4, QColor(0x74, 0xd6, 0xff)},
        {{TableMiddle, TableRight, Girdle[3], Girdle[2]}, 4, QColor(0x4c, 0xae, 0xf4)},
        {{TableRight, Girdle[4], Girdle[3]}, 3, QColor(0x35, 0x86, 0xdc)},
        {{Girdle[0], Girdle[1], Culet}, 3, QColor(0x46, 0xa6, 0xec)},
        {{Girdle[1], Girdle[2], Culet}, 3, QColor(0x2e, 0x84, 0xd6)},
        {{Girdle[2], Girdle[3], Culet}, 3, QColor(0x22, 0x62, 0xb8)},
        {{Girdle[3], Girdle[4], Culet}, 3, QColor::fromRgb(DeepestBlue)},
    }};
}

QPolygonF Outline() {
    return QPolygonF({TableLeft, TableRight, Girdle[4], Culet, Girdle[0]});
}

} // namespace

void DrawGem(QPainter& painter, const QRectF& bounds) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(bounds.topLeft());
    const qreal pixelsPerUnit = bounds.width() / Grid;
    painter.scale(pixelsPerUnit, bounds.height() / Grid);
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
    painter.drawLine(Girdle[0], Girdle[4]);
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(Girdle[i], Culet);
    }
    painter.drawLine(TableLeft, Girdle[1]);
    painter.drawLine(TableMiddle, Girdle[2]);
    painter.drawLine(TableRight, Girdle[3]);
    painter.drawLine(TableLeft, Girdle[2]);
    painter.drawLine(TableRight, Girdle[2]);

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
