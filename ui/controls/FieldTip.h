// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls/TipKind.h"

#include <QDateTime>
#include <QObject>
#include <functional>

class QLineEdit;

namespace ui {

// The tooltip of one edit box, worked out from the box's text at the moment
// it shows: the whole text when the box cannot show all of it, and for a
// field of recovery hours the same time in hours, minutes and seconds and
// when the points are full. It keeps nothing but the kind of tip and the
// clock it asks for the time.
class FieldTip : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // Watches the edit box and lives as long as it does.
    FieldTip(QLineEdit& edit, Tip tip);

    // The local time the recovery tip counts from; the system clock unless
    // a test sets one.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // What the tooltip says for the box's current text; empty for none.
    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool textIsCut() const;
    QString recoveryText() const;

    QLineEdit& edit_;
    Tip tip_;
    Clock clock_;
};

} // namespace ui
