// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// A window is a plain table of control rows, laid out as the window is drawn.
// One builder (WindowBuilder) turns any such table into widgets. Nothing in
// here includes Qt: the tables are constant data.

#include "ui/controls/TipKind.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

class Window; // a live window (Window.h)

// A handler is bound in its row: the row holds the function that runs, so a
// binding to something that is no handler does not compile. Every handler
// gets the live window it belongs to; nullptr binds nothing.
using Handler = void (*)(Window&);

enum class Kind {
    EditBox,
    Label,
    Button,
    GroupBox,
    PictureBox,
    TabControl,
    TransparentLabel, // a press area with no text and no drawing, laid over a label
};

// How a label shows a caption that is wider than its rectangle.
enum class Fit {
    Grow,     // widen to the right just enough to show it on one line (most labels never need to)
    Wrap,     // break it onto the further lines that the label's height holds
    Clip,     // cut it at the label's width (the separator line)
    CellGrid, // fixed cells a line pitch high and half as wide; a full-width character takes two
};

enum class Pointer { Arrow, Hand };

// 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb Black = 0x000000;
inline constexpr Rgb Red = 0xFF0000;
inline constexpr Rgb Blue = 0x0000FF;

inline constexpr bool Shown = true;
inline constexpr bool Hidden = false;

// One control. Left and top are measured from the container's top left corner:
// its group box, its tab control (not the page), or the window's client area.
struct ControlDef {
    std::string_view name; // the control name, also the widget's objectName
    Kind kind;
    std::string_view container{}; // "" for the client area, else a group box or tab control
    int left, top, width, height;
    std::string_view caption{}; // label or button text; a tab control's page titles joined by '|'
    bool visible = Shown;
    Rgb colour = Black; // text colour
    Pointer pointer = Pointer::Arrow;
    Handler handler = nullptr; // clicked (button), left press (transparent label,
                               // picture box), page changed (tab control)
    // Edit boxes: the label whose caption a screen reader calls the field by,
    // and in a grid of fields the label of its row, which it says first.
    std::string_view label{};
    std::string_view rowLabel{};
    int page = 0;                     // the page of a tab-control container, from 0
    Fit fit = Fit::Grow;              // labels only
    std::string_view defaultButton{}; // edit boxes: the button that Enter runs
    Tip tip = Tip::WholeText;         // edit boxes
};

// Settings shared by a whole window.
struct WindowSettings {
    bool minimizeBox = true; // a window is never resizable: its layout is fixed in pixels
    int left = 50;
    int top = 50;
};

struct WindowDef {
    std::string_view name; // "MainWindow"
    std::string_view caption;
    int width, height;     // the outer size, frame and title included
    std::string_view icon; // a Qt resource path, "" for none of its own
    WindowSettings settings;
    Handler createdHandler = nullptr; // runs once the window is shown
    std::span<const ControlDef> controls;
};

} // namespace ui
