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
#include "tools/TextFile.h"
#include "ui/form/Place.h"
#include "ui/windows/HandlerNames.h"
#include "ui/windows/Windows.h"

#include <cstdio>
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

// The text is built by appending alone: GCC 12 at -O3 warns wrongly about
// strings that a sum of a literal and a string inserts at their front.
std::string Numbers(std::initializer_list<int> numbers) {
    std::string out;
    for (const int number : numbers) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(number);
    }
    return Quoted(out);
}

// One entry of an associative array: [key]=value.
void Entry(std::string& array, std::string_view key, const std::string& value) {
    array += "    [";
    array += Quoted(key);
    array += "]=";
    array += value;
    array += '\n';
}

// name=value, a line of its own.
void Assignment(std::string& into, const std::string& name, const std::string& value) {
    into += name;
    into += '=';
    into += value;
    into += '\n';
}

std::string Array(std::string_view window, std::string_view what, const std::string& entries) {
    std::string array = "declare -gA ";
    array += window;
    array += what;
    array += "=(\n";
    array += entries;
    array += ")\n";
    return array;
}

std::string WindowPlaces(const ui::WindowDef& window) {
    std::string place, centre, runs, captions;
    std::set<std::string_view> named;
    int captioned = 0;
    for (const ui::ControlDef& row : window.controls) {
        const ui::Place at = ui::PlaceInWindow(window.controls, row);
        Entry(place, row.name, Numbers({at.left, at.top, at.width, at.height}));
        Entry(centre, row.name, Numbers({at.centreX(), at.centreY()}));
        const std::string_view handler = ui::windows::HandlerName(row.handler);
        if (!handler.empty() && named.insert(handler).second)
            Entry(runs, handler, Quoted(row.name));
        const bool hasCaption = !row.caption.empty() && row.kind != ui::Kind::PictureBox;
        if (hasCaption && row.fit != ui::Fit::CellGrid)
            Entry(captions, row.name, Quoted(row.caption));
        captioned += row.visible && hasCaption;
    }
    const std::string name(window.name);
    std::string out;
    Assignment(out, name + "_title", Quoted(window.caption));
    out += Array(name, "_place", place);
    out += Array(name, "_centre", centre);
    out += Array(name, "_runs", runs);
    out += Array(name, "_caption", captions);
    Assignment(out, name + "_captions", std::to_string(captioned));
    return out;
}

std::string CalculationFields(const calc::CalculationDef& calculation) {
    std::string inputs = "(";
    for (calc::FieldName input : calculation.inputs) {
        inputs += ' ';
        inputs += Quoted(*input);
    }
    std::string writes = "(";
    for (const calc::FieldWrite& write : calculation.writes) {
        writes += ' ';
        writes += Quoted(*write.field);
    }
    const std::string name(calculation.name);
    std::string out;
    Assignment(out, name + "_inputs", inputs + " )");
    Assignment(out, name + "_writes", writes + " )");
    return out;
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
    return tools::WriteTextFile(argv[1], Document(), "window-places") ? 0 : 1;
}
