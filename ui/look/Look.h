#pragma once

// The runtime's own look: what a fixed pixel layout needs on every platform,
// with or without a skin on top.

#include <QStringList>
#include <Qt>

class QApplication;

namespace ui::look {

// A face in which a Chinese character is exactly twice as wide as an ASCII
// one, so that the captions measured for 6- and 12-pixel cells fit.
inline constexpr int FontPixelSize = 12;
QStringList FontFamilies();

// Every label of every window aligns its text the same way.
inline constexpr Qt::Alignment LabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Fusion with the metrics a fixed pixel layout needs (one-pixel frames,
// group-box captions on the frame line), and the font of FontFamilies().
void Apply(QApplication& application);

} // namespace ui::look
