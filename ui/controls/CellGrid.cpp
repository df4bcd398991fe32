// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/controls/CellGrid.h"

#include "calc/Utf8.h"

#include <string>

namespace ui::cellgrid {

// The views point into the caller's buffer, which must outlive them. Empty text gives one empty
// line, as does whatever follows a final break.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        std::size_t end = lf;
        // Without end > start, a break at offset 0 would read before the text.
        if (end > start && text[end - 1] == '\r')
            --end;
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
}

std::u32string DecodeUtf8(std::string_view line) {
    std::u32string out;
    out.reserve(line.size());
    while (!line.empty()) {
        const calc::CodePoint c = calc::DecodeUtf8(line);
        out.push_back(c.value);
        // The loop ends only if each length is at least 1, even for a malformed byte.
        line.remove_prefix(c.length);
    }
    return out;
}

std::vector<int> StartCells(std::u32string_view line) {
    std::vector<int> cells;
    cells.reserve(line.size());
    int next = 1;
    for (const char32_t c : line) {
        // Stored before advancing: 'a', U+4E2D, 'b' start in cells 1, 2 and 4.
        cells.push_back(next);
        next += CellsOf(c);
    }
    return cells;
}

// One less than the cell where StartCells would place a further character.
int CellCount(std::u32string_view line) {
    int cells = 0;
    for (const char32_t c : line)
        cells += CellsOf(c);
    return cells;
}

} // namespace ui::cellgrid
