#include "ui/windows/Windows.h"

namespace ui::windows {

// Controls arrive with this window's own change.
const WindowDef& BatchWindow() {
    static const WindowDef definition{
        .name = "BatchWindow",
        .caption = "综合计算",
        .width = 338,
        .height = 422,
        .icon = "",
        .settings = SecondaryWindowSettings,
        .createdHandler = "",
        .controls = {},
        .handlers = {},
    };
    return definition;
}

} // namespace ui::windows
