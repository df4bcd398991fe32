// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;

namespace ui {

// Places the text line of an edit box so that digits stand in the middle of
// the room inside its frame. Qt centres the font's whole line box, and in a
// CJK face that box is taller than a 16-pixel box with far more room above
// the digits than below, so the digits would sit low. Called once per edit
// box with the height its row gives it.
void CentreTextLine(QLineEdit& edit, int boxHeight);

} // namespace ui
