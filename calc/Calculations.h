// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Fields.h"

// The calculations behind the calculator buttons (the window tables bind them
// through ui/windows/Calculation.h). Each runs its fixed sequence of steps on
// the fields of one window and keeps nothing between clicks.
namespace calc {

void CalculateRecoveryTime(Fields& mainWindow);
void CalculateGemSynthesis(Fields& mainWindow);
void ClearMainFields(Fields& mainWindow);
void CalculateGemBatch(Fields& batchWindow);
void ClearBatchFields(Fields& batchWindow);

} // namespace calc
