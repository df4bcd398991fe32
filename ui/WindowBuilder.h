#pragma once

// The one builder that turns any window table into widgets.

#include "ui/Window.h"
#include "ui/WindowDefinition.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {

// Builds the window with every control of the definition, not yet shown.
// A handler name that the definition's binding table does not bind stops the
// program: that is a mistake in the table, never a run-time condition.
std::unique_ptr<Window> BuildWindow(const WindowDef& definition);

// The handler names that controls or the created event use but the binding
// table does not bind (empty for a sound definition).
std::vector<std::string_view> UnboundHandlerNames(const WindowDef& definition);

// The bound handler of that name, or nullptr.
HandlerFn FindHandler(const WindowDef& definition, std::string_view name);

} // namespace ui
