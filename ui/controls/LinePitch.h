// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The pitch every window table is measured in. The program's text is set in a
// font of this pixel size, and a line of text is as tall as the font, so lines
// stand this far apart: the look sets the font to it, the grid and wrapping
// labels break their lines on it, and a group box's frame line runs half a
// line below the box's top. Free of Qt, so that Qt-free checks can use it.

namespace ui {

inline constexpr int LinePitch = 12;

} // namespace ui
