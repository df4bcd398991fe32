// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Texts cross here between the calculations and the tables (UTF-8) and Qt
// (UTF-16).

#include <QString>
#include <string_view>

namespace ui {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace ui
