// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/form/WindowDefinition.h"

#include <string_view>

namespace ui::windows {

// The name of a handler that the tables bind, as the page, the scripts and
// the tests call it: a calculation by its declaration's name
// (calc/Calculations.h), a window action by its function's. A handler that
// does nothing the page or a script would ask for (a press on the picture, a
// change of page) has none: "".
std::string_view HandlerName(Handler handler);

} // namespace ui::windows
