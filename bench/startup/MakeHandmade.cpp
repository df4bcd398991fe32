// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// Writes the hand-made main window of the start-up benchmark from the main
// window's table: bench::MakeMainWindowByHand, one plain Qt call a row
// (Handmade.h), so that the floor always has the real window's controls,
// places, captions and colours and pays for neither the table nor the
// builder when it runs.
//
//   make-handmade <out.cpp>

#include "tools/TextFile.h"
#include "ui/windows/Windows.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

using ui::ControlDef;
using ui::Kind;

// A C++ string literal of UTF-8 text, for QStringLiteral: quotes,
// backslashes and control characters escaped (as three octal digits, which
// no following digit can lengthen), everything else as it is.
std::string Literal(std::string_view text) {
    // A quote or backslash gains a backslash and a control byte becomes octal, so a tab followed
    // by 7 gives \0117: the escape ends after three digits and the 7 stays text.
    std::string out = "QStringLiteral(\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a Chinese character are negative and would pass the
        // test for control characters below; as unsigned they are 0x80 or more and are copied
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // The longest escape, \037, takes five bytes with its terminator.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(byte));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\")";
}

// The order is that of the x, y, w, h parameters which Group, Label, Field and Button share.
std::string Box(const ControlDef& row) {
    return std::to_string(row.left) + ", " + std::to_string(row.top) + ", " +
           std::to_string(row.width) + ", " + std::to_string(row.height);
}

// Pads to six digits, so 0xff becomes 0x0000ff. Black comes out as 0x000000, for which Label
// leaves the palette alone.
std::string Colour(ui::Rgb colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(colour));
    return text;
}

// Builds the whole text in one pass in table order, so a group box must stand before the rows that
// lie in it. A row it cannot express ends the program here, before main has written any output.
std::string Source(const ui::WindowDef& window) {
    std::string out = "// Written by the build from the main window's table "
                      "(bench/startup/MakeHandmade.cpp); not by hand.\n"
                      "#include \"Handmade.h\"\n\n"
                      "namespace bench {\n\n"
                      "void MakeMainWindowByHand(QWidget& window) {\n";
    out += "    window.setWindowTitle(" + Literal(window.caption) + ");\n";
    out += "    window.setFixedSize(" + std::to_string(window.width) + ", " +
           std::to_string(window.height) + ");\n";
    out += "    window.move(" + std::to_string(window.settings.left) + ", " +
           std::to_string(window.settings.top) + ");\n";
    // Maps a group box's name to the variable that holds it in the written code. The keys are
    // views, so the table must outlive the map.
    std::map<std::string_view, std::string> containers;
    for (const ControlDef& row : window.controls) {
        const auto container = containers.find(row.container);
        // A found parent is never empty, being either "&window" or a containerN variable, so the
        // empty string can stand for a container not yet seen.
        const std::string parent = row.container.empty()           ? "&window"
                                   : container != containers.end() ? container->second
                                                                   : std::string();
        if (parent.empty()) {
            std::fprintf(stderr, "make-handmade: %.*s lies in a container not made before it\n",
                         static_cast<int>(row.name.size()), row.name.data());
            std::exit(1);
        }
        std::string call;
        std::string settings; // of a label, as calls on `made`
        switch (row.kind) {
        case Kind::GroupBox: {
            // The first group box becomes container1, the next container2. This relies on distinct
            // names: emplace ignores a repeated one, and the number would not advance.
            const std::string name = "container" + std::to_string(containers.size() + 1);
            containers.emplace(row.name, name);
            call = "QWidget* const ";
            call += name;
            call += " = Group(";
            call += parent;
            call += ", ";
            call += Box(row);
            call += ", ";
            call += Literal(row.caption);
            call += ")";
            break;
        }
        case Kind::Label:
        case Kind::TransparentLabel:
            // A transparent label is made without text, whatever caption its row has.
            call = "Label(" + parent + ", " + Box(row) + ", " +
                   (row.kind == Kind::Label ? Literal(row.caption) : "QString()") + ", " +
                   Colour(row.colour) + ")";
            // Each setting starts with a space, which separates it from the one before and
            // completes the indent written ahead of the first.
            if (row.fit == ui::Fit::Wrap)
                settings += " made->setWordWrap(true);";
            if (row.pointer == ui::Pointer::Hand)
                settings += " made->setCursor(Qt::PointingHandCursor);";
            break;
        case Kind::EditBox:
            call =
                "Field(" + parent + ", " + Box(row) + ", " + (row.visible ? "true" : "false") + ")";
            break;
        case Kind::Button:
            call = "Button(" + parent + ", " + Box(row) + ", " + Literal(row.caption) + ")";
            break;
        case Kind::PictureBox:
        case Kind::TabControl:
            std::fprintf(stderr, "make-handmade: the hand-made window has no %.*s's kind\n",
                         static_cast<int>(row.name.size()), row.name.data());
            std::exit(1);
        }
        const std::string name(row.name);
        // Group boxes have no settings and so take this branch, which keeps their variables at
        // function scope for later rows to use as parents. The braces of the other branch let
        // every such label reuse the name `made`.
        if (settings.empty()) {
            out += "    ";
            out += call;
            out += "; // ";
            out += name;
            out += "\n";
        } else {
            out += "    { // ";
            out += name;
            out += "\n        QLabel* const made = ";
            out += call;
            out += ";\n       ";
            out += settings;
            out += "\n    }\n";
        }
    }
    return out + "}\n\n} // namespace bench\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-handmade <out.cpp>\n");
        return 2;
    }
    // Exit status 1 means a failed write or, from within Source, an unusable row; 2 is kept for
    // wrong usage.
    return tools::WriteTextFile(argv[1], Source(ui::windows::MainWindow()), "make-handmade") ? 0
                                                                                             : 1;
}
