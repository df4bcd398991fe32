// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRectF>

class QPainter;

namespace art {

// The program's gem: a brilliant seen from the side, lit from the upper left.
// It is drawn into `bounds` (a 48 x 48 square gives the desktop icon; other
// squares scale the same shape, smaller ones with lines kept visible), with
// its outline inside the square.
void DrawGem(QPainter& painter, const QRectF& bounds);

// A four-pointed glint centred on `centre`, `radius` from centre to tip.
void DrawGlint(QPainter& painter, QPointF centre, qreal radius, qreal opacity);

} // namespace art
