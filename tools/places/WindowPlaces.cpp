// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// Writes what the scripts that drive the program with real input need of
// the window tables, as bash to source: where each control of each window
// lies in the window's client area, which control runs each handler, what
// each calculation reads from the player and writes. The scripts press and
// read where the tables say, with no pixel of their own.
//
//   window-places <out.sh>
//
// The native build writes places.sh at the top of its tree; the Windows
// stage runs the cross-built tool under Wine.

#include "calc/Calculations.h"
#include "ui/form/Place.h"
#include "ui/windows/HandlerNames.h"
#include "ui/windows/Windows.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

namespace {

// A word for bash, in double quotes: a control name or a number.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '$' || c == '`')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Numbers(std::initializer_list<int> numbers) {
    std::string out;
    for (const int number : numbers)
        out += (out.empty() ? "" : " ") + std::to_string(number);
    return Quoted(out);
}

std::string WindowPlaces(const ui::WindowDef& window) {
    const std::string name(window.name);
    std::string place = "declare -gA " + name + "_place=(\n";
    std::string centre = "declare -gA " + name + "_centre=(\n";
    std::string runs = "declare -gA " + name + "_runs=(\n";
    std::string captions = "declare -gA " + name + "_caption=(\n";
    std::set<std::string_view> named;
    int captioned = 0;
    for (const ui::ControlDef& row : window.controls) {
        const ui::Place at = ui::PlaceInWindow(window.controls, row);
        const std::string key = "    [" + Quoted(row.name) + "]=";
        place += key + Numbers({at.left, at.top, at.width, at.height}) + "\n";
        centre += key + Numbers({at.centreX(), at.centreY()}) + "\n";
        const std::string_view handler = ui::windows::HandlerName(row.handler);
        if (!handler.empty() && named.insert(handler).second)
            runs += "    [" + Quoted(handler) + "]=" + Quoted(row.name) + "\n";
        const bool hasCaption = !row.caption.empty() && row.kind != ui::Kind::PictureBox;
        if (hasCaption && row.fit != ui::Fit::CellGrid)
            captions += key + Quoted(row.caption) + "\n";
        captioned += row.visible && hasCaption;
    }
    return name + "_title=" + Quoted(window.caption) + "\n" + place + ")\n" + centre + ")\n" +
           runs + ")\n" + captions + ")\n" + name + "_captions=" + std::to_string(captioned) + "\n";
}

std::string CalculationFields(const calc::CalculationDef& calculation) {
    const std::string name(calculation.name);
    std::string inputs = name + "_inputs=(";
    for (calc::FieldName input : calculation.inputs)
        inputs += " " + Quoted(*input);
    std::string writes = name + "_writes=(";
    for (const calc::FieldWrite& write : calculation.writes)
        writes += " " + Quoted(*write.field);
    return inputs + " )\n" + writes + " )\n";
}

std::string Document() {
    std::string out =
        "# Written by the build from the window tables (tools/places/WindowPlaces.cpp); not\n"
        "# by hand. For each window W:\n"
        "#   W_title, its title,\n"
        "#   W_place[control]=\"left top width height\" in W's client area,\n"
        "#   W_centre[control]=\"x y\", the middle of it,\n"
        "#   W_runs[handler]=control, the first control that runs the handler,\n"
        "#   W_caption[control], the caption of each control that has one,\n"
        "#   W_captions, how many of its shown controls have a caption;\n"
        "# for each calculation C, C_inputs: what the player types in, and C_writes:\n"
        "# every field it writes, in step order.\n";
    for (const ui::WindowDef* window : ui::windows::All())
        out += WindowPlaces(*window);
    for (const calc::CalculationDef& calculation : calc::AllCalculations)
        out += CalculationFields(calculation);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-places <out.sh>\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << Document();
    out.close();
    if (!out) {
        std::fprintf(stderr, "window-places: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
