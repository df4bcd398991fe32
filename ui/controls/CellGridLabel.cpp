// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/CellGridLabel.h"

#include "ui/controls/CellGrid.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <set>

namespace ui {

namespace {

// The label's text as lines of code points; Qt hands it over in UTF-16.
std::vector<std::u32string> GridLines(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::vector<std::u32string> lines;
    for (const std::string_view line : cellgrid::SplitLines(
             std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
        lines.push_back(cellgrid::DecodeUtf8(line));
    return lines;
}

// A pixel is ink once a glyph covers a quarter of it: fainter edge pixels
// read as background to the eye, whatever the rasteriser makes of them.
constexpr int InkCoverage = 64; // of 255

struct InkRows {
    int top;    // the topmost row with ink, from the baseline (negative above it)
    int height; // rows from the topmost to the lowest, both included
};

// The rows that the characters' ink takes in this font, drawn as the label
// draws them, black on white.
std::optional<InkRows> MeasureInk(const QFont& font, const QString& characters) {
    const QFontMetrics metrics(font);
    const int line = std::max(1, metrics.height());
    QImage image(metrics.horizontalAdvance(characters) + 2 * line, 4 * line, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int baseline = 2 * line;
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(line, baseline), characters);
    }
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (255 - qGray(row[x]) >= InkCoverage) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    }
    if (bottom < 0)
        return std::nullopt;
    return InkRows{top - baseline, bottom - top + 1};
}

} // namespace

CellGridLabel::CellGridLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
}

// The page is worked out again only when the text is another one; a paint
// then takes each glyph's cells from it instead of decoding the text again.
const CellGridLabel::Page& CellGridLabel::page() const {
    const QString current = text();
    if (pageKnown_ && page_.text == current)
        return page_;
    Page page;
    page.text = current;
    const std::vector<std::u32string> lines = GridLines(current);
    page.lines = static_cast<int>(lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::u32string& line = lines[l];
        const int lineNumber = static_cast<int>(l) + 1;
        const std::vector<int> starts = cellgrid::StartCells(line);
        page.widestLine = std::max(page.widestLine, cellgrid::CellCount(line));
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char32_t c = line[i];
            if (c == U' ')
                continue;
            if (c == U'_') {
                // The whole run as one rule, with no gaps between the cells of
                // its underscores.
                std::size_t end = i;
                while (end < line.size() && line[end] == U'_')
                    ++end;
                page.glyphs.push_back({c, lineNumber, starts[i], static_cast<int>(end - i)});
                i = end - 1;
                continue;
            }
            page.glyphs.push_back({c, lineNumber, starts[i], cellgrid::CellsOf(c)});
        }
    }
    page_ = std::move(page);
    pageKnown_ = true;
    return page_;
}

const std::vector<CellGridLabel::GlyphCells>& CellGridLabel::glyphCells() const {
    return page().glyphs;
}

QSize CellGridLabel::gridSize() const {
    const Page& grid = page();
    return {grid.widestLine * cellgrid::CellWidth, grid.lines * LinePitch};
}

// The grid as a block follows the label's alignment, as any label's text does.
QPoint CellGridLabel::gridOrigin() const {
    return QStyle::alignedRect(layoutDirection(), alignment(), gridSize(), contentsRect())
        .topLeft();
}

QRect CellGridLabel::cellRect(int line, int firstCell, int cells) const {
    return cellRect(gridOrigin(), line, firstCell, cells);
}

QRect CellGridLabel::cellRect(QPoint origin, int line, int firstCell, int cells) const {
    return {origin.x() + (firstCell - 1) * cellgrid::CellWidth, origin.y() + (line - 1) * LinePitch,
            cells * cellgrid::CellWidth, LinePitch};
}

QSize CellGridLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return gridSize().grownBy(margins);
}

QSize CellGridLabel::minimumSizeHint() const {
    return sizeHint();
}

// The label's font when its glyphs fit a line with a blank row to spare, else
// the largest pixel size below it that does: CJK faces draw ideographs as
// tall as their pixel size, and a 12-pixel ideograph on a 12-pixel line
// touches the lines above and below. Underscores are not measured: they are
// drawn as a rule, not as glyphs.
const CellGridLabel::GlyphFit& CellGridLabel::glyphFit() const {
    if (fitKnown_ && fitText_ == text() && fitFont_ == font())
        return fit_;
    std::set<char32_t> seen;
    QString characters;
    for (const GlyphCells& glyph : page().glyphs)
        if (glyph.character != U'_' && seen.insert(glyph.character).second)
            characters += QString::fromUcs4(&glyph.character, 1);

    constexpr int inkRowsPerLine = LinePitch - 1; // one blank row between lines
    QFont glyphs = font();
    const int largest = QFontInfo(font()).pixelSize();
    std::optional<InkRows> ink;
    for (int size = largest; size >= largest / 2; --size) {
        glyphs.setPixelSize(size);
        ink = MeasureInk(glyphs, characters);
        if (!ink || ink->height <= inkRowsPerLine)
            break;
    }
    if (ink) {
        // Centre the ink box in the line.
        const int inkTop = (LinePitch - ink->height) / 2;
        fit_ = {glyphs, inkTop - ink->top, inkTop + (ink->height - 1) / 2};
    } else {
        const QFontMetrics metrics(glyphs);
        fit_ = {glyphs, metrics.ascent(), LinePitch / 2};
    }
    fitText_ = text();
    fitFont_ = font();
    fitKnown_ = true;
    return fit_;
}

void CellGridLabel::paintEvent(QPaintEvent*) {
    const GlyphFit& fit = glyphFit();
    QPainter painter(this);
    const QColor ink = palette().color(foregroundRole());
    painter.setPen(ink);
    painter.setFont(fit.font);
    const QFontMetrics metrics(fit.font);
    const int ruleWidth = std::max(1, metrics.lineWidth());

    const QPoint origin = gridOrigin();
    for (const GlyphCells& item : page().glyphs) {
        const QRect cells = cellRect(origin, item.line, item.firstCell, item.cells);
        if (item.character == U'_') {
            painter.fillRect(cells.left(), cells.top() + fit.ruleRow, cells.width(), ruleWidth,
                             ink);
            continue;
        }
        const QString glyph = QString::fromUcs4(&item.character, 1);
        // Centre each glyph in its cells: a proportional glyph narrower or
        // wider than its cells stays over its own column.
        const int x = cells.left() + (cells.width() - metrics.horizontalAdvance(glyph)) / 2;
        painter.drawText(QPoint(x, cells.top() + fit.baseline), glyph);
    }
}

} // namespace ui
