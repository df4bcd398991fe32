// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/CellGrid.h"
#include "ui/controls/CellGridLabel.h"
#include "ui/form/Window.h"
#include "ui/form/WindowBuilder.h"
#include "ui/platform/Text.h"
#include "ui/windows/Windows.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ui;
namespace cg = ui::cellgrid;

const ControlDef& FurnitureControl(std::string_view name) {
    const auto controls = windows::FurnitureWindow().controls;
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const ControlDef& c) { return c.name == name; });
    if (found == controls.end())
        throw std::runtime_error("no control " + std::string(name));
    return *found;
}

std::vector<std::u32string> LinesOf(std::string_view text) {
    std::vector<std::u32string> lines;
    for (const std::string_view line : cg::SplitLines(text))
        lines.push_back(cg::DecodeUtf8(line));
    return lines;
}

// The cells (from 1) at which the character c starts in the line.
std::vector<int> CellsOfChar(const std::u32string& line, char32_t c) {
    const std::vector<int> starts = cg::StartCells(line);
    std::vector<int> cells;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == c)
            cells.push_back(starts[i]);
    return cells;
}

// The character that starts at the cell, or 0 when the cell is the second
// half of a full-width character or lies past the end of the line.
char32_t CharAtCell(const std::u32string& line, int cell) {
    const std::vector<int> starts = cg::StartCells(line);
    for (std::size_t i = 0; i < line.size(); ++i)
        if (starts[i] == cell)
            return line[i];
    return 0;
}

struct TextCase {
    const char* label;
    int lines;
};

std::string TextCaseName(const testing::TestParamInfo<TextCase>& info) {
    return std::string("Label") + std::string(info.param.label).substr(std::string("标签").size());
}

class FurnitureTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(FurnitureTextTest, LinesAreCrLfSeparatedWithoutTabsOrTrailingBreak) {
    const std::string_view text = FurnitureControl(GetParam().label).caption;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), GetParam().lines - 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), GetParam().lines - 1);
    EXPECT_EQ(text.find("\r\n\r\n"), std::string_view::npos) << "an empty line";
    EXPECT_EQ(text.find('\t'), std::string_view::npos);
    EXPECT_NE(text.back(), '\n');
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1))
        EXPECT_EQ(text[at - 1], '\r') << "a bare line feed at byte " << at;
}

// Trailing blanks draw nothing (the limits lines end in two that pass the
// label's edge), so a line fits when its last visible character does.
TEST_P(FurnitureTextTest, EveryLineShowsInsideItsLabelOnTheGrid) {
    const ControlDef& label = FurnitureControl(GetParam().label);
    const std::vector<std::u32string> lines = LinesOf(label.caption);
    ASSERT_EQ(static_cast<int>(lines.size()), GetParam().lines);
    EXPECT_LE(static_cast<int>(lines.size()) * LinePitch, label.height);
    for (const std::u32string& line : lines) {
        const std::size_t last = line.find_last_not_of(U' ');
        ASSERT_NE(last, std::u32string::npos) << "a blank line";
        const int shownCells = cg::CellCount(std::u32string_view(line).substr(0, last + 1));
        EXPECT_LE(shownCells * cg::CellWidth, label.width) << shownCells << " cells shown";
    }
}

INSTANTIATE_TEST_SUITE_P(AllTexts, FurnitureTextTest,
                         testing::Values(TextCase{"标签1", 16}, TextCase{"标签3", 22},
                                         TextCase{"标签2", 5}),
                         TextCaseName);

class RecipeTest : public testing::TestWithParam<TextCase> {};

