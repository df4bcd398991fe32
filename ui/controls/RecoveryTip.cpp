// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/RecoveryTip.h"

#include <cstdio>

namespace ui::recoverytip {

// Puts the recovery tip together as UTF-8: TipText sets the hours as typed beside their split form
// and ends with FullAtText's clock time, which gains a day or date when it is not today.
std::string FullAtText(const FullAt& at) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", at.hour % 100, at.minute % 100);
    if (at.daysFromToday == 0)
        return clock;
    // Tested before the year, so on 31 December the next day is still "明天", with no year.
    if (at.daysFromToday == 1)
        return std::string("明天 ") + clock;
    std::string date;
    if (!at.sameYear)
        date = std::to_string(at.year) + "年";
    date += std::to_string(at.month) + "月" + std::to_string(at.day) + "日 ";
    return date + clock;
}

std::string TipText(std::string_view hoursText, const calc::RecoveryWait& wait, const FullAt& at) {
    std::string tip(hoursText);
    tip += " 小时 = " + std::to_string(wait.hours) + " 小时 " + std::to_string(wait.minutes) +
           " 分 " + std::to_string(wait.seconds) + " 秒，约 " + FullAtText(at) + " 回满";
    return tip;
}

} // namespace ui::recoverytip
