// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "calc/Calculations.h"
#include "calc/MainWindowFields.h"
#include "ui/Identity.h"
#include "ui/Portal.h"
#include "ui/form/FieldCheck.h"
#include "ui/form/TableCheck.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Calculation.h"
#include "ui/windows/Rows.h"
#include "ui/windows/WindowActions.h"
#include "ui/windows/Windows.h"

namespace ui::windows {
namespace {

using namespace rows;
using namespace calc::main_window;
namespace buttons = main_window::buttons;

// The calculations take the window as the fields they read and write.
constexpr Handler CalculateRecoveryTime = Calculation<calc::CalculateRecoveryTime>;
// The button must be bound to this very instantiation of Calculation. CalculationOf recognises a
// handler by comparing it with Calculation<run> for each entry of calc::AllCalculations, so a
// hand-written wrapper doing the same work would match nothing: HandlerName would return "" for it
// and Calculators would leave its row out.
constexpr Handler CalculateGemSynthesis = Calculation<calc::CalculateGemSynthesis>;
// Bound to 按钮7. Button names hold within one window only: 按钮2 is the gem calculation here but the
// clearing button in the batch window, so take the constant from this window's buttons namespace.
constexpr Handler ClearMainFields = Calculation<calc::ClearMainFields>;

// The separator between the gem inputs and results: 77 hyphens, cut at the
// label's width.
constexpr std::string_view Separator =
    "-----------------------------------------------------------------------------";
// The row for 标签8 has to ask for Fit::Clip, because Text defaults to Fit::Grow. At 6 pixels a
// hyphen the 77 take 462 pixels, while the label is 376 wide and shows 62 of them whole; grown to
// full length it would run past 分组框2, which is 388 wide.
static_assert(Separator.size() == 77);

// clang-format off
constexpr ControlDef Controls[] = {
    // 分组框1: recovery time. The four hidden scratch fields hang over its lower edge.
    Group("分组框1", "", 4, 2, 388, 48, "体活恢复时间计算"),
    Text("标签1", "分组框1", 4, 15, 56, 24, "体活上限:"),
    Field(recovery::Limit, "分组框1", 60, 19, 40, 16, "标签1", buttons::CalculateRecoveryTime),
    Text("标签2", "分组框1", 108, 19, 56, 16, "体活现值:"),
    Field(recovery::Current, "分组框1", 164, 19, 40, 16, "标签2", buttons::CalculateRecoveryTime),
    Text("标签3", "分组框1", 214, 19, 56, 16, "还需时间:", Red),
    HoursField(recovery::Hours, "分组框1", 268, 19, 32, 16, "标签3"),
    Text("标签4", "分组框1", 300, 19, 24, 16, "小时"),
    Press(buttons::CalculateRecoveryTime, "分组框1", 332, 9, 48, 32, "计算", CalculateRecoveryTime),
    ScratchField(recovery::MissingPoints, "分组框1", 220, 38, 32, 16),
    ScratchField(recovery::PointsPerStep, "分组框1", 268, 38, 32, 16),
    ScratchField(gems::LevelLessOne, "分组框1", 76, 38, 24, 16),
    ScratchField(gems::PowerOfLevel, "分组框1", 124, 38, 32, 16),

    // 分组框2: gem synthesis.
    Group("分组框2", "", 4, 52, 388, 132, "宝石合成"),
    Text("标签5", "分组框2", 10, 17, 56, 16, "目标等级:"),
    Field(gems::Level, "分组框2", 67, 16, 24, 16, "标签5", buttons::CalculateGemSynthesis),
    Text("标签6", "分组框2", 100, 13, 80, 24, "一级宝石价格:"),
    Field(gems::Price, "分组框2", 180, 17, 32, 16, "标签6", buttons::CalculateGemSynthesis),
    Text("标签7", "分组框2", 217, 17, 24, 16, "万"),
    Press(buttons::CalculateGemSynthesis, "分组框2", 244, 12, 136, 24, "计算", CalculateGemSynthesis),
    Text("标签8", "分组框2", 4, 39, 376, 8, Separator, Black, Fit::Clip),
    Text("标签9", "分组框2", 11, 50, 56, 16, "共需体力:", Red),
    Field(gems::Stamina, "分组框2", 67, 50, 32, 16, "标签9"),
    Text("标签12", "分组框2", 111, 46, 56, 24, "成本价钱:"),
    Field(gems::CostPrice, "分组框2", 167, 50, 32, 16, "标签12"),
    Text("标签13", "分组框2", 205, 50, 16, 16, "万"),
    Text("标签14", "分组框2", 227, 46, 80, 24, "推荐最低售价:", Red),
    Field(gems::SellingPrice, "分组框2", 306, 50, 40, 16, "标签14"),
    Text("标签10", "分组框2", 11, 73, 80, 24, "共需一级宝石:"),
    Field(gems::LevelOneGems, "分组框2", 89, 77, 32, 16, "标签10"),
    Text("标签11", "分组框2", 126, 74, 24, 24, "颗"),
    Press(buttons::OpenAuthorWindow, "分组框2", 309, 76, 72, 26, "作者资料", OpenAuthorWindow),
    Text("标签16", "分组框2", 309, 106, 70, 24, identity::Credit, Red, Fit::Wrap),

    // The rest of the gem results, in the client area over the lower part of 分组框2.
    Text("标签15", "", 355, 103, 16, 16, "万"),
    Text("标签17", "", 154, 126, 80, 24, "共需二级宝石:"),
    Field(gems::LevelTwoGems, "", 234, 130, 32, 16, "标签17"),
    Text("标签18", "", 271, 127, 24, 24, "颗"),
    Text("标签19", "", 15, 153, 80, 25, "共需三级宝石:"),
    Field(gems::LevelThreeGems, "", 95, 157, 32, 16, "标签19"),
    Text("标签20", "", 132, 153, 24, 24, "颗"),
    Text("标签21", "", 154, 153, 80, 24, "共需四级宝石:"),
    Field(gems::LevelFourGems, "", 234, 157, 32, 16, "标签21"),
    Text("标签22", "", 271, 154, 24, 24, "颗"),

    // The window's buttons.
    Press(buttons::OpenFurnitureWindow, "", 7, 187, 64, 32, "家具配方", OpenFurnitureWindow),
    Press(buttons::OpenBatchWindow, "", 91, 187, 121, 34, "综合计算", OpenBatchWindow),
    Press(buttons::ClearFields, "", 226, 188, 80, 32, "清空", ClearMainFields),
    Press(buttons::ExitProgram, "", 319, 188, 72, 32, "退出", ExitProgram),

    // The link row: each label has a press area laid over it.
    Text("标签23", "", 16, 224, 144, 16, portal::MakerLine, Red),
    LinkArea("透明标签1", "", 8, 226, 144, 14, OpenPortalAddress),
    Text("标签24", "", 168, 224, 192, 16, portal::AddressWithSlogan, Blue),
    LinkArea("透明标签2", "", 160, 225, 200, 16, OpenPortalAddress),
};
// clang-format on
static_assert(IsSoundTable<Controls>);
// Rows and calculations share the name constants of calc/MainWindowFields.h, so a listed field
// without an edit box stops the build here instead of failing at a button press. Take care when
// removing rows by group: 分组框1 also holds gems::LevelLessOne and gems::PowerOfLevel.
static_assert(EveryFieldHasAnEditBox<Controls, CalculatedFields>());

} // namespace

// Rows inside a group count from the group's corner, the others from the client area. The selling
// price at 306, 50 in 分组框2 (itself at 4, 52) therefore lies at 310, 102 and ends at 350, just left
// of its unit 标签15 at 355, 103. Moving 分组框2 means moving those loose rows by the same amount.
const WindowDef& MainWindow() {
    // Built on the first call and kept from then on. The designated initialisers must stay in the
    // order in which WindowDef declares its members. ApplyEmbeddedSkin is set on the window
    // itself, not on a row, so a walk over the controls does not meet it.
    static const WindowDef definition{
        .name = "MainWindow",
        .caption = identity::MainWindowCaption,
        .width = 399,
        .height = 273,
        .icon = ":/resources/tollimar-48.png",
        .settings = {},
        .createdHandler = ApplyEmbeddedSkin,
        .controls = Controls,
    };
    // Every call returns the same object, so the reference stays good after the call.
    return definition;
}

} // namespace ui::windows
