// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "calc/Fields.h"
#include "ui/form/Window.h"

namespace ui::windows {

// The handler that runs a calculation on the window of the control it is
// bound to, which the calculation sees as its calc::Fields.
template <void (*Calculate)(calc::Fields&)> void Calculation(Window& window) {
    Calculate(window);
}

} // namespace ui::windows
