// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Whether a text that a calculation wrote is in the form its declaration
// gives the write (calc/CalculationDef.h): a number's own text, a whole
// 32-bit count's, or the empty text. The calculation tests and the fuzz
// target hold every write to it.

#include "calc/CalculationDef.h"
#include "calc/Numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace support {

inline bool IsInForm(const std::string& text, calc::Form form) {
    switch (form) {
    case calc::Form::Empty:
        return text.empty();
    case calc::Form::Number:
        return calc::NumberText(calc::FieldNumber(text)) == text;
    case calc::Form::Count: {
        const double value = calc::FieldNumber(text);
        return value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max() && value == std::trunc(value) &&
               calc::NumberText(static_cast<std::int32_t>(value)) == text;
    }
    }
    return false;
}

} // namespace support
