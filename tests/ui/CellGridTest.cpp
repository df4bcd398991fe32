// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The furniture texts' character grid, checked against cells and pixels
// written out by hand from its fixed pitch: 12-pixel lines, 6-pixel cells, a
// Chinese character two cells wide and an ASCII one a single cell.
#include "ui/controls/CellGrid.h"

#include "ui/controls/CellGridLabel.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace cg = ui::cellgrid;

struct LineCase {
    const char* name;
    const char* line; // UTF-8
    std::vector<int> starts;
    int cells;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class CellGridLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CellGridLines, EachCharacterStartsInItsCell) {
    const std::u32string line = cg::DecodeUtf8(GetParam().line);
    EXPECT_EQ(cg::StartCells(line), GetParam().starts);
    EXPECT_EQ(cg::CellCount(line), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(Lines, CellGridLines,
                         ::testing::Values(LineCase{"Empty", "", {}, 0},
                                           LineCase{"Ascii", "a=1", {1, 2, 3}, 3},
                                           LineCase{"Chinese", "木材", {1, 3}, 4},
                                           LineCase{"Mixed", "木板x2+铁", {1, 3, 5, 6, 7, 8}, 9},
                                           LineCase{"Blanks", "  普通  ", {1, 2, 3, 5, 7, 8}, 8},
                                           // A full-width digit is a GBK double-byte character too.
                                           LineCase{"FullWidthDigit", "１a", {1, 3}, 3},
                                           // The last ASCII code point and the first past it.
                                           LineCase{"AsciiEdge", "\x7f\xc2\x80", {1, 2}, 3}),
                         [](const ::testing::TestParamInfo<LineCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(CellGridText, SplitsAtCrLfAndALoneLf) {
    const std::vector<std::string_view> expected = {"a", "", "木", "b", ""};
    EXPECT_EQ(cg::SplitLines("a\r\n\r\n木\nb\r\n"), expected);
    EXPECT_EQ(cg::SplitLines(""), std::vector<std::string_view>{""});
    EXPECT_EQ(cg::SplitLines("a\rb"), std::vector<std::string_view>{"a\rb"});
}

TEST(CellGridText, DecodesEveryLengthOfUtf8) {
    EXPECT_EQ(cg::DecodeUtf8("a\xc3\xa9\xe6\x9c\xa8\xf0\x9f\x98\x80"),
              std::u32string({U'a', U'\u00e9', U'\u6728', U'\U0001F600'}));
}

} // namespace

namespace ui {
void PrintTo(const CellGridLabel::GlyphCells& g, std::ostream* out) {
    *out << "U+" << std::hex << static_cast<unsigned>(g.character) << std::dec << " line " << g.line
         << " cells " << g.firstCell << "+" << g.cells;
}
} // namespace ui

namespace {

// What a page paints, written out by hand: every character but a blank in
// its cells, a run of underscores as one rule over all of its cells, and
// nothing of an empty line. A new text is a new page, however long the old.
TEST(CellGridPage, HoldsEachGlyphAndEachRuleInItsCells) {
    using Cells = std::vector<ui::CellGridLabel::GlyphCells>;
    ui::CellGridLabel label;
    label.setText(QString::fromUtf8("木a__ _\r\n\r\n b铁"));
    EXPECT_EQ(label.glyphCells(), (Cells{{U'木', 1, 1, 2},
                                         {U'a', 1, 3, 1},
                                         {U'_', 1, 4, 2},
                                         {U'_', 1, 7, 1},
                                         {U'b', 3, 2, 1},
                                         {U'铁', 3, 3, 2}}));
    EXPECT_EQ(label.sizeHint(), QSize(7 * 6, 3 * 12));

    label.setText(QStringLiteral("x"));
    EXPECT_EQ(label.glyphCells(), (Cells{{U'x', 1, 1, 1}}));
    EXPECT_EQ(label.sizeHint(), QSize(6, 12));
}

// A label at the top left of its box, without margins: the grid starts at
// pixel 0, 0.
class CellGridPixels : public ::testing::Test {
protected:
    void SetUp() override {
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setContentsMargins(0, 0, 0, 0);
        label.setText(QString::fromUtf8("木a\r\nbc木"));
        label.resize(label.sizeHint());
    }
    ui::CellGridLabel label;
};

TEST_F(CellGridPixels, CellsLieOnTheFixedPitch) {
    EXPECT_EQ(label.sizeHint(), QSize(24, 24)); // 4 cells, 2 lines
    EXPECT_EQ(label.cellRect(1, 1), QRect(0, 0, 6, 12));
    EXPECT_EQ(label.cellRect(1, 1, 2), QRect(0, 0, 12, 12));
    EXPECT_EQ(label.cellRect(1, 3), QRect(12, 0, 6, 12));
    EXPECT_EQ(label.cellRect(2, 2), QRect(6, 12, 6, 12));
    EXPECT_EQ(label.cellRect(2, 3, 2), QRect(12, 12, 12, 12));
}

TEST_F(CellGridPixels, ContentsMarginsMoveTheWholeGrid) {
    label.setContentsMargins(5, 7, 0, 0);
    EXPECT_EQ(label.sizeHint(), QSize(29, 31));
    label.resize(label.sizeHint());
    EXPECT_EQ(label.cellRect(2, 3, 2), QRect(17, 19, 12, 12));
}

// Ink falls only in the cells of the characters: on line 1 木 in columns 0
// to 11, then a blank; on line 2 a blank, then a in columns 6 to 11.
TEST_F(CellGridPixels, EachGlyphIsPaintedInItsOwnCells) {
    label.setText(QString::fromUtf8("木 \r\n a"));
    label.resize(label.sizeHint());
    ASSERT_EQ(label.size(), QSize(18, 24));
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    const QImage image = label.grab().toImage();
    const auto inkIn = [&](const QRect& box) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkIn(QRect(0, 0, 12, 12))) << "木";
    EXPECT_FALSE(inkIn(QRect(12, 0, 6, 12))) << "past 木";
    EXPECT_FALSE(inkIn(QRect(0, 12, 6, 12))) << "the blank";
    EXPECT_TRUE(inkIn(QRect(6, 12, 6, 12))) << "a";
    EXPECT_FALSE(inkIn(QRect(12, 12, 6, 12))) << "past a";
}

} // namespace
