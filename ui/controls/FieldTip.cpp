// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/FieldTip.h"

#include "calc/RecoveryWait.h"
#include "ui/controls/RecoveryTip.h"
#include "ui/platform/Text.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace ui {
namespace {

// QLineEdit keeps this many pixels between its contents rectangle and the
// text on either side.
constexpr int LineEditTextMargin = 2;

} // namespace

// Answers an edit box's tooltip events with a text worked out afresh each time. The constructor
// makes the tip a child of the box, which therefore deletes it, and installs it as the box's event
// filter. From there eventFilter asks text(), which gives nothing for an empty box, recoveryText()
// for recovery hours, and otherwise the box's text if textIsCut().
FieldTip::FieldTip(QLineEdit& edit, Tip tip)
    : QObject(&edit), edit_(edit), tip_(tip), clock_([] { return QDateTime::currentDateTime(); }) {
    edit.installEventFilter(this);
}

bool FieldTip::textIsCut() const {
    QStyleOptionFrame option;
    option.initFrom(&edit_);
    option.lineWidth = edit_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit_);
    const QRect contents =
        edit_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit_);
    const QMargins margins = edit_.textMargins();
    // With contents 60 pixels wide and no text margins, 60 - 2 * 2 leaves 56: a text 56 pixels
    // wide still fits, one of 57 is cut.
    const int room = contents.width() - margins.left() - margins.right() - 2 * LineEditTextMargin;
    return edit_.fontMetrics().horizontalAdvance(edit_.text()) > room;
}

QString FieldTip::recoveryText() const {
    const QString text = edit_.text();
    const QByteArray utf8 = text.toUtf8();
    const auto wait = calc::ReadRecoveryWait(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    // Text that does not read as a wait is shown as it stands, even when the box has room for it.
    if (!wait)
        return text;
    const QDateTime now = clock_();
    const QDateTime full = now.addSecs(wait->totalSeconds);
    const QDate date = full.date();
    // A wait past any year the calendar writes in four digits tells no clock time.
    if (!full.isValid() || date.year() > 9999)
        return text;
    // daysTo counts calendar dates, not spans of 24 hours: at 23:50 a wait of 20 minutes ends at
    // 00:10 with a count of 1.
    const recoverytip::FullAt at{static_cast<int>(now.date().daysTo(date)),
                                 date.year() == now.date().year(),
                                 date.year(),
                                 date.month(),
                                 date.day(),
                                 full.time().hour(),
                                 full.time().minute()};
    return ToQString(recoverytip::TipText(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), *wait, at));
}

QString FieldTip::text() const {
    if (edit_.text().isEmpty())
        return {};
    if (tip_ == Tip::RecoveryHours)
        return recoveryText();
    return textIsCut() ? edit_.text() : QString();
}

bool FieldTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_ || event->type() != QEvent::ToolTip)
        return false;
    const QString tip = text();
    if (tip.isEmpty()) {
        // A tip still on screen from earlier text would otherwise stay. The event is consumed in
        // either case, so the box's own tooltip handling never runs.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, &edit_);
    }
    return true;
}

} // namespace ui
