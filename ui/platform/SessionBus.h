// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Qt's accessibility bridge on Linux asks for the session bus as soon as the
// first control is made. With no bus named in the environment, the D-Bus
// library would start one of its own through dbus-launch: a helper and a bus
// daemon that outlive the program until the X server ends, and a start that
// waits on them (about three seconds for a user without a home).

namespace ui {

// Run before the application object exists. Where the environment names no
// session bus and the user has none at the usual place ($XDG_RUNTIME_DIR/bus),
// tells the D-Bus library that there is none, so nothing is started and
// nothing waited on; what the program starts inherits that. A bus that exists
// is left as it is, and accessibility works through it. Elsewhere than on
// the desktop Unixes it does nothing.
void NeverStartASessionBus();

} // namespace ui
