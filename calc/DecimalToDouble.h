// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace calc {

// The double nearest to an unsigned decimal number, ties to even: digits with
// an optional point and fraction (at least one digit in all) and an optional
// exponent with at least one digit, in ASCII, and nothing else. Nothing when
// the value lies beyond a double's range: too large for the largest finite
// double, or so small that it rounds to zero although a digit is not zero.
// This is what std::from_chars gives for such a text.
std::optional<double> DecimalToDouble(std::string_view decimal);

// The two ways of getting there; DecimalToDouble is one of them. The tests
// hold them against each other where both exist.
std::optional<double> DecimalToDoubleByStrtod(std::string_view decimal);
#if !defined(__wasi__)
std::optional<double> DecimalToDoubleByFromChars(std::string_view decimal);
#endif

} // namespace calc
