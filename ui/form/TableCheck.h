// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The faults a window table can have, found by the compiler: each window's
// table asserts that it has none,
//     static_assert(IsSoundTable<Controls>);
// and a table with a fault does not build; the message names the fault and
// its row. The builder runs the same search on any table it is handed (a
// test's own, say) before it makes a widget.

#include "ui/form/WindowDefinition.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace ui {

enum class TableFault {
    None,
    DuplicateName,               // two controls share a name
    MissingContainer,            // a control lies in a container that the window does not have
    NotAContainer,               // ... or in one that is neither a group box nor a tab control
    ContainerLoop,               // ... or in a loop of containers, each inside the next
    MissingPage,                 // a control lies on a page that its container does not have
    DefaultButtonNotAButton,     // an edit box's default button is no button of the window
    DefaultButtonNotOnAnEditBox, // a default button on a control that is no edit box
    NamedByNoLabel,              // an edit box is named after a control that is no label
};

inline constexpr std::size_t NoRow = static_cast<std::size_t>(-1);

// The first fault of a table and the row it lies in, counted from 0.
struct TableFinding {
    TableFault fault = TableFault::None;
    std::size_t row = NoRow;
};

constexpr const ControlDef* FindRow(std::span<const ControlDef> controls, std::string_view name) {
    for (const ControlDef& row : controls)
        if (row.name == name)
            return &row;
    return nullptr;
}

// The pages a container offers its controls: a tab control's titles, joined
// by '|', or the one inside of a group box.
constexpr int PageCount(const ControlDef& container) {
    if (container.kind != Kind::TabControl)
        return 1;
    int pages = 1;
    for (const char c : container.caption)
        pages += c == '|' ? 1 : 0;
    return pages;
}

namespace table_check {

// Whether the chain of containers above the row goes round: back to the row
// itself, or, longer than the table has rows, round some other rows.
constexpr bool LiesInItself(std::span<const ControlDef> controls, const ControlDef& row) {
    std::string_view container = row.container;
    for (std::size_t step = 0; step < controls.size() && !container.empty(); ++step) {
        if (container == row.name)
            return true;
        const ControlDef* above = FindRow(controls, container);
        if (!above)
            return false;
        container = above->container;
    }
    return !container.empty();
}

constexpr TableFault ContainerFault(std::span<const ControlDef> controls, const ControlDef& row) {
    if (row.container.empty())
        return row.page == 0 ? TableFault::None : TableFault::MissingPage;
    const ControlDef* container = FindRow(controls, row.container);
    if (!container)
        return TableFault::MissingContainer;
    if (container->kind != Kind::GroupBox && container->kind != Kind::TabControl)
        return TableFault::NotAContainer;
    if (LiesInItself(controls, row))
        return TableFault::ContainerLoop;
    if (row.page < 0 || row.page >= PageCount(*container))
        return TableFault::MissingPage;
    return TableFault::None;
}

constexpr TableFault DefaultButtonFault(std::span<const ControlDef> controls,
                                        const ControlDef& row) {
    if (row.defaultButton.empty())
        return TableFault::None;
    if (row.kind != Kind::EditBox)
        return TableFault::DefaultButtonNotOnAnEditBox;
    const ControlDef* button = FindRow(controls, row.defaultButton);
    if (!button || button->kind != Kind::Button)
        return TableFault::DefaultButtonNotAButton;
    return TableFault::None;
}

constexpr TableFault NamingFault(std::span<const ControlDef> controls, const ControlDef& row) {
    for (const std::string_view label : {row.rowLabel, row.label}) {
        if (label.empty())
            continue;
        const ControlDef* named = FindRow(controls, label);
        if (!named || named->kind != Kind::Label)
            return TableFault::NamedByNoLabel;
    }
    return TableFault::None;
}

constexpr TableFault RowFault(std::span<const ControlDef> controls, std::size_t at) {
    const ControlDef& row = controls[at];
    for (std::size_t before = 0; before < at; ++before)
        if (controls[before].name == row.name)
            return TableFault::DuplicateName;
    if (const TableFault fault = ContainerFault(controls, row); fault != TableFault::None)
        return fault;
    if (const TableFault fault = DefaultButtonFault(controls, row); fault != TableFault::None)
        return fault;
    return NamingFault(controls, row);
}

} // namespace table_check

constexpr TableFinding FindTableFault(std::span<const ControlDef> controls) {
    for (std::size_t at = 0; at < controls.size(); ++at)
        if (const TableFault fault = table_check::RowFault(controls, at); fault != TableFault::None)
            return {fault, at};
    return {};
}

// Instantiated with a table's first fault: with one, the build stops, and the
// compiler's message names this class with the fault and the row it lies in,
// counted from 0 (TableFaultInRow<ui::TableFault::DuplicateName, 17>).
template <TableFault Fault, std::size_t Row> struct TableFaultInRow {
    static_assert(Fault == TableFault::None,
                  "the window table has a fault: TableFaultInRow<fault, row> names it");
    static constexpr bool Passed = true;
};

// static_assert(IsSoundTable<Controls>) in every window's file.
template <const auto& Table>
inline constexpr bool IsSoundTable =
    TableFaultInRow<FindTableFault(Table).fault, FindTableFault(Table).row>::Passed;

} // namespace ui
