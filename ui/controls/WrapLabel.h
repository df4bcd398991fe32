#pragma once

#include <QLabel>
#include <QStringList>

namespace ui {

// A label whose caption breaks onto further lines at a fixed 12-pixel pitch,
// the pitch the window tables are measured in. The font's own line height is
// taller (it makes room for accents that Chinese text never uses), so a plain
// word-wrapping label would cut the second line of a 24-pixel label.
class WrapLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr int LinePitch = 12;

    explicit WrapLabel(QWidget* parent = nullptr);

    // The caption as it is broken into lines at the label's width.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
