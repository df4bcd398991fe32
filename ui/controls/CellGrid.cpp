#include "ui/controls/CellGrid.h"

#include <string>

namespace ui::cellgrid {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        std::size_t end = lf;
        if (end > start && text[end - 1] == '\r')
            --end;
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
}

std::u32string decodeUtf8(std::string_view line) {
    std::u32string out;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < line.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::vector<int> startCells(std::u32string_view line) {
    std::vector<int> cells;
    cells.reserve(line.size());
    int next = 1;
    for (const char32_t c : line) {
        cells.push_back(next);
        next += cellsOf(c);
    }
    return cells;
}

int cellCount(std::u32string_view line) {
    int cells = 0;
    for (const char32_t c : line)
        cells += cellsOf(c);
    return cells;
}

} // namespace ui::cellgrid
