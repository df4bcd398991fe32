// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/form/WindowDefinition.h"

#include <array>

// The program's four windows. Each definition is a constant table whose rows
// hold their handlers, built into widgets by WindowBuilder.
namespace ui::windows {

const WindowDef& MainWindow();
const WindowDef& BatchWindow();
const WindowDef& FurnitureWindow();
const WindowDef& AuthorWindow();

// Every window of the program, the start window first: whatever goes over
// the windows takes them from here.
const std::array<const WindowDef*, 4>& All();

// The main window's buttons that end the program and open the other windows.
void ExitProgram(Window&);
void OpenBatchWindow(Window&);
void OpenFurnitureWindow(Window&);
void OpenAuthorWindow(Window&);

// The three secondary windows share one set of settings and have no icon or
// created handler of their own: only their name, caption, outer size and
// controls differ.
inline constexpr WindowSettings SecondaryWindowSettings{.minimizeBox = false};

constexpr WindowDef SecondaryWindow(std::string_view name, std::string_view caption, int width,
                                    int height, std::span<const ControlDef> controls) {
    return {.name = name,
            .caption = caption,
            .width = width,
            .height = height,
            .icon = "",
            .settings = SecondaryWindowSettings,
            .createdHandler = nullptr,
            .controls = controls};
}

} // namespace ui::windows
