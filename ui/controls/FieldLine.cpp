// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/FieldLine.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace ui {

void CentreTextLine(QLineEdit& edit, int boxHeight) {
    const QFontMetrics metrics(edit.font());
    // The frame line is one pixel wide in the runtime's own look and in the
    // skin alike, and the skin adds no padding inside it.
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    const int room = boxHeight - 2 * frame;
    const QRect digits = metrics.tightBoundingRect(QStringLiteral("0123456789"));

    // Where the digits' ink is centred, an odd pixel going above it.
    const int inkTop = frame + (room - digits.height() + 1) / 2;
    const int baseline = inkTop - digits.top();

    // QLineEdit centres the line box in its contents rectangle, rounding as
    // below (integer division toward zero). A bottom margin shortens that
    // rectangle until the baseline is high enough. The margin goes below:
    // the caret and the selection are as tall as the line box and are cut at
    // the rectangle, so a rectangle reaching above the room would let them
    // paint over the frame line.
    const auto baselineWith = [&](int bottomMargin) {
        return frame + (room - bottomMargin - metrics.height() + 1) / 2 + metrics.ascent();
    };
    int bottomMargin = 0;
    while (baselineWith(bottomMargin) > baseline && bottomMargin < room / 2)
        ++bottomMargin;
    edit.setTextMargins(0, 0, 0, bottomMargin);
}

} // namespace ui
