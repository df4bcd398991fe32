// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// MainWindow's edit boxes by the part each plays in its calculator, with the
// control name that the window's table gives it, and what each calculation
// reads from the player and writes (CalculationDef.h). The calculations, the
// window table and everything that fills or reads the window take the names
// from here; the arithmetic must not see Qt, so the names live beside it
// rather than beside the table.

#include "CalculationDef.h"

#include <array>
#include <string_view>

namespace calc::main_window {

// The recovery-time calculator in 分组框1.
namespace recovery {
inline constexpr std::string_view Limit = "编辑框1";
inline constexpr std::string_view Current = "编辑框2";
inline constexpr std::string_view Hours = "编辑框3";
inline constexpr std::string_view MissingPoints = "编辑框10"; // hidden scratch
inline constexpr std::string_view PointsPerStep = "编辑框11"; // hidden scratch

// CalculateRecoveryTime.
inline constexpr auto Inputs = std::to_array<FieldName>({&Limit, &Current});
inline constexpr auto Writes = std::to_array<FieldWrite>({
    {&MissingPoints, Form::Number},
    {&PointsPerStep, Form::Count},
    {&Hours, Form::Number},
});
} // namespace recovery

// The gem-synthesis calculator in 分组框2 and below it.
namespace gems {
inline constexpr std::string_view Level = "编辑框4";
inline constexpr std::string_view Price = "编辑框5";
inline constexpr std::string_view Stamina = "编辑框6";
inline constexpr std::string_view LevelOneGems = "编辑框7";
inline constexpr std::string_view CostPrice = "编辑框8";
inline constexpr std::string_view SellingPrice = "编辑框9";
inline constexpr std::string_view LevelLessOne = "编辑框12"; // hidden scratch
inline constexpr std::string_view PowerOfLevel = "编辑框13"; // hidden scratch
inline constexpr std::string_view LevelTwoGems = "编辑框14";
inline constexpr std::string_view LevelThreeGems = "编辑框15";
inline constexpr std::string_view LevelFourGems = "编辑框16";

// CalculateGemSynthesis.
inline constexpr auto Inputs = std::to_array<FieldName>({&Level, &Price});
inline constexpr auto Writes = std::to_array<FieldWrite>({
    {&LevelLessOne, Form::Number},
    {&LevelOneGems, Form::Number},
    {&CostPrice, Form::Number},
    {&SellingPrice, Form::Number},
    {&PowerOfLevel, Form::Number},
    {&Stamina, Form::Number},
    {&LevelTwoGems, Form::Count},
    {&LevelThreeGems, Form::Count},
    {&LevelFourGems, Form::Count},
});
} // namespace gems

// The visible fields of both calculators, in the order ClearMainFields
// empties them. The hidden scratch fields are left alone: every calculation
// writes them before it reads them.
inline constexpr std::array ClearedFields{
    gems::Level,         gems::Price,        gems::Stamina,      gems::LevelOneGems,
    gems::CostPrice,     gems::SellingPrice, gems::LevelTwoGems, gems::LevelThreeGems,
    gems::LevelFourGems, recovery::Limit,    recovery::Current,  recovery::Hours,
};

inline constexpr auto ClearWrites = EmptyEach<ClearedFields>();

// Every field the calculators name, hidden scratch fields included: the
// window's table must have an edit box for each (ui/form/FieldCheck.h).
inline constexpr auto CalculatedFields =
    FieldsNamedBy<recovery::Inputs, recovery::Writes, gems::Inputs, gems::Writes>();

} // namespace calc::main_window
