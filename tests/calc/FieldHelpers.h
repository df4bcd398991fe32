// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Field names by number and a window that rewrites one field, for the
// calculation tests.

#include "calc/Fields.h"
#include "tests/support/MemoryFields.h"

#include <string>
#include <string_view>
#include <utility>

namespace support {

inline std::string EditBox(int number) {
    return "编辑框" + std::to_string(number);
}

// A window on which one field does not keep what a calculation writes: it
// holds a text of the test's choosing instead. A calculation that reads the
// field back, as it must, then works with that text; one that kept the value
// it wrote does not.
class RewritingFields final : public calc::Fields {
public:
    RewritingFields(MemoryFields& window, std::string control, std::string replacement)
        : window_(window), control_(std::move(control)), replacement_(std::move(replacement)) {}

    std::string text(std::string_view control) const override { return window_.text(control); }
    void setText(std::string_view control, std::string_view text) override {
        window_.setText(control, control == control_ ? std::string_view(replacement_) : text);
    }

private:
    MemoryFields& window_;
    std::string control_;
    std::string replacement_;
};

} // namespace support
