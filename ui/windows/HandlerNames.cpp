// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/windows/HandlerNames.h"

#include "ui/windows/Calculation.h"
#include "ui/windows/WindowActions.h"
#include "ui/windows/Windows.h"

namespace ui::windows {
namespace {

struct NamedAction {
    Handler handler;
    std::string_view name;
};

// Calculations need no entry, since their own declarations carry the name; a window action left
// out here gets the empty name.
constexpr NamedAction Actions[] = {
    {OpenBatchWindow, "OpenBatchWindow"},     {OpenFurnitureWindow, "OpenFurnitureWindow"},
    {OpenAuthorWindow, "OpenAuthorWindow"},   {ExitProgram, "ExitProgram"},
    {OpenPortalAddress, "OpenPortalAddress"}, {ApplyEmbeddedSkin, "ApplyEmbeddedSkin"},
};

} // namespace

// Handlers are told apart by function address alone, and the calculations are searched before the
// action list.
std::string_view HandlerName(Handler handler) {
    if (const calc::CalculationDef* calculation = CalculationOf(handler))
        return calculation->name;
    for (const NamedAction& action : Actions)
        if (action.handler == handler)
            return action.name;
    // A null handler ends here too, as it equals no listed function.
    return {};
}

} // namespace ui::windows
