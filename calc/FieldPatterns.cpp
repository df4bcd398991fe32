// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "FieldPatterns.h"

#include "Numbers.h"

namespace calc {

double ReadFieldNumber(const Fields& window, std::string_view control) {
    // What an empty or malformed text counts as is left to FieldNumber.
    return FieldNumber(window.text(control));
}

void WriteFieldNumber(Fields& window, std::string_view control, double value) {
    window.setText(control, NumberText(value));
}

// An int32_t matches this overload exactly; without it the count would convert to double and take
// NumberText's other form.
void WriteFieldNumber(Fields& window, std::string_view control, std::int32_t count) {
    window.setText(control, NumberText(count));
}

} // namespace calc
