// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/windows/Windows.h"

#include "ui/runtime/Runtime.h"

namespace ui::windows {

// Gathers the window tables and opens or disposes of windows through them. The array is a
// function-local static, so it is built on the first call and the returned reference stays valid
// afterwards.
const std::array<const WindowDef*, 4>& All() {
    static const std::array<const WindowDef*, 4> all{&MainWindow(), &BatchWindow(),
                                                     &FurnitureWindow(), &AuthorWindow()};
    return all;
}

void ExitProgram(Window&) {
    DisposeWindow(MainWindow());
}

void OpenBatchWindow(Window&) {
    LoadWindow(BatchWindow());
}

void OpenFurnitureWindow(Window&) {
    LoadWindow(FurnitureWindow());
}

void OpenAuthorWindow(Window&) {
    LoadWindow(AuthorWindow());
}

} // namespace ui::windows
