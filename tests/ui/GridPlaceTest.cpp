// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// Where the furniture pages' grids sit in their labels, in pixels worked out
// by hand: every label of the program aligns its text left and centred
// vertically, and a grid label places its grid as a block the same way. A
// grid of n lines is n × 12 pixels high, so it starts (height − 12 n) / 2
// pixels down, rounded down, at the label's left edge.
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

namespace {

struct GridPlace {
    const char* label;
    int page;
    QSize size; // the label's own, from its row
    int lines;
    QPoint origin; // the grid's top left in the label
};

void PrintTo(const GridPlace& place, std::ostream* out) {
    *out << place.label;
}

// 16 lines (192 px) in 197, 22 (264) in 272, 5 (60) in 248.
const GridPlace Places[] = {
    {"标签1", 0, {304, 197}, 16, {0, 2}},
    {"标签3", 1, {376, 272}, 22, {0, 4}},
    {"标签2", 2, {376, 248}, 5, {0, 94}},
};

class GridPlaceTest : public ::testing::TestWithParam<GridPlace> {
protected:
    void SetUp() override {
        window = ui::BuildWindow(ui::windows::FurnitureWindow());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        auto* tabs = window->controlAs<QTabWidget>("选择夹1");
        ASSERT_NE(tabs, nullptr);
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(GetParam().page).center());
        ASSERT_EQ(tabs->currentIndex(), GetParam().page);
        label = window->controlAs<ui::CellGridLabel>(GetParam().label);
        ASSERT_NE(label, nullptr);
    }

    std::unique_ptr<ui::Window> window;
    ui::CellGridLabel* label = nullptr;
};

TEST_P(GridPlaceTest, CellsStartWhereTheAlignmentPutsTheGrid) {
    const GridPlace& place = GetParam();
    ASSERT_EQ(label->alignment(), ui::look::LabelAlignment) << "the windows' one alignment";
    ASSERT_EQ(label->size(), place.size);
    EXPECT_EQ(label->cellRect(1, 1), QRect(place.origin, QSize(6, 12)));
    EXPECT_EQ(label->cellRect(place.lines, 3, 2),
              QRect(place.origin + QPoint(12, (place.lines - 1) * 12), QSize(12, 12)));
}

// The painted ink, not only the cells the label reports: all of it inside
// the grid's rows, and its first and last lines both inked.
TEST_P(GridPlaceTest, InkFallsOnTheGridsRowsOnly) {
    const GridPlace& place = GetParam();
    const QImage image = label->grab().toImage();
    ASSERT_EQ(image.size(), place.size);
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    const auto inkInRows = [&](int top, int bottom) {
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) >= 64)
                    return true;
        return false;
    };
    const int top = place.origin.y();
    const int bottom = top + place.lines * 12;
    EXPECT_FALSE(inkInRows(0, top)) << "ink above the grid";
    EXPECT_FALSE(inkInRows(bottom, image.height())) << "ink below the grid";
    EXPECT_TRUE(inkInRows(top, top + 12)) << "the first line is not where the grid starts";
    EXPECT_TRUE(inkInRows(bottom - 12, bottom)) << "the last line is not where the grid ends";
}

INSTANTIATE_TEST_SUITE_P(FurniturePages, GridPlaceTest, ::testing::ValuesIn(Places),
                         [](const ::testing::TestParamInfo<GridPlace>& test) {
                             return "Page" + std::to_string(test.param.page + 1);
                         });

} // namespace
