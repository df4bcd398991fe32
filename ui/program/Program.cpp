// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/program/Program.h"

#include "ui/Identity.h"
#include "ui/platform/Text.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Windows.h"

#include <QGuiApplication>
#include <cfenv>

namespace ui {

Window& StartProgram() {
    // Round to nearest with every floating-point exception masked: the
    // arithmetic relies on infinities and NaN, never on traps.
    std::fesetenv(FE_DFL_ENV);

    // Lets a desktop tie the running window to the launcher entry and icon:
    // Wayland by the desktop file name, X by the window's class, which Qt
    // takes from the application name and the entry names as StartupWMClass.
    QGuiApplication::setDesktopFileName(ToQString(identity::AppId));
    QGuiApplication::setApplicationName(ToQString(identity::AppId));
    return LoadStartWindow(windows::MainWindow());
}

} // namespace ui
