// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace calc {

// The edit-box texts of one window, addressed by control name ("编辑框10"; the
// names are in MainWindowFields.h and BatchWindowFields.h).
// A calculation sees its window only through this interface, so a real window
// and an in-memory double are interchangeable. Texts are UTF-8.
class Fields {
public:
    virtual ~Fields() = default;
    // "" for a field that holds no text.
    virtual std::string text(std::string_view control) const = 0;
    virtual void setText(std::string_view control, std::string_view text) = 0;
};

} // namespace calc
