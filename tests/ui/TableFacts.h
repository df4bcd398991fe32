// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// What the UI tests take from the window tables and the calculations'
// declarations instead of copies of their own: where a row lies, which rows
// are which, and what a calculation writes when it runs in memory on the
// texts a window holds.

#include "calc/CalculationDef.h"
#include "tests/support/MemoryFields.h"
#include "ui/form/Place.h"
#include "ui/form/Window.h"
#include "ui/platform/Text.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace uitest {

// The row's rectangle in its window's client area, as its table places it.
inline QRect TableRect(const ui::WindowDef& window, const ui::ControlDef& row) {
    const ui::Place place = ui::PlaceInWindow(window.controls, row);
    return {place.left, place.top, place.width, place.height};
}

// A built control's rectangle in its window's client area.
inline QRect RectInWindow(const QWidget& window, const QWidget& control) {
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// The rows of a table of one kind, in table order.
inline std::vector<const ui::ControlDef*> RowsOf(const ui::WindowDef& window, ui::Kind kind) {
    std::vector<const ui::ControlDef*> rows;
    for (const ui::ControlDef& row : window.controls)
        if (row.kind == kind)
            rows.push_back(&row);
    return rows;
}

// The calculation's inputs and the fields it writes, with the texts the
// window holds now: run on this, the calculation gives what it must give on
// the window.
inline support::MemoryFields InMemory(const ui::Window& window,
                                      const calc::CalculationDef& calculation) {
    support::MemoryFields memory;
    for (calc::FieldName input : calculation.inputs)
        memory.type(*input, window.text(*input));
    for (const calc::FieldWrite& write : calculation.writes)
        memory.type(*write.field, window.text(*write.field));
    return memory;
}

// Whether every field the calculation declares it writes holds on the
// window what the calculation wrote in memory; the failure names each one
// that does not.
inline testing::AssertionResult HoldsWhatItWrote(const ui::Window& window,
                                                 const calc::CalculationDef& calculation,
                                                 const support::MemoryFields& memory) {
    testing::AssertionResult result = testing::AssertionSuccess();
    for (const calc::FieldWrite& write : calculation.writes) {
        const std::string shown = window.text(*write.field);
        const std::string wrote = memory.peek(*write.field);
        if (shown == wrote)
            continue;
        if (result)
            result = testing::AssertionFailure() << calculation.name << ": ";
        else
            result << "; ";
        result << *write.field << " is " << testing::PrintToString(shown) << ", in memory "
               << testing::PrintToString(wrote);
    }
    return result;
}

} // namespace uitest

namespace ui {
// A window in a test's name or failure by its name, not its address.
inline void PrintTo(const WindowDef* definition, std::ostream* out) {
    *out << definition->name;
}
} // namespace ui