// "=" in cell 12, the k-th plus sign in cell 25 + 13 (k - 1): so every name
// and every ingredient but the last is blank-filled to ten cells.
TEST_P(RecipeTest, SignsStandInTheirColumns) {
    const std::vector<std::u32string> lines = LinesOf(FurnitureControl(GetParam().label).caption);
    ASSERT_EQ(static_cast<int>(lines.size()), GetParam().lines);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE("line " + std::to_string(n + 1));
        const std::u32string& line = lines[n];
        EXPECT_EQ(CellsOfChar(line, U'='), std::vector<int>{12});
        const std::vector<int> plus = CellsOfChar(line, U'+');
        ASSERT_FALSE(plus.empty()) << "every recipe has at least two parts";
        ASSERT_LE(plus.size(), 3u);
        for (std::size_t k = 0; k < plus.size(); ++k)
            EXPECT_EQ(plus[k], 25 + 13 * static_cast<int>(k));
        // Each sign is set off by one blank on either side.
        for (const int cell : CellsOfChar(line, U'=')) {
            EXPECT_EQ(CharAtCell(line, cell - 1), U' ');
            EXPECT_EQ(CharAtCell(line, cell + 1), U' ');
        }
        for (const int cell : plus) {
            EXPECT_EQ(CharAtCell(line, cell - 1), U' ');
            EXPECT_EQ(CharAtCell(line, cell + 1), U' ');
        }
        EXPECT_NE(line.front(), U' ');
        EXPECT_NE(line.back(), U' ') << "the last ingredient has no blanks after it";
    }
}

INSTANTIATE_TEST_SUITE_P(BothGrades, RecipeTest,
                         testing::Values(TextCase{"标签1", 16}, TextCase{"标签3", 22}),
                         TextCaseName);

// The limits table read by column, as a player reads it.
struct GradeLimits {
    std::u32string_view grade;
    std::array<char32_t, 10> limits;
};

constexpr std::array<std::u32string_view, 10> Kinds{U"窗帘", U"桌子", U"柜子", U"地毯", U"椅凳",
                                                    U"床",   U"屏风", U"壁画", U"杂物", U"地板"};
constexpr std::array<GradeLimits, 3> Grades{{
    {U"普通", {U'2', U'1', U'2', U'2', U'4', U'1', U'2', U'3', U'3', U'1'}},
    {U"华宅", {U'3', U'2', U'3', U'4', U'6', U'1', U'4', U'3', U'5', U'1'}},
    {U"豪宅", {U'6', U'4', U'4', U'6', U'8', U'2', U'8', U'4', U'6', U'1'}},
}};

std::u32string_view LimitsLine(const std::vector<std::u32string>& lines, std::size_t n) {
    return lines.at(n);
}

TEST(FurnitureLimitsTest, HeadingNamesEveryKindFollowedByTwoBlanks) {
    const std::vector<std::u32string> lines = LinesOf(FurnitureControl("标签2").caption);
    std::u32string expected = U"等级  ";
    for (const std::u32string_view kind : Kinds)
        expected.append(kind).append(U"  ");
    EXPECT_TRUE(LimitsLine(lines, 0) == expected);
    EXPECT_EQ(LimitsLine(lines, 1), std::u32string(62, U'_'));
}

TEST(FurnitureLimitsTest, EveryNumberStandsUnderItsHeading) {
    const std::vector<std::u32string> lines = LinesOf(FurnitureControl("标签2").caption);
    ASSERT_EQ(lines.size(), 5u);
    const std::u32string& heading = lines[0];
    const std::vector<int> headingStarts = cg::StartCells(heading);

    // The cell under each kind: its heading's second cell, or the first for
    // the one-character "床".
    std::array<int, 10> column{};
    for (std::size_t k = 0; k < Kinds.size(); ++k) {
        const std::size_t at = heading.find(Kinds[k]);
        ASSERT_NE(at, std::u32string::npos);
        column[k] = headingStarts[at] + (Kinds[k].size() == 1 ? 0 : 1);
    }

    for (std::size_t g = 0; g < Grades.size(); ++g) {
        const std::u32string& line = lines[g + 2];
        SCOPED_TRACE("grade line " + std::to_string(g + 3));
        EXPECT_TRUE(line.starts_with(Grades[g].grade));
        EXPECT_TRUE(line.ends_with(U"  "));
        for (std::size_t k = 0; k < Kinds.size(); ++k) {
            SCOPED_TRACE("column " + std::to_string(k + 1));
            EXPECT_EQ(CharAtCell(line, column[k]), Grades[g].limits[k]);
        }
        // Nothing but the grade, the ten numbers and blanks on the line.
        const std::size_t blanks =
            static_cast<std::size_t>(std::count(line.begin(), line.end(), U' '));
        EXPECT_EQ(line.size(), Grades[g].grade.size() + Kinds.size() + blanks);
    }
}

