// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The buttons of the two windows that have them, by what each does, with the
// control name that the window's table gives it. The tables and everything
// that clicks a button take the names from here.

#include <string_view>

namespace ui::windows {

namespace main_window::buttons {
inline constexpr std::string_view CalculateRecoveryTime = "按钮1"; // in 分组框1
inline constexpr std::string_view CalculateGemSynthesis = "按钮2"; // in 分组框2
inline constexpr std::string_view OpenAuthorWindow = "按钮3";      // in 分组框2
inline constexpr std::string_view OpenFurnitureWindow = "按钮4";
inline constexpr std::string_view ExitProgram = "按钮5";
inline constexpr std::string_view OpenBatchWindow = "按钮6";
inline constexpr std::string_view ClearFields = "按钮7";
} // namespace main_window::buttons

namespace batch_window::buttons {
inline constexpr std::string_view CalculateGemBatch = "按钮1";
inline constexpr std::string_view ClearFields = "按钮2";
} // namespace batch_window::buttons

} // namespace ui::windows
