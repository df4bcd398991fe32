#pragma once

#include <QLabel>

namespace ui {

// A label that lays its text out on a fixed grid: each line 12 pixels below
// the one before, each character in 6-pixel cells (two for a full-width
// character). Every glyph is drawn in its own cells, so the furniture tables
// stand in columns in any font. To everything else it is a plain label: its
// text is the whole text with its CR LF breaks, it takes no focus, offers no
// selection and ignores presses and keys.
class CellGridLabel : public QLabel {
    Q_OBJECT

public:
    explicit CellGridLabel(QWidget* parent = nullptr);

    // Where the given cells of a line are painted, in widget coordinates.
    // Line and first cell count from 1, as the tables count them.
    QRect cellRect(int line, int firstCell, int cells = 1) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize gridSize() const;
    QPoint gridOrigin() const;
};

} // namespace ui
