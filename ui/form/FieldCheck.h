// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Every field that a window's calculations name must be an edit box of that
// window's table, or the build stops: the fields headers of calc/ list the
// fields, and each window's file asserts
//     static_assert(EveryFieldHasAnEditBox<Controls, calc::main_window::CalculatedFields>());
// A field without one makes the compiler name it in FieldWithoutEditBox<...>:
// a named constant (&calc::main_window::gems::Level), or a table of rows, the
// row from 0 and its member (&calc::batch_window::Rows, 5, &Row::price).

#include "ui/form/TableCheck.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ui {

constexpr bool HasEditBox(std::span<const ControlDef> controls, std::string_view name) {
    const ControlDef* row = FindRow(controls, name);
    return row && row->kind == Kind::EditBox;
}

template <auto... Field> inline constexpr bool NoFieldGiven = sizeof...(Field) == 0;

// Instantiated only for a field without an edit box.
template <auto... Field> struct FieldWithoutEditBox {
    static_assert(NoFieldGiven<Field...>,
                  "a field the calculations name has no edit box in the window's table: "
                  "FieldWithoutEditBox<...> names it");
    static constexpr bool Passed = true;
};

struct FieldHasAnEditBox {
    static constexpr bool Passed = true;
};

// Fields: an array of pointers to the constants that hold the field names.
// A text cannot be a template argument that a compiler would print as text,
// but the address of a named constant prints as its name.
template <const auto& Table, const auto& Fields> consteval bool EveryFieldHasAnEditBox() {
    constexpr auto everyField = []<std::size_t... At>(std::index_sequence<At...>) {
        return (std::conditional_t<HasEditBox(Table, *Fields[At]), FieldHasAnEditBox,
                                   FieldWithoutEditBox<Fields[At]>>::Passed &&
                ...);
    };
    return everyField(std::make_index_sequence<Fields.size()>());
}

// Rows: an array of structs of field names; Columns: the members to check.
// A member of an array element is no template argument for clang, so the
// message names the row by its index.
template <const auto& Table, const auto& Rows, const auto& Columns>
consteval bool EveryRowFieldHasAnEditBox() {
    constexpr std::size_t width = Columns.size();
    constexpr auto everyRowField = []<std::size_t... At>(std::index_sequence<At...>) {
        return (std::conditional_t<
                    HasEditBox(Table, Rows[At / width].*Columns[At % width]), FieldHasAnEditBox,
                    FieldWithoutEditBox<&Rows, At / width, Columns[At % width]>>::Passed &&
                ...);
    };
    return everyRowField(std::make_index_sequence<Rows.size() * width>());
}

} // namespace ui
