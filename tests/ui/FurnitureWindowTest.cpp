#include "ui/CellGrid.h"
#include "ui/windows/Windows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ui;
namespace cg = ui::cellgrid;

const ControlDef& furnitureControl(std::string_view name) {
    const auto controls = windows::FurnitureWindow().controls;
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const ControlDef& c) { return c.name == name; });
    if (found == controls.end())
        throw std::runtime_error("no control " + std::string(name));
    return *found;
}

std::vector<std::u32string> linesOf(std::string_view text) {
    std::vector<std::u32string> lines;
    for (const std::string_view line : cg::splitLines(text))
        lines.push_back(cg::decodeUtf8(line));
    return lines;
}

// The cells (from 1) at which the character c starts in the line.
std::vector<int> cellsOfChar(const std::u32string& line, char32_t c) {
    const std::vector<int> starts = cg::startCells(line);
    std::vector<int> cells;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == c)
            cells.push_back(starts[i]);
    return cells;
}

// The character that starts at the cell, or 0 when the cell is the second
// half of a full-width character or lies past the end of the line.
char32_t charAtCell(const std::u32string& line, int cell) {
    const std::vector<int> starts = cg::startCells(line);
    for (std::size_t i = 0; i < line.size(); ++i)
        if (starts[i] == cell)
            return line[i];
    return 0;
}

struct TextCase {
    const char* label;
    int lines;
};

std::string textCaseName(const testing::TestParamInfo<TextCase>& info) {
    return std::string("Label") + std::string(info.param.label).substr(std::string("标签").size());
}

class FurnitureTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(FurnitureTextTest, LinesAreCrLfSeparatedWithoutTabsOrTrailingBreak) {
    const std::string_view text = furnitureControl(GetParam().label).caption;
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
    const ControlDef& label = furnitureControl(GetParam().label);
    const std::vector<std::u32string> lines = linesOf(label.caption);
    ASSERT_EQ(static_cast<int>(lines.size()), GetParam().lines);
    EXPECT_LE(static_cast<int>(lines.size()) * cg::LineHeight, label.height);
    for (const std::u32string& line : lines) {
        const std::size_t last = line.find_last_not_of(U' ');
        ASSERT_NE(last, std::u32string::npos) << "a blank line";
        const int shownCells = cg::cellCount(std::u32string_view(line).substr(0, last + 1));
        EXPECT_LE(shownCells * cg::CellWidth, label.width) << shownCells << " cells shown";
    }
}

INSTANTIATE_TEST_SUITE_P(AllTexts, FurnitureTextTest,
                         testing::Values(TextCase{"标签1", 16}, TextCase{"标签3", 22},
                                         TextCase{"标签2", 5}),
                         textCaseName);

class RecipeTest : public testing::TestWithParam<TextCase> {};

// "=" in cell 12, the k-th plus sign in cell 25 + 13 (k - 1): so every name
// and every ingredient but the last is blank-filled to ten cells.
TEST_P(RecipeTest, SignsStandInTheirColumns) {
    const std::vector<std::u32string> lines = linesOf(furnitureControl(GetParam().label).caption);
    ASSERT_EQ(static_cast<int>(lines.size()), GetParam().lines);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE("line " + std::to_string(n + 1));
        const std::u32string& line = lines[n];
        EXPECT_EQ(cellsOfChar(line, U'='), std::vector<int>{12});
        const std::vector<int> plus = cellsOfChar(line, U'+');
        ASSERT_FALSE(plus.empty()) << "every recipe has at least two parts";
        ASSERT_LE(plus.size(), 3u);
        for (std::size_t k = 0; k < plus.size(); ++k)
            EXPECT_EQ(plus[k], 25 + 13 * static_cast<int>(k));
        // Each sign is set off by one blank on either side.
        for (const int cell : cellsOfChar(line, U'=')) {
            EXPECT_EQ(charAtCell(line, cell - 1), U' ');
            EXPECT_EQ(charAtCell(line, cell + 1), U' ');
        }
        for (const int cell : plus) {
            EXPECT_EQ(charAtCell(line, cell - 1), U' ');
            EXPECT_EQ(charAtCell(line, cell + 1), U' ');
        }
        EXPECT_NE(line.front(), U' ');
        EXPECT_NE(line.back(), U' ') << "the last ingredient has no blanks after it";
    }
}

INSTANTIATE_TEST_SUITE_P(BothGrades, RecipeTest,
                         testing::Values(TextCase{"标签1", 16}, TextCase{"标签3", 22}),
                         textCaseName);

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

std::u32string_view limitsLine(const std::vector<std::u32string>& lines, std::size_t n) {
    return lines.at(n);
}

TEST(FurnitureLimitsTest, HeadingNamesEveryKindFollowedByTwoBlanks) {
    const std::vector<std::u32string> lines = linesOf(furnitureControl("标签2").caption);
    std::u32string expected = U"等级  ";
    for (const std::u32string_view kind : Kinds)
        expected.append(kind).append(U"  ");
    EXPECT_TRUE(limitsLine(lines, 0) == expected);
    EXPECT_EQ(limitsLine(lines, 1), std::u32string(62, U'_'));
}

TEST(FurnitureLimitsTest, EveryNumberStandsUnderItsHeading) {
    const std::vector<std::u32string> lines = linesOf(furnitureControl("标签2").caption);
    ASSERT_EQ(lines.size(), 5u);
    const std::u32string& heading = lines[0];
    const std::vector<int> headingStarts = cg::startCells(heading);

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
            EXPECT_EQ(charAtCell(line, column[k]), Grades[g].limits[k]);
        }
        // Nothing but the grade, the ten numbers and blanks on the line.
        const std::size_t blanks =
            static_cast<std::size_t>(std::count(line.begin(), line.end(), U' '));
        EXPECT_EQ(line.size(), Grades[g].grade.size() + Kinds.size() + blanks);
    }
}

} // namespace
