// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "calc/Calculations.h"
#include "calc/Fields.h"
#include "ui/form/Window.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace ui::windows {

// The handler that runs a calculation on the window of the control it is
// bound to, which the calculation sees as its calc::Fields.
template <void (*Calculate)(calc::Fields&)> void Calculation(Window& window) {
    Calculate(window);
}

// The declaration of the calculation that a handler of the tables runs
// (calc/Calculations.h), or nullptr for a handler that runs none: whatever
// needs to know what a button computes, reads and writes takes it from here.
inline const calc::CalculationDef* CalculationOf(Handler handler) {
    const auto find = [handler]<std::size_t... At>(std::index_sequence<At...>) {
        const calc::CalculationDef* found = nullptr;
        const auto runs = [&](Handler bound, const calc::CalculationDef& calculation) {
            if (handler == bound)
                found = &calculation;
            return found != nullptr;
        };
        (runs(&Calculation<calc::AllCalculations[At].run>, calc::AllCalculations[At]) || ...);
        return found;
    };
    return find(std::make_index_sequence<calc::AllCalculations.size()>());
}

// A row of a window's table that runs a calculation, with its declaration.
struct Calculator {
    const ControlDef& row;
    const calc::CalculationDef& calculation;
};

// The window's calculators in the order of its table.
inline std::vector<Calculator> Calculators(const WindowDef& window) {
    std::vector<Calculator> found;
    for (const ControlDef& row : window.controls)
        if (const calc::CalculationDef* calculation = CalculationOf(row.handler))
            found.push_back({row, *calculation});
    return found;
}

} // namespace ui::windows
