// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The handlers of the program's frame that need no window table: the skin at
// start-up and the portal. Those that open and close the windows live with
// the tables (Windows.h), so the tables depend on these and not back.

#include <QByteArray>
#include <string_view>

namespace ui {

class Window;

// The skin carried inside the executable, with the look's measures filled in.
QByteArray EmbeddedSkin();

// Writes the embedded skin to the skin file, applies it and removes the file
// again; no step looks at what the one before achieved.
void ApplyEmbeddedSkin(Window&);
void OpenPortalAddress(Window&);

} // namespace ui
