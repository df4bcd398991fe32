// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#include "DecimalToDouble.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#if !defined(__wasi__)
#include <charconv>
#include <system_error>
#endif

namespace calc {

// The desktop reads with std::from_chars, which knows no locale. The WASI
// libc++ (Debian's, up to version 16) has no from_chars for double, so the
// WebAssembly build reads with wasi-libc's strtod instead: musl's, which
// rounds correctly (to nearest, ties to even) for any number of digits and
// always reads '.' as the point. The text reaching it is only the validated
// decimal, so none of strtod's further forms (hexadecimal, "inf", "nan",
// leading blanks, a sign) can. The desktop keeps from_chars: a C library
// strtod follows the locale's decimal point, which Qt sets from the
// environment at start-up.
std::optional<double> DecimalToDouble(std::string_view decimal) {
#if defined(__wasi__)
    return DecimalToDoubleByStrtod(decimal);
#else
    return DecimalToDoubleByFromChars(decimal);
#endif
}

std::optional<double> DecimalToDoubleByStrtod(std::string_view decimal) {
    const std::string terminated(decimal); // strtod reads up to a NUL
    const double value = std::strtod(terminated.c_str(), nullptr);
    // strtod also reports ERANGE for an inexact subnormal, which from_chars
    // gives without complaint; so the range is judged by the value alone: an
    // infinity from finite digits, or a zero from digits that are not all zero.
    if (std::isinf(value))
        return std::nullopt;
    if (value == 0.0 && decimal.substr(0, decimal.find_first_of("eE")).find_first_of("123456789") !=
                            std::string_view::npos)
        return std::nullopt;
    return value;
}

#if !defined(__wasi__)
std::optional<double> DecimalToDoubleByFromChars(std::string_view decimal) {
    double value = 0.0;
    const auto result = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return std::nullopt;
    return value;
}
#endif

} // namespace calc
