#pragma once

#include "ui/WindowDefinition.h"

// The program's four windows. Each definition is a constant table with its
// handler bindings, built into widgets by WindowBuilder.
namespace ui::windows {

const WindowDef& MainWindow();
const WindowDef& BatchWindow();
const WindowDef& FurnitureWindow();
const WindowDef& AuthorWindow();

// The settings that the three secondary windows share.
inline constexpr WindowSettings SecondaryWindowSettings{.minimizeBox = false};

} // namespace ui::windows
