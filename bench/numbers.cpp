// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The program's number texts beside the standard library's shortest-digit
// printing and locale-free reading, their floor.
#include "calc/Numbers.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Values of the kinds the calculators produce: whole counts, short decimals,
// long fractions, huge powers of two.
const std::vector<double>& SampleValues() {
    // Built on the first call and shared afterwards, so each benchmark here works through the same
    // twelve values in the same order and their times can be compared.
    static const std::vector<double> values = {
        0.0,
        1.0,
        8.0,
        1200.0,
        1073741824.0,
        5.208333333333333,
        0.016666666666666666,
        25.6,
        -1.0416666666666667,
        1996.8000000000002,
        21474836160.0,
        1.2676506002282294e30,
    };
    return values;
}

// With no format given, to_chars picks the shortest text that reads back as the same double.
// Making the std::string is timed too, because NumberText also hands back a string.
void ToCharsFloor(benchmark::State& state) {
    // The shortest text of a double needs at most 24 characters, as in -2.2250738585072014e-308,
    // so 64 cannot run out and the error code is not looked at.
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        for (double v : SampleValues()) {
            auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
            std::string text(buffer.data(), result.ptr);
            benchmark::DoNotOptimize(text);
        }
    }
    // Counted in numbers, not passes: 1000 iterations over twelve values report 12000 items. The
    // iteration count is read after the loop, when it is final.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(SampleValues().size()));
}
BENCHMARK(ToCharsFloor);

void FromCharsFloor(benchmark::State& state) {
    std::vector<std::string> texts;
    std::array<char, 64> buffer{};
    // The texts are printed before the timed loop, so only the reading is measured.
    for (double v : SampleValues()) {
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
        texts.emplace_back(buffer.data(), result.ptr);
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = 0;
            auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            // Both the parse result and the value are marked as used; otherwise the optimiser
            // could drop the work being timed.
            benchmark::DoNotOptimize(result);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(FromCharsFloor);

void NumberTextOfDouble(benchmark::State& state) {
    for (auto _ : state) {
        for (double v : SampleValues()) {
            std::string text = calc::NumberText(v);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(SampleValues().size()));
}
BENCHMARK(NumberTextOfDouble);

void FieldNumberOfNumberText(benchmark::State& state) {
    std::vector<std::string> texts;
    // The input is what NumberText prints, not what to_chars prints, so this reader and its floor
    // may be given different spellings of the same value.
    for (double v : SampleValues())
        texts.push_back(calc::NumberText(v));
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = calc::FieldNumber(text);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(FieldNumberOfNumberText);

} // namespace

BENCHMARK_MAIN();
