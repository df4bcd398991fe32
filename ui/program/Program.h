// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's start-up, shared by main() and the start-up benchmark so that
// the benchmark measures exactly what a player's start-up does.

namespace ui {

class Window;

// Sets the floating-point environment the arithmetic relies on, names the
// desktop entry the running program belongs to and loads the main window on
// the running runtime (Runtime.h); its created handler applies the skin. The
// caller runs the message loop.
Window& StartProgram();

} // namespace ui
