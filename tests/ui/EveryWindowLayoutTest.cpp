// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// What no table can say about itself, for every window as built: nothing
// that it draws overlaps anything else it draws. A label draws its text, not
// its whole rectangle, which may reach under a neighbour; a press area draws
// nothing and lies over its label by design; a container holds what lies in
// it.
#include "TableFacts.h"
#include "ui/controls/CellGridLabel.h"
#include "ui/controls/TransparentLabel.h"
#include "ui/controls/WrapLabel.h"
#include "ui/form/WindowBuilder.h"
#include "ui/windows/Windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Drawn {
    QString name;
    QRect rect; // in the window's client area
};

// Where a shown label's text lies in the label: from the first to the last
// pixel of its ink across, as high as its lines, placed as the label aligns
// it and cut at its edges. A wrapping label's lines are measured one by one;
// a grid label's cells fill it.
QRect TextRect(const QLabel& label) {
    if (qobject_cast<const ui::CellGridLabel*>(&label))
        return label.rect();
    const QFontMetrics metrics = label.fontMetrics();
    QStringList lines{label.text()};
    if (const auto* wrapped = qobject_cast<const ui::WrapLabel*>(&label))
        lines = wrapped->lines();
    int width = 0, inkLeft = 0, inkRight = 0;
    for (const QString& line : lines) {
        const QRect ink = metrics.tightBoundingRect(line);
        inkLeft = width == 0 ? ink.left() : std::min(inkLeft, ink.left());
        inkRight = std::max(inkRight, ink.right());
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const QSize block(width, static_cast<int>(lines.size()) * ui::LinePitch);
    const QRect placed =
        QStyle::alignedRect(Qt::LeftToRight, label.alignment(), block, label.contentsRect());
    return QRect(QPoint(placed.left() + inkLeft, placed.top()),
                 QPoint(placed.left() + inkRight, placed.bottom()))
        .intersected(label.rect());
}

// Everything of the window that draws, with the rectangle it draws in.
std::vector<Drawn> DrawnControls(const ui::Window& window) {
    std::vector<Drawn> drawn;
    for (const ui::ControlDef& row : window.definition().controls) {
        QWidget* control = window.control(row.name);
        if (!control->isVisibleTo(&window) || qobject_cast<ui::TransparentLabel*>(control) ||
            qobject_cast<QGroupBox*>(control) || qobject_cast<QTabWidget*>(control))
            continue;
        QRect rect = uitest::RectInWindow(window, *control);
        if (auto* label = qobject_cast<QLabel*>(control); label && label->movie() == nullptr)
            rect = TextRect(*label).translated(rect.topLeft());
        drawn.push_back({control->objectName(), rect});
    }
    return drawn;
}

class EveryWindowLayout : public testing::TestWithParam<const ui::WindowDef*> {};

TEST_P(EveryWindowLayout, NothingItDrawsOverlapsAnythingElse) {
    const std::unique_ptr<ui::Window> window = ui::BuildWindow(*GetParam());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // A page of a tab control shows only while it is the current one.
    const QList<QTabWidget*> tabControls = window->findChildren<QTabWidget*>();
    const int pages = tabControls.empty() ? 1 : tabControls.front()->count();
    for (int page = 0; page < pages; ++page) {
        for (QTabWidget* tabs : tabControls)
            tabs->setCurrentIndex(std::min(page, tabs->count() - 1));
        const std::vector<Drawn> drawn = DrawnControls(*window);
        ASSERT_FALSE(drawn.empty());
        for (std::size_t a = 0; a < drawn.size(); ++a)
            for (std::size_t b = a + 1; b < drawn.size(); ++b)
                EXPECT_FALSE(drawn[a].rect.intersects(drawn[b].rect))
                    << drawn[a].name.toStdString() << " " << testing::PrintToString(drawn[a].rect)
                    << " and " << drawn[b].name.toStdString() << " "
                    << testing::PrintToString(drawn[b].rect) << " on page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EveryWindowLayout, testing::ValuesIn(ui::windows::All()),
                         [](const testing::TestParamInfo<const ui::WindowDef*>& test) {
                             return std::string(test.param->name);
                         });

} // namespace
