#include "ui/CellGridLabel.h"

#include "ui/CellGrid.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace ui {

namespace {

// The label's text as lines of code points; Qt hands it over in UTF-16.
std::vector<std::u32string> gridLines(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::vector<std::u32string> lines;
    for (const std::string_view line :
         cellgrid::splitLines(std::string_view(utf8.constData(), utf8.size())))
        lines.push_back(cellgrid::decodeUtf8(line));
    return lines;
}

} // namespace

CellGridLabel::CellGridLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
}

QSize CellGridLabel::gridSize() const {
    int widest = 0;
    const std::vector<std::u32string> lines = gridLines(text());
    for (const std::u32string& line : lines)
        widest = std::max(widest, cellgrid::cellCount(line));
    return {widest * cellgrid::CellWidth, static_cast<int>(lines.size()) * cellgrid::LineHeight};
}

// The grid as a block follows the label's alignment, as any label's text does.
QPoint CellGridLabel::gridOrigin() const {
    return QStyle::alignedRect(layoutDirection(), alignment(), gridSize(), contentsRect())
        .topLeft();
}

QRect CellGridLabel::cellRect(int line, int firstCell, int cells) const {
    const QPoint origin = gridOrigin();
    return {origin.x() + (firstCell - 1) * cellgrid::CellWidth,
            origin.y() + (line - 1) * cellgrid::LineHeight, cells * cellgrid::CellWidth,
            cellgrid::LineHeight};
}

QSize CellGridLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return gridSize().grownBy(margins);
}

QSize CellGridLabel::minimumSizeHint() const {
    return sizeHint();
}

void CellGridLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // Share the 12-pixel line between ascent and descent as the font does, so
    // that a font taller than the line (CJK faces often are) keeps both an
    // ideograph and an underscore on their own line.
    const int fontHeight = std::max(1, metrics.ascent() + metrics.descent());
    const int baseline = (cellgrid::LineHeight * metrics.ascent() + fontHeight / 2) / fontHeight;

    const std::vector<std::u32string> lines = gridLines(text());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::u32string& line = lines[l];
        const std::vector<int> starts = cellgrid::startCells(line);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == U' ')
                continue;
            const char32_t c = line[i];
            const QString glyph = QString::fromUcs4(&c, 1);
            const QRect cell = cellRect(static_cast<int>(l) + 1, starts[i], cellgrid::cellsOf(c));
            // Centre each glyph in its cells: a proportional glyph narrower or
            // wider than its cells stays over its own column.
            const int x = cell.left() + (cell.width() - metrics.horizontalAdvance(glyph)) / 2;
            painter.drawText(QPoint(x, cell.top() + baseline), glyph);
        }
    }
}

} // namespace ui
