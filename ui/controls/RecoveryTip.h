// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The words of the recovery-hours tooltip, free of Qt. The wait itself, the
// field's text read as hours and split into hours, minutes and seconds, is
// calc::ReadRecoveryWait's (the page tells it the same way); where the clock
// stands and what day it is come from the caller.

#include "calc/RecoveryWait.h"

#include <string>
#include <string_view>

namespace ui::recoverytip {

// When the points are full, as the player's clock and calendar show it.
struct FullAt {
    int daysFromToday; // 0 today, 1 tomorrow, and so on
    bool sameYear;
    int year, month, day, hour, minute;
};

// "14:37", "明天 14:37", "12月22日 14:37" or "2027年1月3日 14:37".
std::string FullAtText(const FullAt& at);

// "5.208333333333333 小时 = 5 小时 12 分 30 秒，约 14:37 回满".
std::string TipText(std::string_view hoursText, const calc::RecoveryWait& wait, const FullAt& at);

} // namespace ui::recoverytip
