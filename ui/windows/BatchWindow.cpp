// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "calc/BatchWindowFields.h"
#include "calc/Calculations.h"
#include "ui/form/FieldCheck.h"
#include "ui/form/TableCheck.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Calculation.h"
#include "ui/windows/Rows.h"
#include "ui/windows/Windows.h"

#include <array>
#include <cstddef>

// Eleven gem rows, a line of totals, two buttons and, behind them, the hidden
// scratch fields in which the batch calculation passes its steps' values on.
namespace ui::windows {

namespace {

using calc::batch_window::Rows;
namespace buttons = batch_window::buttons;

constexpr Handler CalculateGemBatch = Calculation<calc::CalculateGemBatch>;
constexpr Handler ClearBatchFields = Calculation<calc::ClearBatchFields>;

// One gem row as it is drawn: a caption, "目标等级:", the level field,
// "一级宝石价格:", the price field and "万". The "目标等级:" labels are not
// numbered in row order, and the price labels of rows 8 to 10 sit one pixel
// further left.
struct GemRow {
    std::string_view rowLabel, rowCaption;
    int rowTop;
    std::string_view levelLabel;
    int levelLabelTop;
    int levelFieldTop;
    std::string_view priceLabel;
    int priceLabelLeft, priceLabelTop;
    int priceFieldTop;
    std::string_view unitLabel;
    int unitLabelTop;
};

constexpr std::array<GemRow, 11> GemRows{{
    // clang-format off
    {"标签1",  "宝石1:",    6, "标签21",    7,   11, "标签23", 174,    7,   12, "标签34",   8},
    {"标签2",  "宝石2:",   34, "标签19",   35,   38, "标签24", 174,   35,   38, "标签35",  36},
    {"标签3",  "宝石3:",   62, "标签20",   63,   66, "标签25", 174,   63,   67, "标签36",  64},
    {"标签4",  "宝石4:",   90, "标签22",   91,   94, "标签26", 174,   91,   95, "标签37",  92},
    {"标签5",  "宝石5:",  118, "标签14",  119,  122, "标签27", 174,  119,  123, "标签38", 120},
    {"标签6",  "宝石6:",  146, "标签18",  147,  150, "标签28", 174,  147,  151, "标签39", 148},
    {"标签7",  "宝石7:",  174, "标签15",  175,  178, "标签29", 174,  175,  179, "标签40", 176},
    {"标签8",  "宝石8:",  202, "标签17",  203,  206, "标签30", 173,  203,  207, "标签41", 204},
    {"标签9",  "宝石9:",  230, "标签16",  231,  234, "标签31", 173,  231,  234, "标签42", 232},
    {"标签10", "宝石10:", 258, "标签12",  259,  262, "标签32", 173,  259,  263, "标签43", 260},
    {"标签11", "宝石11:", 287, "标签13",  288,  291, "标签33", 174,  288,  292, "标签44", 288},
    // clang-format on
}};

// What every row shares: the columns' left edges, sizes and fixed captions.
constexpr int RowLabelLeft = 6, RowLabelWidth = 40, LabelHeight = 24;
constexpr int LevelLabelLeft = 47, LevelLabelWidth = 56;
constexpr int LevelFieldLeft = 112, PriceFieldLeft = 264, FieldWidth = 40, FieldHeight = 16;
constexpr int PriceLabelWidth = 80;
constexpr int UnitLabelLeft = 312, UnitLabelWidth = 16;

// The k-th gem row of the table draws the fields of the k-th row of the
// calculation.
constexpr std::array<ControlDef, 6> Expand(const GemRow& row,
                                           const calc::batch_window::Row& fields) {
    using namespace rows;
    return {{
        Text(row.rowLabel, "", RowLabelLeft, row.rowTop, RowLabelWidth, LabelHeight,
             row.rowCaption),
        Text(row.levelLabel, "", LevelLabelLeft, row.levelLabelTop, LevelLabelWidth, LabelHeight,
             "目标等级:"),
        GridField(fields.level, "", LevelFieldLeft, row.levelFieldTop, FieldWidth, FieldHeight,
                  row.rowLabel, row.levelLabel, buttons::CalculateGemBatch),
        Text(row.priceLabel, "", row.priceLabelLeft, row.priceLabelTop, PriceLabelWidth,
             LabelHeight, "一级宝石价格:"),
        GridField(fields.price, "", PriceFieldLeft, row.priceFieldTop, FieldWidth, FieldHeight,
                  row.rowLabel, row.priceLabel, buttons::CalculateGemBatch),
        Text(row.unitLabel, "", UnitLabelLeft, row.unitLabelTop, UnitLabelWidth, LabelHeight, "万"),
    }};
}

// "共需1J宝石" is a little wider than its label in a 6/12-pixel font; like
// "宝石10:" and "宝石11:" it grows to the right (Fit::Grow) to show whole.
// clang-format off
constexpr std::array<ControlDef, 10> TotalsAndButtons{
    rows::Text("标签45", "", 1, 318, 58, 16, "共需1J宝石"),
    rows::Field(calc::batch_window::TotalGems, "", 62, 318, 40, 16, "标签45", buttons::CalculateGemBatch),
    rows::Text("标签46", "", 107, 318, 16, 16, "颗"),
    rows::Text("标签47", "", 125, 318, 56, 16, "共需体力:"),
    rows::Field(calc::batch_window::TotalStamina, "", 179, 319, 48, 16, "标签47", buttons::CalculateGemBatch),
    rows::Text("标签48", "", 234, 318, 32, 16, "成本:"),
    rows::Field(calc::batch_window::TotalCost, "", 264, 319, 48, 16, "标签48", buttons::CalculateGemBatch),
    rows::Text("标签49", "", 317, 315, 16, 24, "万"),
    rows::Press(buttons::CalculateGemBatch, "", 16, 349, 160, 32, "计算", CalculateGemBatch),
    rows::Press(buttons::ClearFields, "", 192, 349, 120, 32, "清空", ClearBatchFields),
};
// clang-format on

// The scratch fields, one group of eleven per scratch column of the
// calculation, the k-th of each group belonging to gem row k. Their places
// lie among the visible rows and matter only as part of the definition: they
// are never shown.
constexpr int ScratchFieldWidth = 32, ScratchFieldHeight = 16;

struct ScratchGroup {
    int left;
    std::array<int, 11> tops;
};

// In the order of calc::batch_window::ScratchColumns.
constexpr std::array<ScratchGroup, 5> ScratchGroups{{
    {128, {8, 40, 64, 96, 120, 152, 176, 208, 232, 264, 288}}, // level less one
    {280, {8, 40, 64, 88, 120, 152, 184, 208, 232, 264, 288}}, // level-1 gems
    {176, {8, 32, 64, 96, 120, 152, 176, 208, 232, 264, 288}}, // row cost
    {216, {8, 40, 64, 96, 120, 152, 176, 208, 232, 264, 288}}, // power of the level
    {48, {8, 40, 64, 96, 128, 152, 176, 208, 240, 264, 288}},  // row stamina
}};
static_assert(ScratchGroups.size() == calc::batch_window::ScratchColumns.size());
constexpr std::size_t ScratchCount = ScratchGroups.size() * Rows.size();

// The two fields that differ from their group: row 10's level less one lies
// further left, row 1's cost is taller.
constexpr std::string_view NarrowLeftField = Rows[9].levelLessOne;
constexpr int NarrowLeftFieldLeft = 120;
constexpr std::string_view TallField = Rows[0].cost;
constexpr int TallFieldHeight = 24;

constexpr std::size_t ControlCount = GemRows.size() * 6 + TotalsAndButtons.size() + ScratchCount;

constexpr std::array<ControlDef, ControlCount> MakeControls() {
    static_assert(GemRows.size() == Rows.size());
    std::array<ControlDef, ControlCount> controls{};
    std::size_t at = 0;
    for (std::size_t row = 0; row < GemRows.size(); ++row)
        for (const ControlDef& control : Expand(GemRows[row], Rows[row]))
            controls[at++] = control;
    for (const ControlDef& control : TotalsAndButtons)
        controls[at++] = control;
    for (std::size_t group = 0; group < ScratchGroups.size(); ++group) {
        for (std::size_t row = 0; row < Rows.size(); ++row) {
            const std::string_view name = Rows[row].*calc::batch_window::ScratchColumns[group];
            controls[at++] = rows::ScratchField(
                name, "", name == NarrowLeftField ? NarrowLeftFieldLeft : ScratchGroups[group].left,
                ScratchGroups[group].tops[row], ScratchFieldWidth,
                name == TallField ? TallFieldHeight : ScratchFieldHeight);
        }
    }
    return controls;
}

constexpr std::array<ControlDef, ControlCount> Controls = MakeControls();
static_assert(Controls.size() == 131);
static_assert(IsSoundTable<Controls>);
static_assert(EveryFieldHasAnEditBox<Controls, calc::batch_window::CalculatedTotals>());
static_assert(EveryRowFieldHasAnEditBox<Controls, Rows, calc::batch_window::RowColumns>());

} // namespace

const WindowDef& BatchWindow() {
    static const WindowDef definition =
        SecondaryWindow("BatchWindow", "综合计算", 338, 422, Controls);
    return definition;
}

} // namespace ui::windows
