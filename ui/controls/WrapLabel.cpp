// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/WrapLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace ui {
namespace {

void LayOut(QTextLayout& layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
}

} // namespace

WrapLabel::WrapLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
}

QStringList WrapLabel::lines() const {
    QTextLayout layout(text(), font());
    LayOut(layout, width());
    QStringList result;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        result << text().mid(line.textStart(), line.textLength());
    }
    return result;
}

void WrapLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout(text(), font());
    LayOut(layout, width());
    const int lineCount = layout.lineCount();
    // The lines stand as a block in the middle, like a one-line label's text.
    const int blockTop = std::max(0, (height() - lineCount * LinePitch) / 2);
    // A Chinese glyph's ink reaches from its baseline up one em, a line pitch.
    const qreal ascent = layout.lineCount() ? layout.lineAt(0).ascent() : 0;
    for (int i = 0; i < lineCount; ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition(QPointF(0, blockTop + (i + 1) * LinePitch - ascent));
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

} // namespace ui
