// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// A window's native window can be destroyed from outside the program (as
// `xdotool windowclose` does, or a misbehaving window manager). Qt keeps the
// widget as though nothing had happened, and a program whose main window
// went that way would run on with no window at all.

class QWidget;

namespace ui {

// Closes the window, as any other close does, once its native window has
// been destroyed from outside. Only the X11 platform can lose a window so;
// elsewhere this does nothing.
void CloseWhenNativeWindowIsDestroyed(QWidget& window);

} // namespace ui
