// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Fields.h"

#include <cstdint>
#include <string_view>

// The two patterns every calculation step is made of: read one field as a
// number, write one number into one field. Neither touches any other field.
namespace calc {

// The field's whole text, untrimmed, read by FieldNumber.
double ReadFieldNumber(const Fields& window, std::string_view control);

// Replaces the field's text with the number's text. A count that WholePart
// produced goes through the integer overload; every other value is a double.
void WriteFieldNumber(Fields& window, std::string_view control, double value);
void WriteFieldNumber(Fields& window, std::string_view control, std::int32_t count);

} // namespace calc
