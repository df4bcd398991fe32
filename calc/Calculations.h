// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "BatchWindowFields.h"
#include "CalculationDef.h"
#include "Fields.h"
#include "MainWindowFields.h"

#include <array>

// The calculations behind the calculator buttons (the window tables bind them
// through ui/windows/Calculation.h). Each runs its fixed sequence of steps on
// the fields of one window and keeps nothing between clicks.
namespace calc {

void CalculateRecoveryTime(Fields& mainWindow);
void CalculateGemSynthesis(Fields& mainWindow);
void ClearMainFields(Fields& mainWindow);
void CalculateGemBatch(Fields& batchWindow);
void ClearBatchFields(Fields& batchWindow);

// Every calculation with what it reads from the player and writes, as the
// fields headers declare it; tests/calc/DeclarationTest.cpp holds each
// calculation to its declaration.
inline constexpr auto AllCalculations = std::to_array<CalculationDef>({
    {"CalculateRecoveryTime", "MainWindow", CalculateRecoveryTime, main_window::recovery::Inputs,
     main_window::recovery::Writes},
    {"CalculateGemSynthesis", "MainWindow", CalculateGemSynthesis, main_window::gems::Inputs,
     main_window::gems::Writes},
    {"ClearMainFields", "MainWindow", ClearMainFields, {}, main_window::ClearWrites},
    {"CalculateGemBatch", "BatchWindow", CalculateGemBatch, batch_window::Inputs,
     batch_window::Writes},
    {"ClearBatchFields", "BatchWindow", ClearBatchFields, {}, batch_window::ClearWrites},
});

} // namespace calc
