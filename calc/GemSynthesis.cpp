// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// What one gem of a target level takes: 2^(level-1) level-1 gems, their cost
// and a selling price 30% above it, the stamina 10 * (2^level - level - 1),
// and the counts of levels 2 to 4, each the whole part of half the one below.
#include "Calculations.h"
#include "FieldPatterns.h"
#include "MainWindowFields.h"
#include "Numbers.h"

namespace calc {
namespace {

using namespace main_window::gems;

constexpr double One = 1.0;
constexpr double Base = 2.0;
constexpr double Halving = 2.0;
constexpr double SellingFactor = 1.3;
constexpr double StaminaFactor = 10.0;

// One halving step: the whole part of half the count in one field.
void WriteHalf(Fields& window, std::string_view from, std::string_view to) {
    const double count = ReadFieldNumber(window, from);
    WriteFieldNumber(window, to, WholePart(count / Halving));
}

} // namespace

// Every later step reads the fields the earlier ones wrote, so each result is
// worked out from the value as it is shown.
void CalculateGemSynthesis(Fields& mainWindow) {
    {
        const double level = ReadFieldNumber(mainWindow, Level);
        WriteFieldNumber(mainWindow, LevelLessOne, level - One);
    }
    {
        const double exponent = ReadFieldNumber(mainWindow, LevelLessOne);
        WriteFieldNumber(mainWindow, LevelOneGems, PowerOf(Base, exponent));
    }
    {
        const double price = ReadFieldNumber(mainWindow, Price);
        const double gems = ReadFieldNumber(mainWindow, LevelOneGems);
        WriteFieldNumber(mainWindow, CostPrice, price * gems);
    }
    {
        const double cost = ReadFieldNumber(mainWindow, CostPrice);
        const double product = cost * SellingFactor;
        WriteFieldNumber(mainWindow, SellingPrice, RoundToWhole(product));
    }
    {
        const double level = ReadFieldNumber(mainWindow, Level);
        WriteFieldNumber(mainWindow, PowerOfLevel, PowerOf(Base, level));
    }
    {
        const double power = ReadFieldNumber(mainWindow, PowerOfLevel);
        const double level = ReadFieldNumber(mainWindow, Level);
        const double difference = (power - level) - One;
        WriteFieldNumber(mainWindow, Stamina, difference * StaminaFactor);
    }
    WriteHalf(mainWindow, LevelOneGems, LevelTwoGems);
    WriteHalf(mainWindow, LevelTwoGems, LevelThreeGems);
    WriteHalf(mainWindow, LevelThreeGems, LevelFourGems);
}

void ClearMainFields(Fields& mainWindow) {
    for (std::string_view field : main_window::ClearedFields)
        mainWindow.setText(field, "");
}

} // namespace calc
