// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The numeric services every calculation is built from. None of them throws,
// reports or depends on the locale: a field's text always reads as some
// double, and every double prints as a text that reads back as itself.
namespace calc {

// The number at the start of a text as a player types it or pastes it.
// Whatever shows nothing ahead of it is skipped: ASCII blanks, every Unicode
// space separator (U+3000 and U+00A0 among them) and the invisible format
// characters (zero-width space and joiners, direction marks, the byte-order
// mark and their kin). Full-width digits, point and signs count as their
// ASCII twins. The longest leading decimal number is read and the rest
// ignored ("600点" is 600). "inf", "-inf" and "nan" read as those values. Too
// large a number reads as an infinity of its sign, too small a one as zero,
// and a text without a leading number as 0.
double FieldNumber(std::string_view text);

// The shortest text that reads back as the very same double: fixed notation
// from 1e-4 up to below 1e16, scientific ("1e+16", "1e-05") outside that; a
// whole value shows no point. "nan", "inf", "-inf"; negative zero is "-0".
std::string NumberText(double value);

// The decimal digits of a count, with a minus sign ahead of a negative one.
std::string NumberText(std::int32_t value);

// The value with its fraction dropped (toward zero). Values beyond the 32-bit
// range saturate to its ends, and NaN gives 0.
std::int32_t WholePart(double value);

// The nearest whole number, exact halves away from zero (6.5 gives 7, -6.5
// gives -7). Infinities and NaN pass through.
double RoundToWhole(double value);

// The real power; exact for whole exponents of 2.
double PowerOf(double base, double exponent);

} // namespace calc
