// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

namespace bench {

// Ends the running event loop once the given window has painted its first
// frame. The loop finishes the update in progress, so every child of the
// window is painted and flushed before exec() returns.
class QuitAfterFirstFrame : public QObject {
public:
    explicit QuitAfterFirstFrame(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace bench
