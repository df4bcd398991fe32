// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#include "ScriptFields.h"

#include <string>
#include <string_view>

namespace web {

// Keeps the current texts in a map and the calculation's writes in a separate list, which put
// leaves alone.
void ScriptFields::put(std::string_view control, std::string_view text) {
    texts_.insert_or_assign(std::string(control), std::string(text));
}

std::string ScriptFields::text(std::string_view control) const {
    const auto it = texts_.find(control);
    // An unknown control reads as empty text.
    return it == texts_.end() ? std::string() : it->second;
}

void ScriptFields::setText(std::string_view control, std::string_view text) {
    put(control, text);
    // Repeated writes to one control each stay listed.
    writes_.emplace_back(std::string(control), std::string(text));
}

} // namespace web
