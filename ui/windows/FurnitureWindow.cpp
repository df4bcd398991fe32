#include "ui/windows/Windows.h"

namespace ui::windows {

// Controls arrive with this window's own change.
const WindowDef& FurnitureWindow() {
    static const WindowDef definition{
        .name = "FurnitureWindow",
        .caption = "家具配方",
        .width = 398,
        .height = 368,
        .icon = "",
        .settings = SecondaryWindowSettings,
        .createdHandler = "",
        .controls = {},
        .handlers = {},
    };
    return definition;
}

} // namespace ui::windows
