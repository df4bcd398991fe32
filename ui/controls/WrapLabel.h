// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls/LinePitch.h"

#include <QLabel>
#include <QStringList>

namespace ui {

// A label whose caption breaks onto further lines at the fixed line pitch
// that the window tables are measured in (LinePitch.h). The font's own line height is
// taller (it makes room for accents that Chinese text never uses), so a plain
// word-wrapping label would cut the second line of a 24-pixel label.
class WrapLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrapLabel(QWidget* parent = nullptr);

    // The caption as it is broken into lines at the label's width.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
