// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRectF>
#include <QRgb>

class QPainter;

namespace art {

// The gem's deepest blue, its darkest facet: also the ground of the maskable
// web icon, whose cut edge then belongs to the gem, and the web page's theme.
inline constexpr QRgb DeepestBlue = 0xff17438c;

// The program's gem: a brilliant seen from the side, lit from the upper left.
// It is drawn into `bounds` (a 48 x 48 square gives the desktop icon; other
// squares scale the same shape, smaller ones with lines kept visible), with
// its outline inside the square.
void DrawGem(QPainter& painter, const QRectF& bounds);

// A four-pointed glint centred on `centre`, `radius` from centre to tip.
void DrawGlint(QPainter& painter, QPointF centre, qreal radius, qreal opacity);

} // namespace art
