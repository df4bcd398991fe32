// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/look/Look.h"

#include "ui/look/GroupBoxFrame.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace ui::look {
namespace {

// Fusion sized for controls as small as a 16-pixel edit box.
class FixedLayoutStyle : public QProxyStyle {
public:
    FixedLayoutStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // A one-pixel frame leaves a 16-pixel edit box room for 12-pixel text.
        if (metric == PM_DefaultFrameWidth)
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A group box's caption sits on its frame line, half a line below the
    // box's top, as the window tables expect; Fusion would put the frame
    // below the caption and crowd the first row of controls.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = groupBoxCaptionRect(*box);
        painter->save();
        QRegion outsideCaption(box->rect);
        if (!box->text.isEmpty())
            outsideCaption -= caption;
        painter->setClipRegion(outsideCaption);
        // Fusion's own group frame adds a caption-high margin of its own, so
        // the frame is drawn here: a dark outline with a light inner line.
        const QRect frame = box->rect.adjusted(0, groupbox::FrameLine, -1, -1);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(box->palette.color(QPalette::Window).darker(140));
        painter->drawRoundedRect(frame, 2, 2);
        painter->setPen(box->palette.color(QPalette::Light));
        painter->drawRoundedRect(frame.adjusted(1, 1, -1, -1), 2, 2);
        painter->restore();
        if (!box->text.isEmpty()) {
            painter->save();
            painter->setPen(box->palette.color(QPalette::WindowText));
            painter->setFont(widget ? widget->font() : painter->font());
            painter->drawText(caption.left() + CaptionPadding, CaptionBaseline, box->text);
            painter->restore();
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control == CC_GroupBox && box && part == SC_GroupBoxLabel)
            return groupBoxCaptionRect(*box);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

private:
    // Pixels from the group box's top left: the caption's baseline, which puts
    // the box's first line of text across the frame line, and its inset.
    static constexpr int CaptionBaseline = LinePitch;
    static constexpr int CaptionLeft = 6;
    static constexpr int CaptionPadding = 2;

    static QRect groupBoxCaptionRect(const QStyleOptionGroupBox& box) {
        const int width = box.fontMetrics.horizontalAdvance(box.text) + 2 * CaptionPadding;
        return QRect(box.rect.left() + CaptionLeft, box.rect.top(), width, CaptionBaseline + 2);
    }
};

} // namespace

void Apply(QApplication& application) {
    application.setStyle(new FixedLayoutStyle);
    QFont font;
    font.setFamilies(FontFamilies());
    font.setPixelSize(LinePitch);
    application.setFont(font);
}

} // namespace ui::look
