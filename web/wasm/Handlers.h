// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Fields.h"

#include <span>
#include <string_view>

namespace web {

// A calculation that the page can run, by the name of its function in
// calc/Calculations.h, which is the handler's name in the window tables.
struct Handler {
    std::string_view name;
    void (*run)(calc::Fields&);
};

std::span<const Handler> Handlers();

// The handler of that name, or nullptr.
const Handler* FindHandler(std::string_view name);

} // namespace web