TEST(FurnitureWindowDefinitionTest, OneTabControlAndOneCellGridLabelPerPage) {
    const WindowDef& definition = windows::FurnitureWindow();
    ASSERT_EQ(definition.controls.size(), 4u);
    const ControlDef& tabs = FurnitureControl("选择夹1");
    EXPECT_EQ(tabs.kind, Kind::TabControl);
    EXPECT_TRUE(tabs.container.empty());
    EXPECT_TRUE(QRect(0, 0, definition.width, definition.height)
                    .contains(QRect(tabs.left, tabs.top, tabs.width, tabs.height)));
    std::set<int> pages;
    std::set<std::string_view> names{tabs.name};
    for (const ControlDef& row : definition.controls) {
        if (row.kind == Kind::TabControl)
            continue;
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_EQ(row.kind, Kind::Label);
        EXPECT_EQ(row.container, "选择夹1");
        EXPECT_EQ(row.fit, Fit::CellGrid);
        EXPECT_EQ(row.handler, nullptr);
        EXPECT_TRUE(pages.insert(row.page).second) << "a page with two labels";
        // Measured from the tab control, the label lies inside it.
        EXPECT_TRUE(QRect(0, 0, tabs.width, tabs.height)
                        .contains(QRect(row.left, row.top, row.width, row.height)));
    }
    EXPECT_EQ(pages, (std::set<int>{0, 1, 2}));
    EXPECT_NE(tabs.handler, nullptr) << "the page change is bound";
}

// The label names follow no page order: 标签3 is on the second page.
constexpr std::array<const char*, 3> LabelOfPage{"标签1", "标签3", "标签2"};

class FurnitureWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window = BuildWindow(windows::FurnitureWindow());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        tabs = window->controlAs<QTabWidget>("选择夹1");
        ASSERT_NE(tabs, nullptr);
    }

    void showPage(int page) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        ASSERT_EQ(tabs->currentIndex(), page);
    }
    CellGridLabel* label(int page) const {
        auto* found = window->controlAs<CellGridLabel>(LabelOfPage[static_cast<std::size_t>(page)]);
        EXPECT_NE(found, nullptr) << LabelOfPage[static_cast<std::size_t>(page)];
        return found;
    }
    static QString caption(std::string_view text) { return ui::ToQString(text); }

    std::unique_ptr<Window> window;
    QTabWidget* tabs = nullptr;
};

// Ink as a player sees it, whatever the rasteriser: a pixel at least a
// quarter of the way from the page's background to the text colour. A
// rasteriser that draws a thin stroke in mid grey still draws ink; the faint
// fringe of an antialiased edge does not.
class Ink {
public:
    // The label as it paints now, against its own text colour.
    explicit Ink(QLabel& label)
        : Ink(label.grab().toImage(), label.palette().color(label.foregroundRole())) {}

