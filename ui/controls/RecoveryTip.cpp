// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/RecoveryTip.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ui::recoverytip {

std::optional<Wait> ReadWait(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    double hours = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, hours);
    if (error != std::errc() || stop != end || !std::isfinite(hours) || hours < 0)
        return std::nullopt;
    // 2^53 seconds: below it every whole second is a double of its own.
    constexpr double mostSeconds = 9007199254740992.0;
    const double seconds = std::floor(hours * 3600.0 + 0.5);
    if (!(seconds < mostSeconds))
        return std::nullopt;
    const auto total = static_cast<std::int64_t>(seconds);
    return Wait{total, total / 3600, static_cast<int>(total / 60 % 60),
                static_cast<int>(total % 60)};
}

std::string FullAtText(const FullAt& at) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", at.hour % 100, at.minute % 100);
    if (at.daysFromToday == 0)
        return clock;
    if (at.daysFromToday == 1)
        return std::string("明天 ") + clock;
    std::string date;
    if (!at.sameYear)
        date = std::to_string(at.year) + "年";
    date += std::to_string(at.month) + "月" + std::to_string(at.day) + "日 ";
    return date + clock;
}

std::string TipText(std::string_view hoursText, const Wait& wait, const FullAt& at) {
    std::string tip(hoursText);
    tip += " 小时 = " + std::to_string(wait.hours) + " 小时 " + std::to_string(wait.minutes) +
           " 分 " + std::to_string(wait.seconds) + " 秒，约 " + FullAtText(at) + " 回满";
    return tip;
}

} // namespace ui::recoverytip
