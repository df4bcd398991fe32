#include "ui/FieldLine.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace ui {

void CentreTextLine(QLineEdit& edit, int boxHeight) {
    const QFontMetrics metrics(edit.font());
    // The frame line is one pixel wide in the runtime's own look and in the
    // skin alike, and the skin adds no padding inside it.
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    const int room = boxHeight - 2 * frame;
    const QRect digits = metrics.tightBoundingRect(QStringLiteral("0123456789"));

    // Qt's own baseline: the line box centred in the room, rounded as
    // QLineEdit rounds it (integer division toward zero).
    const int qtBaseline = frame + (room - metrics.height() + 1) / 2 + metrics.ascent();
    // Where the digits' ink is centred, an odd pixel going above it.
    const int inkTop = frame + (room - digits.height() + 1) / 2;
    const int baseline = inkTop - digits.top();

    // Moving the contents rectangle up by the difference keeps its height,
    // so the line box is centred the same way one step higher.
    const int up = qtBaseline - baseline;
    edit.setTextMargins(0, -up, 0, up);
}

} // namespace ui
