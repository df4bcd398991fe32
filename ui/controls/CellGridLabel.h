// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QLabel>
#include <vector>

namespace ui {

// A label that paints its text on the fixed grid of CellGrid.h, so that the
// furniture tables stand in columns in any font. Each glyph is drawn in its
// own cells, small enough that its ink stays inside its line with a blank
// pixel row before the next; a run of underscores is one unbroken rule
// through the middle of its line. To everything else it is a plain label:
// its text is the whole text with its CR LF breaks, it takes no focus, offers
// no selection and ignores presses and keys.
class CellGridLabel : public QLabel {
    Q_OBJECT

public:
    explicit CellGridLabel(QWidget* parent = nullptr);

    // Where the given cells of a line are painted, in widget coordinates.
    // Line and first cell count from 1, as the tables count them.
    QRect cellRect(int line, int firstCell, int cells = 1) const;

    // What the page paints: each character but a blank in its cells, and
    // each run of underscores as one item (character U'_') over all of its
    // cells. Worked out once per text.
    struct GlyphCells {
        char32_t character;
        int line;      // from 1
        int firstCell; // from 1
        int cells;
        friend bool operator==(const GlyphCells&, const GlyphCells&) = default;
    };
    const std::vector<GlyphCells>& glyphCells() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The face the glyphs are drawn in and where they stand in a line,
    // measured from the text's own characters in the label's font.
    struct GlyphFit {
        QFont font;
        int baseline; // pixels below the top of a line
        int ruleRow;  // the row of a line that a run of underscores is drawn on
    };
    const GlyphFit& glyphFit() const;

    // The text's grid: its size in cells and lines, and what it paints.
    struct Page {
        QString text;
        int widestLine = 0; // in cells
        int lines = 0;
        std::vector<GlyphCells> glyphs;
    };
    const Page& page() const;

    QSize gridSize() const;
    QPoint gridOrigin() const;
    QRect cellRect(QPoint origin, int line, int firstCell, int cells) const;

    // The page of the last text.
    mutable Page page_;
    mutable bool pageKnown_ = false;

    // The fit of the last paint, kept while text and font stay the same.
    mutable GlyphFit fit_;
    mutable QString fitText_;
    mutable QFont fitFont_;
    mutable bool fitKnown_ = false;
};

} // namespace ui
