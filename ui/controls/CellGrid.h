#pragma once

// The fixed character grid of the furniture texts, free of Qt so that a text
// table can be checked without a window. A line is 12 pixels high and a cell
// 6 pixels wide; a character takes as many cells as it has bytes in the GBK
// code page, so every Chinese (full-width) character takes two and an ASCII
// character one. Columns then line up whatever the font's own widths are.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui::cellgrid {

inline constexpr int LineHeight = 12;
inline constexpr int CellWidth = 6;

constexpr int cellsOf(char32_t c) {
    return c < 0x80 ? 1 : 2;
}

// Lines are separated by CR LF; a lone LF is taken as a break too.
std::vector<std::string_view> splitLines(std::string_view text);

// The code points of one UTF-8 line. The texts are ours and valid UTF-8.
std::u32string decodeUtf8(std::string_view line);

// The cell (counted from 1) in which each character of the line starts.
std::vector<int> startCells(std::u32string_view line);

// The number of cells the whole line takes.
int cellCount(std::u32string_view line);

} // namespace ui::cellgrid
