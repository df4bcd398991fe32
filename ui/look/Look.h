// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The runtime's own look: what a fixed pixel layout needs on every platform,
// with or without a skin on top.

#include "ui/controls/LinePitch.h"

#include <QStringList>
#include <Qt>

class QApplication;

namespace ui::look {

// A face in which a Chinese character is exactly twice as wide as an ASCII
// one, so that the captions measured for half- and full-width cells fit. Its
// pixel size is the line pitch (LinePitch.h). Inline, so that the benchmarks'
// hand-made windows take the very same face without the look's library.
inline QStringList FontFamilies() {
    return {QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("WenQuanYi Zen Hei Mono"),
            QStringLiteral("NSimSun"), QStringLiteral("SimSun")};
}

// Every label of every window aligns its text the same way.
inline constexpr Qt::Alignment LabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Fusion with the metrics a fixed pixel layout needs (one-pixel frames,
// group-box captions on the frame line), and the font of FontFamilies() at
// the line pitch's pixel size.
void Apply(QApplication& application);

} // namespace ui::look