    Ink(const QImage& image, QColor text) : image_(image) {
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        background_ = qGray(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                return a.second < b.second;
                            })->first);
        contrast_ = std::abs(qGray(text.rgb()) - background_);
    }

    bool at(int x, int y) const {
        return 4 * std::abs(qGray(image_.pixel(x, y)) - background_) >= contrast_;
    }
    bool in(const QRect& area) const {
        const QRect inside = area.intersected(image_.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (at(x, y))
                    return true;
        return false;
    }
    // The rows of the area that hold ink, top to bottom.
    std::vector<int> rows(const QRect& area) const {
        std::vector<int> found;
        const QRect inside = area.intersected(image_.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (in(QRect(inside.left(), y, inside.width(), 1)))
                found.push_back(y);
        return found;
    }
    int contrast() const { return contrast_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    QImage image_;
    int background_ = 255;
    int contrast_ = 255;
};

// The tab control's pages are its row's titles, in their order.
TEST_F(FurnitureWindowTest, PagesComeInOrderEachWithItsOwnLabel) {
    const QStringList titles =
        ui::ToQString(FurnitureControl(tabs->objectName().toStdString()).caption).split('|');
    ASSERT_EQ(tabs->count(), titles.size());
    for (int page = 0; page < tabs->count(); ++page)
        EXPECT_EQ(tabs->tabText(page), titles[page]);
    for (int page = 0; page < tabs->count(); ++page) {
        SCOPED_TRACE(page);
        const QList<QLabel*> labels = tabs->widget(page)->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front(), label(page));
    }
}

TEST_F(FurnitureWindowTest, LabelsStandWhereTheTableSaysFromTheTabControl) {
    for (int page : {0, 1, 2}) {
        showPage(page);
        const ControlDef& row = FurnitureControl(LabelOfPage[static_cast<std::size_t>(page)]);
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(label(page)->mapTo(tabs, QPoint(0, 0)), QPoint(row.left, row.top));
        EXPECT_EQ(label(page)->size(), QSize(row.width, row.height));
    }
}

TEST_F(FurnitureWindowTest, SwitchingPagesBackAndForthShowsTheSameTexts) {
    std::map<int, QImage> firstLook;
    for (const int page : {0, 1, 2, 1, 0, 2, 2, 0, 1}) {
        showPage(page);
        SCOPED_TRACE("page " + std::to_string(page));
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(label(other)->isVisible(), other == page);
        const ControlDef& row = FurnitureControl(LabelOfPage[static_cast<std::size_t>(page)]);
        EXPECT_EQ(label(page)->text(), caption(row.caption));
        const QImage look = label(page)->grab().toImage();
        if (const auto seen = firstLook.find(page); seen == firstLook.end())
            firstLook.emplace(page, look);
        else
            EXPECT_EQ(look, seen->second) << "the page looks different the second time";
    }
}

// Every line is painted on its own 12-pixel band, its first and last visible
// characters and every sign in their cells, and all of it within the label.
TEST_F(FurnitureWindowTest, GridPaintsEveryLineInsideTheLabel) {
    for (int page : {0, 1, 2}) {
        showPage(page);
        CellGridLabel* grid = label(page);
        SCOPED_TRACE(grid->objectName().toStdString());
        const Ink ink(*grid);
        ASSERT_GT(ink.contrast(), 64) << "the text hardly differs from the page";
        const std::vector<std::u32string> lines = LinesOf(grid->text().toStdString());
        QRect painted;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            SCOPED_TRACE("line " + std::to_string(n + 1));
            const std::u32string& line = lines[n];
            const std::vector<int> starts = cg::StartCells(line);
            const int lineNumber = static_cast<int>(n) + 1;
            for (std::size_t i = 0; i < line.size(); ++i) {
                const bool edge = i == 0 || i == line.find_last_not_of(U' ');
                const bool sign = line[i] == U'=' || line[i] == U'+';
                if (!edge && !sign)
                    continue;
                const QRect cell = grid->cellRect(lineNumber, starts[i], cg::CellsOf(line[i]));
                EXPECT_TRUE(grid->rect().contains(cell)) << "cell " << starts[i];
                EXPECT_TRUE(ink.in(cell)) << "nothing drawn in cell " << starts[i];
            }
            painted |= grid->cellRect(lineNumber, 1, cg::CellCount(line));
        }
        // Nothing is drawn off the grid: not above, below or beside its lines.
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (ink.at(x, y)) {
                    ASSERT_TRUE(painted.adjusted(-1, -1, 1, 1).contains(x, y))
                        << "ink at " << x << "," << y;
                }
    }
}

