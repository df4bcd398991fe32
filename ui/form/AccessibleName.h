// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// What a screen reader calls an edit box, made from the captions of the
// labels its row names (ControlDef::rowLabel and label): a caption is written once, in
// its label's row, and the field takes it from there. The builder gives the
// name to the widget, the web page's tables to the page's field.

#include "ui/form/TableCheck.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// The captions, each without its closing colon, joined by a blank:
// "宝石1 目标等级" for a field named after "宝石1:" and "目标等级:".
inline std::string AccessibleName(std::span<const ControlDef> controls, const ControlDef& field) {
    std::string name;
    for (const std::string_view label : {field.rowLabel, field.label}) {
        const ControlDef* row = label.empty() ? nullptr : FindRow(controls, label);
        if (!row)
            continue; // a label the table lacks is a fault of the table (TableCheck.h)
        std::string_view caption = row->caption;
        for (std::string_view colon : {":", "："})
            if (caption.ends_with(colon))
                caption.remove_suffix(colon.size());
        if (!name.empty())
            name += ' ';
        name += caption;
    }
    return name;
}

} // namespace ui
