// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// BatchWindow's edit boxes by the part each plays in the batch calculation,
// with the control name that the window's table gives it, and what each
// calculation reads from the player and writes (CalculationDef.h). The
// calculation, the window table and everything that fills or reads the
// window take the names from here; the arithmetic must not see Qt, so the
// names live beside it rather than beside the table.

#include "CalculationDef.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace calc::batch_window {

// The seven fields of one gem row: two inputs and five hidden scratch fields
// in which the calculation's steps pass the row's values on as text.
struct Row {
    std::string_view level;
    std::string_view price;
    std::string_view levelLessOne; // hidden scratch, the rest likewise
    std::string_view levelOneGems;
    std::string_view cost;
    std::string_view powerOfLevel;
    std::string_view stamina;
};

// Row k (from 1) holds 编辑框k and 编辑框(11+k) and the scratch fields that end
// in 25+k, 36+k, 47+k, 58+k and 69+k.
// clang-format off
inline constexpr std::array<Row, 11> Rows{{
    {"编辑框1",  "编辑框12", "编辑框26", "编辑框37", "编辑框48", "编辑框59", "编辑框70"},
    {"编辑框2",  "编辑框13", "编辑框27", "编辑框38", "编辑框49", "编辑框60", "编辑框71"},
    {"编辑框3",  "编辑框14", "编辑框28", "编辑框39", "编辑框50", "编辑框61", "编辑框72"},
    {"编辑框4",  "编辑框15", "编辑框29", "编辑框40", "编辑框51", "编辑框62", "编辑框73"},
    {"编辑框5",  "编辑框16", "编辑框30", "编辑框41", "编辑框52", "编辑框63", "编辑框74"},
    {"编辑框6",  "编辑框17", "编辑框31", "编辑框42", "编辑框53", "编辑框64", "编辑框75"},
    {"编辑框7",  "编辑框18", "编辑框32", "编辑框43", "编辑框54", "编辑框65", "编辑框76"},
    {"编辑框8",  "编辑框19", "编辑框33", "编辑框44", "编辑框55", "编辑框66", "编辑框77"},
    {"编辑框9",  "编辑框20", "编辑框34", "编辑框45", "编辑框56", "编辑框67", "编辑框78"},
    {"编辑框10", "编辑框21", "编辑框35", "编辑框46", "编辑框57", "编辑框68", "编辑框79"},
    {"编辑框11", "编辑框22", "编辑框36", "编辑框47", "编辑框58", "编辑框69", "编辑框80"},
}};
// clang-format on

// The three totals over all rows.
inline constexpr std::string_view TotalGems = "编辑框23";
inline constexpr std::string_view TotalStamina = "编辑框24";
inline constexpr std::string_view TotalCost = "编辑框25";

// One column of the table, the same member of every row.
using Column = std::string_view Row::*;

// The scratch columns in the order of their numbers (编辑框26 to 编辑框80).
inline constexpr std::array<Column, 5> ScratchColumns{
    &Row::levelLessOne, &Row::levelOneGems, &Row::cost, &Row::powerOfLevel, &Row::stamina};

// The fields the calculation names, for the check that the window's table
// has an edit box for each (ui/form/FieldCheck.h): every member of every row,
// and the totals.
inline constexpr std::array<Column, 7> RowColumns{
    &Row::level, &Row::price,        &Row::levelLessOne, &Row::levelOneGems,
    &Row::cost,  &Row::powerOfLevel, &Row::stamina};
inline constexpr std::array<const std::string_view*, 3> CalculatedTotals{&TotalGems, &TotalStamina,
                                                                         &TotalCost};

// Every field of the window in numeric order, 编辑框1 to 编辑框80: the
// levels, the prices, the totals, then the scratch fields column by column.
inline constexpr std::size_t FieldCount = 80;
inline constexpr std::array<std::string_view, FieldCount> AllFields = [] {
    std::array<std::string_view, FieldCount> all{};
    std::size_t at = 0;
    for (const Row& row : Rows)
        all[at++] = row.level;
    for (const Row& row : Rows)
        all[at++] = row.price;
    for (std::string_view total : {TotalGems, TotalStamina, TotalCost})
        all[at++] = total;
    for (Column column : ScratchColumns)
        for (const Row& row : Rows)
            all[at++] = row.*column;
    return all;
}();

// CalculateGemBatch: what the player types, row by row, and its writes in
// step order. Each per-row step writes its column for all eleven rows before
// the next step begins; a total follows the column it adds up.
inline constexpr auto Inputs = [] {
    std::array<FieldName, 2 * Rows.size()> inputs{};
    std::size_t at = 0;
    for (const Row& row : Rows) {
        inputs[at++] = &row.level;
        inputs[at++] = &row.price;
    }
    return inputs;
}();

inline constexpr auto Writes = [] {
    std::array<FieldWrite, ScratchColumns.size() * Rows.size() + CalculatedTotals.size()> writes{};
    std::size_t at = 0;
    const auto column = [&](Column member, Form form) {
        for (const Row& row : Rows)
            writes[at++] = {&(row.*member), form};
    };
    column(&Row::levelLessOne, Form::Number);
    column(&Row::levelOneGems, Form::Count);
    writes[at++] = {&TotalGems, Form::Number};
    column(&Row::cost, Form::Number);
    writes[at++] = {&TotalCost, Form::Number};
    column(&Row::powerOfLevel, Form::Number);
    column(&Row::stamina, Form::Number);
    writes[at++] = {&TotalStamina, Form::Number};
    return writes;
}();

// ClearBatchFields: every field, in numeric order.
inline constexpr auto ClearWrites = EmptyEach<AllFields>();

} // namespace calc::batch_window
