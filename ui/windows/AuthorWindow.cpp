#include "ui/windows/Windows.h"

namespace ui::windows {

// Controls arrive with this window's own change.
const WindowDef& AuthorWindow() {
    static const WindowDef definition{
        .name = "AuthorWindow",
        .caption = "作者资料",
        .width = 350,
        .height = 293,
        .icon = "",
        .settings = SecondaryWindowSettings,
        .createdHandler = "",
        .controls = {},
        .handlers = {},
    };
    return definition;
}

} // namespace ui::windows
