// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#include "Handlers.h"

#include "calc/Calculations.h"

#include <array>
#include <span>
#include <string_view>

namespace web {
namespace {

// The name is spelt by the function itself, so the two cannot drift apart.
#define TOLLIMAR_HANDLER(function) (Handler{#function, calc::function})

constexpr std::array AllHandlers = {
    TOLLIMAR_HANDLER(CalculateRecoveryTime), TOLLIMAR_HANDLER(CalculateGemSynthesis),
    TOLLIMAR_HANDLER(ClearMainFields),       TOLLIMAR_HANDLER(CalculateGemBatch),
    TOLLIMAR_HANDLER(ClearBatchFields),
};

#undef TOLLIMAR_HANDLER

} // namespace

std::span<const Handler> Handlers() {
    return AllHandlers;
}

const Handler* FindHandler(std::string_view name) {
    for (const Handler& handler : AllHandlers)
        if (handler.name == name)
            return &handler;
    return nullptr;
}

} // namespace web
