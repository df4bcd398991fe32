// Up to eleven gems at once: per row the level-1 gems (the whole part of
// 2^(level-1)), their cost and the stamina 10 * (2^level - level - 1), and the
// three totals over all rows. Every row value travels between the steps as
// text in the row's hidden fields, and each total adds up what they hold.
#include "Calculations.h"
#include "FieldPatterns.h"
#include "Numbers.h"

#include <array>
#include <string>

namespace calc {
namespace {

constexpr int kRows = 11;
constexpr int kBatchFields = 80;

// BatchWindow names its edit boxes 编辑框1 to 编辑框80.
std::string BatchField(int number) {
    return "编辑框" + std::to_string(number);
}

// The seven fields of one row; row i's end in i, 11+i, 25+i, 36+i, 47+i,
// 58+i and 69+i.
struct Row {
    std::string level;        // input
    std::string price;        // input
    std::string levelLessOne; // hidden scratch, the rest likewise
    std::string levelOneGems;
    std::string cost;
    std::string powerOfLevel;
    std::string stamina;
};

std::array<Row, kRows> BatchRows() {
    std::array<Row, kRows> rows;
    for (int i = 1; i <= kRows; ++i) {
        rows[static_cast<std::size_t>(i - 1)] = Row{
            BatchField(i),      BatchField(11 + i), BatchField(25 + i), BatchField(36 + i),
            BatchField(47 + i), BatchField(58 + i), BatchField(69 + i),
        };
    }
    return rows;
}

constexpr std::string_view kTotalGems = "编辑框23";
constexpr std::string_view kTotalStamina = "编辑框24";
constexpr std::string_view kTotalCost = "编辑框25";

constexpr double kOne = 1.0;
constexpr double kBase = 2.0;
constexpr double kStaminaFactor = 10.0;

// Adds one column in row order, row 1 first, and writes the sum once.
void WriteColumnSum(Fields& window, const std::array<Row, kRows>& rows, std::string Row::*column,
                    std::string_view total) {
    double sum = ReadFieldNumber(window, rows.front().*column);
    for (std::size_t i = 1; i < rows.size(); ++i)
        sum += ReadFieldNumber(window, rows[i].*column);
    WriteFieldNumber(window, total, sum);
}

} // namespace

// Eight steps; a per-row step finishes all eleven rows before the next step
// begins, which fixes the order in which the fields are written.
void CalculateGemBatch(Fields& batchWindow) {
    const std::array<Row, kRows> rows = BatchRows();

    for (const Row& row : rows) {
        const double level = ReadFieldNumber(batchWindow, row.level);
        WriteFieldNumber(batchWindow, row.levelLessOne, level - kOne);
    }
    for (const Row& row : rows) {
        const double exponent = ReadFieldNumber(batchWindow, row.levelLessOne);
        WriteFieldNumber(batchWindow, row.levelOneGems, WholePart(PowerOf(kBase, exponent)));
    }
    WriteColumnSum(batchWindow, rows, &Row::levelOneGems, kTotalGems);

    for (const Row& row : rows) {
        const double price = ReadFieldNumber(batchWindow, row.price);
        const double gems = ReadFieldNumber(batchWindow, row.levelOneGems);
        WriteFieldNumber(batchWindow, row.cost, price * gems);
    }
    WriteColumnSum(batchWindow, rows, &Row::cost, kTotalCost);

    for (const Row& row : rows) {
        const double level = ReadFieldNumber(batchWindow, row.level);
        WriteFieldNumber(batchWindow, row.powerOfLevel, PowerOf(kBase, level));
    }
    for (const Row& row : rows) {
        const double power = ReadFieldNumber(batchWindow, row.powerOfLevel);
        const double level = ReadFieldNumber(batchWindow, row.level);
        const double difference = (power - level) - kOne;
        WriteFieldNumber(batchWindow, row.stamina, difference * kStaminaFactor);
    }
    WriteColumnSum(batchWindow, rows, &Row::stamina, kTotalStamina);
}

// Inputs, totals and scratch fields alike, in numeric order.
void ClearBatchFields(Fields& batchWindow) {
    for (int number = 1; number <= kBatchFields; ++number)
        batchWindow.setText(BatchField(number), "");
}

} // namespace calc
