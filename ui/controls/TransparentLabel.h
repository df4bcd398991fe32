// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <functional>

namespace ui {

// A press area laid over a label: no text, no drawing, the hand pointer, and
// a callback on a press of the left mouse button only.
class TransparentLabel : public QWidget {
    Q_OBJECT

public:
    explicit TransparentLabel(QWidget* parent = nullptr);

    void setOnLeftPress(std::function<void()> onLeftPress);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> onLeftPress_;
};

} // namespace ui
