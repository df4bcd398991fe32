// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Where a group box draws its frame's top line: half a line below the box's
// top, so that the caption, the box's first line of text, sits across it. The
// window tables place the controls inside a box by it. The look's style draws
// the frame there (Look.cpp), and so does the embedded skin, whose style-sheet
// style draws the box instead (SkinSheet.h). Free of Qt.

#include "ui/controls/LinePitch.h"

namespace ui::look::groupbox {

inline constexpr int FrameLine = LinePitch / 2;

} // namespace ui::look::groupbox
