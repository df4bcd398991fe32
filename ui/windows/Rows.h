// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/form/WindowDefinition.h"

// Row makers for the window tables, one per kind of control. Each takes the
// columns that its kind uses, in the order the tables list them: name,
// container, left, top, width, height, then what the kind adds. A container of
// "" is the window's client area.
namespace ui::windows::rows {

constexpr ControlDef Placed(std::string_view name, Kind kind, std::string_view container, int left,
                            int top, int width, int height) {
    return {.name = name,
            .kind = kind,
            .container = container,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

constexpr ControlDef Group(std::string_view name, std::string_view container, int left, int top,
                           int width, int height, std::string_view caption) {
    ControlDef row = Placed(name, Kind::GroupBox, container, left, top, width, height);
    row.caption = caption;
    return row;
}

constexpr ControlDef Text(std::string_view name, std::string_view container, int left, int top,
                          int width, int height, std::string_view caption, Rgb colour = Black,
                          Fit fit = Fit::Grow) {
    ControlDef row = Placed(name, Kind::Label, container, left, top, width, height);
    row.caption = caption;
    row.colour = colour;
    row.fit = fit;
    return row;
}

// A text on a fixed cell grid, on one page of a tab control.
constexpr ControlDef GridText(std::string_view name, std::string_view tabControl, int page,
                              int left, int top, int width, int height, std::string_view caption) {
    ControlDef row =
        Text(name, tabControl, left, top, width, height, caption, Black, Fit::CellGrid);
    row.page = page;
    return row;
}

// A visible edit box: a screen reader names it after the caption of its
// label (the label's name), and Enter in it runs the default button, if any.
constexpr ControlDef Field(std::string_view name, std::string_view container, int left, int top,
                           int width, int height, std::string_view label,
                           std::string_view defaultButton = {}) {
    ControlDef row = Placed(name, Kind::EditBox, container, left, top, width, height);
    row.label = label;
    row.defaultButton = defaultButton;
    return row;
}

// A field in a grid of rows and columns, named after its row's caption and
// then its column's.
constexpr ControlDef GridField(std::string_view name, std::string_view container, int left, int top,
                               int width, int height, std::string_view rowLabel,
                               std::string_view columnLabel, std::string_view defaultButton) {
    ControlDef row = Field(name, container, left, top, width, height, columnLabel, defaultButton);
    row.rowLabel = rowLabel;
    return row;
}

// A result field holding hours until the points are full: resting the
// pointer on it tells the same time in hours, minutes and seconds and when.
constexpr ControlDef HoursField(std::string_view name, std::string_view container, int left,
                                int top, int width, int height, std::string_view label) {
    ControlDef row = Field(name, container, left, top, width, height, label);
    row.tip = Tip::RecoveryHours;
    return row;
}

// A hidden edit box in which one step leaves its result for a later step.
constexpr ControlDef ScratchField(std::string_view name, std::string_view container, int left,
                                  int top, int width, int height) {
    ControlDef row = Placed(name, Kind::EditBox, container, left, top, width, height);
    row.visible = Hidden;
    return row;
}

constexpr ControlDef Press(std::string_view name, std::string_view container, int left, int top,
                           int width, int height, std::string_view caption, Handler handler) {
    ControlDef row = Placed(name, Kind::Button, container, left, top, width, height);
    row.caption = caption;
    row.handler = handler;
    return row;
}

// A press area with the hand pointer, laid over a label.
constexpr ControlDef LinkArea(std::string_view name, std::string_view container, int left, int top,
                              int width, int height, Handler handler) {
    ControlDef row = Placed(name, Kind::TransparentLabel, container, left, top, width, height);
    row.pointer = Pointer::Hand;
    row.handler = handler;
    return row;
}

// Page titles are joined by '|'; the handler runs when the page changes.
constexpr ControlDef Tabs(std::string_view name, std::string_view container, int left, int top,
                          int width, int height, std::string_view pageTitles, Handler handler) {
    ControlDef row = Placed(name, Kind::TabControl, container, left, top, width, height);
    row.caption = pageTitles;
    row.handler = handler;
    return row;
}

// A picture (a resource path) at its own size from the top left corner; the
// handler runs on a left press.
constexpr ControlDef Picture(std::string_view name, std::string_view container, int left, int top,
                             int width, int height, std::string_view picture, Handler handler) {
    ControlDef row = Placed(name, Kind::PictureBox, container, left, top, width, height);
    row.caption = picture;
    row.handler = handler;
    return row;
}

} // namespace ui::windows::rows
