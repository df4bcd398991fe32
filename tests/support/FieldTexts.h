// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Comparing a window's fields by name, so that a failure says which field
// holds what: 编辑框9 is "1997", expected "2074".

#include "calc/Fields.h"
#include "tests/support/Printers.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace support {

// Whether the fields, in order, hold the texts; the failure lists every
// field that does not.
inline testing::AssertionResult FieldsHold(const calc::Fields& window,
                                           std::span<const std::string_view> names,
                                           std::span<const std::string> texts) {
    if (names.size() != texts.size())
        return testing::AssertionFailure()
               << names.size() << " fields compared with " << texts.size() << " texts";
    testing::AssertionResult result = testing::AssertionSuccess();
    std::size_t at = 0;
    for (const std::string_view name : names) {
        const std::string& expected = texts[at++];
        const std::string shown = window.text(name);
        if (shown == expected)
            continue;
        if (result)
            result = testing::AssertionFailure();
        else
            result << "; ";
        result << name << " is " << testing::PrintToString(shown) << ", expected "
               << testing::PrintToString(expected);
    }
    return result;
}

inline testing::AssertionResult FieldsHold(const calc::Fields& window,
                                           std::initializer_list<std::string_view> names,
                                           std::span<const std::string> texts) {
    return FieldsHold(window, std::span<const std::string_view>(names.begin(), names.size()),
                      texts);
}

} // namespace support