// Lines that touch run together for the eye (华宅 between 普通 and 豪宅): the
// lowest ink of each line and the highest of the next have a blank row between
// them. Ink is counted on the line whose 12-pixel band it falls in, so a glyph
// reaching into the next band counts against the gap too.
TEST_F(FurnitureWindowTest, ABlankRowSeparatesEveryTwoLines) {
    for (int page : {0, 1, 2}) {
        showPage(page);
        CellGridLabel* grid = label(page);
        SCOPED_TRACE(grid->objectName().toStdString());
        const Ink ink(*grid);
        const int lines = static_cast<int>(LinesOf(grid->text().toStdString()).size());
        const auto band = [&](int line) {
            const QRect cells = grid->cellRect(line, 1);
            return QRect(0, cells.top(), ink.width(), cells.height());
        };
        for (int line = 1; line < lines; ++line) {
            SCOPED_TRACE("lines " + std::to_string(line) + " and " + std::to_string(line + 1));
            const std::vector<int> upper = ink.rows(band(line));
            const std::vector<int> lower = ink.rows(band(line + 1));
            ASSERT_FALSE(upper.empty());
            ASSERT_FALSE(lower.empty());
            EXPECT_GE(lower.front() - upper.back(), 2)
                << "ink on rows " << upper.back() << " and " << lower.front();
        }
    }
}

// The 62 underscores under the limits heading read as one rule: a row of ink
// without a gap from the left edge of the first cell to the right edge of the
// last, and nothing else drawn on the rule's line.
TEST_F(FurnitureWindowTest, TheRuleUnderTheHeadingIsUnbroken) {
    showPage(2);
    CellGridLabel* grid = label(2);
    const Ink ink(*grid);
    const QRect rule = grid->cellRect(2, 1, 62);
    const std::vector<int> rows = ink.rows(rule);
    ASSERT_FALSE(rows.empty()) << "no rule drawn";
    bool unbroken = false;
    for (const int y : rows) {
        int x = rule.left();
        while (x <= rule.right() && ink.at(x, y))
            ++x;
        unbroken = unbroken || x > rule.right();
    }
    EXPECT_TRUE(unbroken) << "no row of the rule runs from cell 1 to cell 62";
    EXPECT_FALSE(ink.in(QRect(rule.right() + 1, rule.top(), ink.width(), rule.height())));
    EXPECT_FALSE(ink.in(QRect(0, rule.top(), rule.left(), rule.height())));
}

TEST_F(FurnitureWindowTest, LabelsTakeNoFocusSelectionOrEdit) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int page : {0, 1, 2}) {
        showPage(page);
        CellGridLabel* grid = label(page);
        SCOPED_TRACE(grid->objectName().toStdString());
        const QString before = grid->text();
        QTest::mouseDClick(grid, Qt::LeftButton, {}, grid->cellRect(1, 1).center());
        QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseMove(grid, grid->rect().bottomRight() - QPoint(2, 2));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->rect().bottomRight() - QPoint(2, 2));
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(grid, "x");
        QTest::keyClick(grid, Qt::Key_Backspace);
        EXPECT_NE(QApplication::focusWidget(), grid);
        EXPECT_FALSE(grid->hasSelectedText());
        EXPECT_EQ(grid->text(), before);
        EXPECT_EQ(tabs->currentIndex(), page);
    }
}

TEST_F(FurnitureWindowTest, ScreenReadersGetTheWholeText) {
    for (int page : {0, 1, 2}) {
        CellGridLabel* grid = label(page);
        SCOPED_TRACE(grid->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::StaticText);
        const ControlDef& row = FurnitureControl(LabelOfPage[static_cast<std::size_t>(page)]);
        EXPECT_EQ(accessible->text(QAccessible::Name), caption(row.caption));
    }
}

TEST_F(FurnitureWindowTest, SizeHintIsTheGrid) {
    // 标签1: 16 lines, its longest 49 cells.
    EXPECT_EQ(label(0)->sizeHint(), QSize(49 * cg::CellWidth, 16 * LinePitch));
}

} // namespace
