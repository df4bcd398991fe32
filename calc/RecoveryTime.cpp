// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Hours until stamina and vitality climb from their current value back to
// their upper limit. The points come back in steps of five minutes, each step
// bringing the whole part of (limit / 100 + 2) points.
#include "Calculations.h"
#include "FieldPatterns.h"
#include "MainWindowFields.h"
#include "Numbers.h"

namespace calc {
namespace {

using namespace main_window::recovery;

constexpr double LimitDivisor = 100.0;
constexpr double PointsAdded = 2.0;
constexpr double MinutesPerStep = 5.0;
constexpr double MinutesPerHour = 60.0;

} // namespace

// Each step hands its result to the next through a hidden field, so the last
// step works with the values exactly as they were printed.
void CalculateRecoveryTime(Fields& mainWindow) {
    {
        const double limit = ReadFieldNumber(mainWindow, Limit);
        const double current = ReadFieldNumber(mainWindow, Current);
        WriteFieldNumber(mainWindow, MissingPoints, limit - current);
    }
    {
        const double limit = ReadFieldNumber(mainWindow, Limit);
        const double quotient = limit / LimitDivisor;
        const double sum = quotient + PointsAdded;
        WriteFieldNumber(mainWindow, PointsPerStep, WholePart(sum));
    }
    {
        const double missing = ReadFieldNumber(mainWindow, MissingPoints);
        const double pointsPerStep = ReadFieldNumber(mainWindow, PointsPerStep);
        const double steps = missing / pointsPerStep;
        const double minutes = steps * MinutesPerStep;
        const double hours = minutes / MinutesPerHour;
        WriteFieldNumber(mainWindow, Hours, hours);
    }
}

} // namespace calc
