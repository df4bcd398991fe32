// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#include "RecoveryWait.h"

#include "DecimalToDouble.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

namespace {

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at - from;
}

// Whether the text is an unsigned decimal in the form std::from_chars reads
// whole: digits with an optional point (one digit at least), then an
// optional exponent with an optional sign and one digit at least. Its other
// forms, "inf" and "nan", are no finite number of hours anyway.
bool IsWholeDecimal(std::string_view text) {
    std::size_t at = CountDigits(text, 0);
    std::size_t digits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = CountDigits(text, at + 1);
        digits += fraction;
        at += 1 + fraction;
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponent = CountDigits(text, at);
        if (exponent == 0)
            return false;
        at += exponent;
    }
    return at == text.size();
}

} // namespace

std::optional<RecoveryWait> ReadRecoveryWait(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view magnitude = negative ? text.substr(1) : text;
    if (!IsWholeDecimal(magnitude))
        return std::nullopt;
    // Nothing for a number beyond a double's range, as std::from_chars says.
    const std::optional<double> read = DecimalToDouble(magnitude);
    if (!read)
        return std::nullopt;
    const double hours = negative ? -*read : *read;
    if (!std::isfinite(hours) || hours < 0)
        return std::nullopt;
    // 2^53 seconds: below it every whole second is a double of its own.
    constexpr double mostSeconds = 9007199254740992.0;
    const double seconds = std::floor(hours * 3600.0 + 0.5);
    if (!(seconds < mostSeconds))
        return std::nullopt;
    const auto total = static_cast<std::int64_t>(seconds);
    return RecoveryWait{total, total / 3600, static_cast<int>(total / 60 % 60),
                        static_cast<int>(total % 60)};
}

} // namespace calc
