// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Fields.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

// A window's fields as the page hands them over: the texts of its inputs
// and outputs by control name. What a calculation writes goes into the
// texts, so that it reads back what it wrote, as on a window, and into the
// list of writes, in order, for the page to show.
class ScriptFields final : public calc::Fields {
public:
    using Write = std::pair<std::string, std::string>;

    void put(std::string_view control, std::string_view text);

    std::string text(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;

    const std::vector<Write>& writes() const { return writes_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::vector<Write> writes_;
};

} // namespace web
