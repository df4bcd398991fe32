#include "ui/windows/Windows.h"

namespace ui::windows {

const std::array<const WindowDef*, 4>& All() {
    static const std::array<const WindowDef*, 4> all{&MainWindow(), &BatchWindow(),
                                                     &FurnitureWindow(), &AuthorWindow()};
    return all;
}

} // namespace ui::windows
