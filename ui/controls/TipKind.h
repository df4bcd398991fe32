// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The kinds of tooltip that FieldTip gives an edit box, in a header of their
// own without Qt, so that the window tables can name them.
namespace ui {

// What an edit box shows while the pointer rests on it.
enum class Tip {
    WholeText,     // its whole text, when the box is too narrow to show all of it
    RecoveryHours, // and for hours of recovery the same time in hours, minutes and seconds
                   // and the clock time at which the points are full
};

} // namespace ui
