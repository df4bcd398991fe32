// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// Where the furniture pages' grids sit in their labels: every label of the
// program aligns its text left and centred vertically, and a grid label
// places its grid as a block the same way. A grid of n lines is n line
// pitches high, so it starts (height − n × pitch) / 2 pixels down, rounded
// down, at the label's left edge; the label's size and its lines come from
// its row.
#include "ui/controls/CellGrid.h"
#include "ui/controls/CellGridLabel.h"
#include "ui/form/Window.h"
#include "ui/form/WindowBuilder.h"
#include "ui/look/Look.h"
#include "ui/windows/Windows.h"

#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A grid label of the furniture window: its row and the page it is on.
struct GridPlace {
    const ui::ControlDef* row;

    QSize size() const { return {row->width, row->height}; }
    int lines() const { return static_cast<int>(ui::cellgrid::SplitLines(row->caption).size()); }
    // The grid's top left in the label, centred vertically and rounded down.
    QPoint origin() const { return {0, (row->height - lines() * ui::LinePitch) / 2}; }
};

void PrintTo(const GridPlace& place, std::ostream* out) {
    *out << place.row->name;
}

std::vector<GridPlace> Places() {
    std::vector<GridPlace> places;
    for (const ui::ControlDef& row : ui::windows::FurnitureWindow().controls)
        if (row.fit == ui::Fit::CellGrid)
            places.push_back({&row});
    return places;
}

class GridPlaceTest : public ::testing::TestWithParam<GridPlace> {
protected:
    void SetUp() override {
        window = ui::BuildWindow(ui::windows::FurnitureWindow());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        auto* tabs = window->controlAs<QTabWidget>("选择夹1");
        ASSERT_NE(tabs, nullptr);
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(GetParam().row->page).center());
        ASSERT_EQ(tabs->currentIndex(), GetParam().row->page);
        label = window->controlAs<ui::CellGridLabel>(GetParam().row->name);
        ASSERT_NE(label, nullptr);
    }

    std::unique_ptr<ui::Window> window;
    ui::CellGridLabel* label = nullptr;
};

TEST_P(GridPlaceTest, CellsStartWhereTheAlignmentPutsTheGrid) {
    const GridPlace& place = GetParam();
    ASSERT_EQ(label->alignment(), ui::look::LabelAlignment) << "the windows' one alignment";
    ASSERT_EQ(label->size(), place.size());
    const int cell = ui::cellgrid::CellWidth;
    const int line = ui::LinePitch;
    EXPECT_EQ(label->cellRect(1, 1), QRect(place.origin(), QSize(cell, line)));
    EXPECT_EQ(label->cellRect(place.lines(), 3, 2),
              QRect(place.origin() + QPoint(2 * cell, (place.lines() - 1) * line),
                    QSize(2 * cell, line)));
}

// The painted ink, not only the cells the label reports: all of it inside
// the grid's rows, and its first and last lines both inked.
TEST_P(GridPlaceTest, InkFallsOnTheGridsRowsOnly) {
    const GridPlace& place = GetParam();
    const QImage image = label->grab().toImage();
    ASSERT_EQ(image.size(), place.size());
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    const auto inkInRows = [&](int top, int bottom) {
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) >= 64)
                    return true;
        return false;
    };
    const int top = place.origin().y();
    const int bottom = top + place.lines() * ui::LinePitch;
    EXPECT_FALSE(inkInRows(0, top)) << "ink above the grid";
    EXPECT_FALSE(inkInRows(bottom, image.height())) << "ink below the grid";
    EXPECT_TRUE(inkInRows(top, top + ui::LinePitch))
        << "the first line is not where the grid starts";
    EXPECT_TRUE(inkInRows(bottom - ui::LinePitch, bottom))
        << "the last line is not where the grid ends";
}

INSTANTIATE_TEST_SUITE_P(FurniturePages, GridPlaceTest, ::testing::ValuesIn(Places()),
                         [](const ::testing::TestParamInfo<GridPlace>& test) {
                             return "Page" + std::to_string(test.param.row->page + 1);
                         });

} // namespace
