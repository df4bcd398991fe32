// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Where a row of a table lies in its window's client area, from the table
// alone: its own left and top moved by those of each container around it (a
// tab control's page is measured from the tab control). The builder orders
// Tab by it; the tests and the scripts take the places they press from it.

#include "ui/form/TableCheck.h"

#include <span>

namespace ui {

struct Place {
    int left, top, width, height;

    constexpr int centreX() const { return left + width / 2; }
    constexpr int centreY() const { return top + height / 2; }
};

constexpr Place PlaceInWindow(std::span<const ControlDef> controls, const ControlDef& row) {
    Place place{row.left, row.top, row.width, row.height};
    const auto containerOf = [&](const ControlDef& inside) {
        return inside.container.empty() ? nullptr : FindRow(controls, inside.container);
    };
    // A table without faults has no loop of containers; the count of steps
    // keeps a faulty one from going round for ever.
    const ControlDef* container = containerOf(row);
    for (std::size_t step = 0; container && step < controls.size(); ++step) {
        place.left += container->left;
        place.top += container->top;
        container = containerOf(*container);
    }
    return place;
}

} // namespace ui
