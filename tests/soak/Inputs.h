// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstdint>
#include <random>

namespace soak {

// Texts of every kind a player might paste into a field: plain and odd
// numbers, 10,000-character pastes, control characters, emoji, full-width
// text, lone surrogates, and the empty field. The same seed gives the same
// sequence, so a failing run can be repeated.
class Inputs {
public:
    explicit Inputs(std::uint32_t seed) : random_(seed) {}
    QString next();

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    QString number();
    QString longPaste();

    std::mt19937 random_;
};

} // namespace soak
