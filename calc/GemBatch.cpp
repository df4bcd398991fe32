// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Up to eleven gems at once: per row the level-1 gems (the whole part of
// 2^(level-1)), their cost and the stamina 10 * (2^level - level - 1), and the
// three totals over all rows. Every row value travels between the steps as
// text in the row's hidden fields, and each total adds up what they hold.
#include "BatchWindowFields.h"
#include "Calculations.h"
#include "FieldPatterns.h"
#include "Numbers.h"

#include <array>

namespace calc {
namespace {

using batch_window::Column;
using batch_window::Row;
using batch_window::Rows;

constexpr double One = 1.0;
constexpr double Base = 2.0;
constexpr double StaminaFactor = 10.0;

// Adds one column in row order, row 1 first, and writes the sum once.
void WriteColumnSum(Fields& window, Column column, std::string_view total) {
    double sum = ReadFieldNumber(window, Rows.front().*column);
    for (std::size_t i = 1; i < Rows.size(); ++i)
        sum += ReadFieldNumber(window, Rows[i].*column);
    WriteFieldNumber(window, total, sum);
}

} // namespace

// Eight steps; a per-row step finishes all eleven rows before the next step
// begins, which fixes the order in which the fields are written.
void CalculateGemBatch(Fields& batchWindow) {
    for (const Row& row : Rows) {
        const double level = ReadFieldNumber(batchWindow, row.level);
        WriteFieldNumber(batchWindow, row.levelLessOne, level - One);
    }
    for (const Row& row : Rows) {
        const double exponent = ReadFieldNumber(batchWindow, row.levelLessOne);
        WriteFieldNumber(batchWindow, row.levelOneGems, WholePart(PowerOf(Base, exponent)));
    }
    WriteColumnSum(batchWindow, &Row::levelOneGems, batch_window::TotalGems);

    for (const Row& row : Rows) {
        const double price = ReadFieldNumber(batchWindow, row.price);
        const double gems = ReadFieldNumber(batchWindow, row.levelOneGems);
        WriteFieldNumber(batchWindow, row.cost, price * gems);
    }
    WriteColumnSum(batchWindow, &Row::cost, batch_window::TotalCost);

    for (const Row& row : Rows) {
        const double level = ReadFieldNumber(batchWindow, row.level);
        WriteFieldNumber(batchWindow, row.powerOfLevel, PowerOf(Base, level));
    }
    for (const Row& row : Rows) {
        const double power = ReadFieldNumber(batchWindow, row.powerOfLevel);
        const double level = ReadFieldNumber(batchWindow, row.level);
        const double difference = (power - level) - One;
        WriteFieldNumber(batchWindow, row.stamina, difference * StaminaFactor);
    }
    WriteColumnSum(batchWindow, &Row::stamina, batch_window::TotalStamina);
}

// Inputs, totals and scratch fields alike, in numeric order.
void ClearBatchFields(Fields& batchWindow) {
    for (std::string_view field : batch_window::AllFields)
        batchWindow.setText(field, "");
}

} // namespace calc
