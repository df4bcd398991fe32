// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// What each calculation says about itself: the fields the player types in and
// every field its steps write, in step order and in the form each is written
// in. The fields headers declare them beside the names (MainWindowFields.h,
// BatchWindowFields.h) and Calculations.h lists the calculations. Everything
// that checks a calculation from outside (its tests, the fuzz target, the
// soak, the page's suites) reads this declaration rather than a list of its
// own; the calculation tests hold each calculation to it.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

namespace calc {

class Fields;

// How a step writes its field.
enum class Form {
    Number, // the text of a double (NumberText)
    Count,  // the text of a whole 32-bit count (WholePart)
    Empty,  // the empty text of a clear
};

// A field is named by the constant that holds its control name, so that the
// compiler can name a field that a window's table lacks (ui/form/FieldCheck.h).
using FieldName = const std::string_view*;

struct FieldWrite {
    FieldName field;
    Form form;
};

struct CalculationDef {
    std::string_view name;   // the handler's name in the window tables and the page
    std::string_view window; // the window whose fields it works on: "MainWindow"
    void (*run)(Fields&);
    std::span<const FieldName> inputs;  // what the player types in and it reads
    std::span<const FieldWrite> writes; // every write of its steps, in order
};

namespace declaration {

constexpr FieldName NameOf(FieldName field) {
    return field;
}
constexpr FieldName NameOf(const FieldWrite& write) {
    return write.field;
}

// Every field the lists name, each once, in the order first named; and how
// many. Fields are the same by their names: comparing the addresses of two
// constants is no constant expression where AddressSanitizer is on.
template <std::size_t Capacity, const auto&... Lists>
consteval std::pair<std::array<FieldName, Capacity>, std::size_t> Gather() {
    std::array<FieldName, Capacity> fields{};
    std::size_t count = 0;
    const auto add = [&](FieldName field) {
        for (std::size_t at = 0; at < count; ++at)
            if (*fields[at] == *field)
                return;
        fields[count++] = field;
    };
    (
        [&] {
            for (const auto& entry : Lists)
                add(NameOf(entry));
        }(),
        ...);
    return {fields, count};
}

} // namespace declaration

// The fields that lists of inputs and writes name, each once.
template <const auto&... Lists> consteval auto FieldsNamedBy() {
    constexpr auto gathered = declaration::Gather<(Lists.size() + ...), Lists...>();
    std::array<FieldName, gathered.second> fields{};
    for (std::size_t at = 0; at < fields.size(); ++at)
        fields[at] = gathered.first[at];
    return fields;
}

// A clear: the empty text into each field of the list, in its order.
template <const auto& List> consteval auto EmptyEach() {
    std::array<FieldWrite, List.size()> writes{};
    for (std::size_t at = 0; at < List.size(); ++at)
        writes[at] = {&List[at], Form::Empty};
    return writes;
}

} // namespace calc
