// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// What a skin may say. A skin changes colours, frames, corners and the
// spacing around them; it never sets a control's property or text (a style
// sheet's qproperty-… would write "HACKED" into every edit box), a picture,
// a font or a size. No Qt here: the check reads the sheet as plain text.

#include <string>
#include <string_view>

namespace ui {

inline constexpr std::string_view SkinMarker = "/* tollimar-skin 1 */";

// Whether the sheet starts with the marker and is made of plain rules
// (selectors, then declarations in braces) whose every property is one of
// the look's. Anything the check does not understand (escapes, quotes, at-
// rules, nested or unbalanced braces, declarations outside a rule, an
// unfinished comment) makes it no skin.
bool IsSkinSheet(std::string_view sheet);

// The embedded skin is written with the look's own measures in it, by name in
// double braces: {{group-box-frame-line}} (GroupBoxFrame.h), since a skin
// that draws the group boxes must draw their frames where the tables expect
// them. The sheet with each such name replaced by its number of pixels;
// anything else stays as it is.
std::string WithLookMeasures(std::string_view sheetTemplate);

} // namespace ui
