// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The fixed character grid of the furniture texts, free of Qt so that a text
// table can be checked without a window. A line is one line pitch high
// (LinePitch.h) and a cell half of it wide; a character takes as many cells
// as it has bytes in the GBK code page, so every Chinese (full-width)
// character takes two and an ASCII character one. Columns then line up
// whatever the font's own widths are.

#include "ui/controls/LinePitch.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui::cellgrid {

// A full-width glyph is as wide as the font is tall and takes two cells.
inline constexpr int CellWidth = LinePitch / 2;

constexpr int CellsOf(char32_t c) {
    return c < 0x80 ? 1 : 2;
}

// Lines are separated by CR LF; a lone LF is taken as a break too.
std::vector<std::string_view> SplitLines(std::string_view text);

// The code points of one UTF-8 line (calc/Utf8.h); a byte that is no
// well-formed UTF-8 counts as one U+FFFD.
std::u32string DecodeUtf8(std::string_view line);

// The cell (counted from 1) in which each character of the line starts.
std::vector<int> StartCells(std::u32string_view line);

// The number of cells the whole line takes.
int CellCount(std::u32string_view line);

} // namespace ui::cellgrid
