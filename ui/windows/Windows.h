#pragma once

#include "ui/WindowDefinition.h"

// The program's four windows. Each definition is a constant table with its
// handler bindings, built into widgets by WindowBuilder.
namespace ui::windows {

const WindowDef& MainWindow();
const WindowDef& BatchWindow();
const WindowDef& FurnitureWindow();
const WindowDef& AuthorWindow();

// The three secondary windows share one set of settings and have no icon or
// created handler of their own: only their name, caption, outer size,
// controls and handlers differ.
inline constexpr WindowSettings SecondaryWindowSettings{.minimizeBox = false};

constexpr WindowDef SecondaryWindow(std::string_view name, std::string_view caption, int width,
                                    int height, std::span<const ControlDef> controls,
                                    std::span<const HandlerBinding> handlers) {
    return {.name = name,
            .caption = caption,
            .width = width,
            .height = height,
            .icon = "",
            .settings = SecondaryWindowSettings,
            .createdHandler = "",
            .controls = controls,
            .handlers = handlers};
}

} // namespace ui::windows
