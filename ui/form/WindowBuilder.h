// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The one builder that turns any window table into widgets.

#include "ui/form/Window.h"
#include "ui/form/WindowDefinition.h"

#include <memory>

namespace ui {

// Builds the window with every control of the definition, each bound to the
// handler its row holds, not yet shown. A table that names a control twice,
// or a container, tab page or default button that the window lacks, stops
// the program: that is a mistake in the table, never a run-time condition.
std::unique_ptr<Window> BuildWindow(const WindowDef& definition);

} // namespace ui
