// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Fields held in a hash map and nothing else: the cheapest calc::Fields there
// can be, so that a click on it costs the calculation's own work and little
// more. Names are looked up as string views, without a string made for them.

#include "calc/Fields.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bench {

struct NameHash {
    using is_transparent = void; // NOLINT(readability-identifier-naming): the standard's name
    std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>{}(name);
    }
};

using TextMap = std::unordered_map<std::string, std::string, NameHash, std::equal_to<>>;

class LeanFields final : public calc::Fields {
public:
    std::string text(std::string_view control) const override {
        const auto it = texts_.find(control);
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(std::string_view control, std::string_view text) override {
        const auto it = texts_.find(control);
        if (it == texts_.end())
            texts_.emplace(control, text);
        else
            it->second.assign(text);
    }

private:
    TextMap texts_;
};

} // namespace bench
