// What one gem of a target level takes: 2^(level-1) level-1 gems, their cost
// and a selling price 30% above it, the stamina 10 * (2^level - level - 1),
// and the counts of levels 2 to 4, each the whole part of half the one below.
#include "Calculations.h"
#include "FieldPatterns.h"
#include "Numbers.h"

#include <array>

namespace calc {
namespace {

// MainWindow's fields of this calculator.
constexpr std::string_view kLevel = "编辑框4";
constexpr std::string_view kPrice = "编辑框5";
constexpr std::string_view kStamina = "编辑框6";
constexpr std::string_view kLevelOneGems = "编辑框7";
constexpr std::string_view kCostPrice = "编辑框8";
constexpr std::string_view kSellingPrice = "编辑框9";
constexpr std::string_view kLevelLessOne = "编辑框12"; // hidden scratch
constexpr std::string_view kPowerOfLevel = "编辑框13"; // hidden scratch
constexpr std::string_view kLevelTwoGems = "编辑框14";
constexpr std::string_view kLevelThreeGems = "编辑框15";
constexpr std::string_view kLevelFourGems = "编辑框16";

constexpr double kOne = 1.0;
constexpr double kBase = 2.0;
constexpr double kHalving = 2.0;
constexpr double kSellingFactor = 1.3;
constexpr double kStaminaFactor = 10.0;

// The visible fields of both calculators, in the order they are emptied; the
// hidden scratch fields 编辑框10 to 编辑框13 are left alone because every
// calculation writes them before it reads them.
constexpr std::array<std::string_view, 12> kClearedFields = {
    "编辑框4",  "编辑框5",  "编辑框6",  "编辑框7", "编辑框8", "编辑框9",
    "编辑框14", "编辑框15", "编辑框16", "编辑框1", "编辑框2", "编辑框3",
};

// One halving step: the whole part of half the count in one field.
void WriteHalf(Fields& window, std::string_view from, std::string_view to) {
    const double count = ReadFieldNumber(window, from);
    WriteFieldNumber(window, to, WholePart(count / kHalving));
}

} // namespace

// Every later step reads the fields the earlier ones wrote, so each result is
// worked out from the value as it is shown.
void CalculateGemSynthesis(Fields& mainWindow) {
    {
        const double level = ReadFieldNumber(mainWindow, kLevel);
        WriteFieldNumber(mainWindow, kLevelLessOne, level - kOne);
    }
    {
        const double exponent = ReadFieldNumber(mainWindow, kLevelLessOne);
        WriteFieldNumber(mainWindow, kLevelOneGems, PowerOf(kBase, exponent));
    }
    {
        const double price = ReadFieldNumber(mainWindow, kPrice);
        const double gems = ReadFieldNumber(mainWindow, kLevelOneGems);
        WriteFieldNumber(mainWindow, kCostPrice, price * gems);
    }
    {
        const double cost = ReadFieldNumber(mainWindow, kCostPrice);
        const double product = cost * kSellingFactor;
        WriteFieldNumber(mainWindow, kSellingPrice, RoundToWhole(product));
    }
    {
        const double level = ReadFieldNumber(mainWindow, kLevel);
        WriteFieldNumber(mainWindow, kPowerOfLevel, PowerOf(kBase, level));
    }
    {
        const double power = ReadFieldNumber(mainWindow, kPowerOfLevel);
        const double level = ReadFieldNumber(mainWindow, kLevel);
        const double difference = (power - level) - kOne;
        WriteFieldNumber(mainWindow, kStamina, difference * kStaminaFactor);
    }
    WriteHalf(mainWindow, kLevelOneGems, kLevelTwoGems);
    WriteHalf(mainWindow, kLevelTwoGems, kLevelThreeGems);
    WriteHalf(mainWindow, kLevelThreeGems, kLevelFourGems);
}

void ClearMainFields(Fields& mainWindow) {
    for (std::string_view field : kClearedFields)
        mainWindow.setText(field, "");
}

} // namespace calc
