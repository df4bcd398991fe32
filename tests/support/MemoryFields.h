// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// A window's fields in memory for the calculation tests.

#include "calc/Fields.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

// The fields of one window held in memory, for running a calculation without
// a window. It remembers every read and write in the order they came, so a
// test can see which fields a calculation touched, how, and in what order.
class MemoryFields final : public calc::Fields {
public:
    enum class Kind { Read, Write };
    struct Access {
        Kind kind;
        std::string control;
        std::string text; // for a write: the text written
    };

    MemoryFields() = default;
    MemoryFields(std::initializer_list<std::pair<std::string, std::string>> typed) {
        for (const auto& [control, text] : typed)
            type(control, text);
    }

    std::string text(std::string_view control) const override {
        log_.push_back({Kind::Read, std::string(control), {}});
        return peek(control);
    }

    void setText(std::string_view control, std::string_view text) override {
        log_.push_back({Kind::Write, std::string(control), std::string(text)});
        texts_.insert_or_assign(std::string(control), std::string(text));
    }

    // Gives a field a text as the user would type it; not recorded.
    void type(std::string_view control, std::string_view text) {
        texts_.insert_or_assign(std::string(control), std::string(text));
    }

    // A field's text without recording a read; "" for a field never given one.
    std::string peek(std::string_view control) const {
        const auto it = texts_.find(control);
        return it == texts_.end() ? std::string() : it->second;
    }

    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }
    const std::vector<Access>& log() const { return log_; }

    std::vector<Access> writes() const { return only(Kind::Write); }
    std::vector<Access> reads() const { return only(Kind::Read); }

    void forgetLog() { log_.clear(); }

private:
    std::vector<Access> only(Kind kind) const {
        std::vector<Access> picked;
        for (const Access& access : log_)
            if (access.kind == kind)
                picked.push_back(access);
        return picked;
    }

    std::map<std::string, std::string, std::less<>> texts_;
    mutable std::vector<Access> log_;
};

} // namespace support
