// Hours until stamina and vitality climb from their current value back to
// their upper limit. The points come back in steps of five minutes, each step
// bringing the whole part of (limit / 100 + 2) points.
#include "Calculations.h"
#include "FieldPatterns.h"
#include "Numbers.h"

namespace calc {
namespace {

// MainWindow's fields of this calculator.
constexpr std::string_view kLimit = "编辑框1";
constexpr std::string_view kCurrent = "编辑框2";
constexpr std::string_view kHours = "编辑框3";
constexpr std::string_view kMissingPoints = "编辑框10"; // hidden scratch
constexpr std::string_view kPointsPerStep = "编辑框11"; // hidden scratch

constexpr double kLimitDivisor = 100.0;
constexpr double kPointsAdded = 2.0;
constexpr double kMinutesPerStep = 5.0;
constexpr double kMinutesPerHour = 60.0;

} // namespace

// Each step hands its result to the next through a hidden field, so the last
// step works with the values exactly as they were printed.
void CalculateRecoveryTime(Fields& mainWindow) {
    {
        const double limit = ReadFieldNumber(mainWindow, kLimit);
        const double current = ReadFieldNumber(mainWindow, kCurrent);
        WriteFieldNumber(mainWindow, kMissingPoints, limit - current);
    }
    {
        const double limit = ReadFieldNumber(mainWindow, kLimit);
        const double quotient = limit / kLimitDivisor;
        const double sum = quotient + kPointsAdded;
        WriteFieldNumber(mainWindow, kPointsPerStep, WholePart(sum));
    }
    {
        const double missing = ReadFieldNumber(mainWindow, kMissingPoints);
        const double pointsPerStep = ReadFieldNumber(mainWindow, kPointsPerStep);
        const double steps = missing / pointsPerStep;
        const double minutes = steps * kMinutesPerStep;
        const double hours = minutes / kMinutesPerHour;
        WriteFieldNumber(mainWindow, kHours, hours);
    }
}

} // namespace calc
