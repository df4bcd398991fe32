// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/TransparentLabel.h"

#include <QMouseEvent>
#include <utility>

namespace ui {

// A widget that paints nothing and takes no focus, but catches left presses and hands them to the
// one callback set last.
TransparentLabel::TransparentLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void TransparentLabel::setOnLeftPress(std::function<void()> onLeftPress) {
    onLeftPress_ = std::move(onLeftPress);
}

void TransparentLabel::paintEvent(QPaintEvent*) {
    // Draws nothing: the label underneath shows through.
}

void TransparentLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // An ignored press travels on to the parent widget; a left press stops here, even with no
        // callback set.
        event->ignore();
        return;
    }
    event->accept();
    if (onLeftPress_)
        onLeftPress_();
}

} // namespace ui
