// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace bench {

QuitAfterFirstFrame::QuitAfterFirstFrame(QWidget* window) : QObject(window), window_(window) {
    // As a child of the window, the filter is deleted with it and cannot be left watching a dead
    // widget.
    window_->installEventFilter(this);
}

bool QuitAfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Paint) {
        // Removed first, so later paints cannot ask for the exit again.
        window_->removeEventFilter(this);
        QCoreApplication::exit(0);
    }
    // False lets the paint reach the window; true would swallow the frame.
    return false;
}

} // namespace bench
