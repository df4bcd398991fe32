// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The calculations' declarations (calc/CalculationDef.h) as JSON, for the
// page's suites: what each reads from the player and every field it writes,
// in step order and form. The window tables' JSON carries them
// (WebTables.cpp), and so does the native replay of the WebAssembly tests
// (tests/wasm/replay.cpp), where no window table is built.

#include "calc/Calculations.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace webjson {

// A JSON string of UTF-8 text: quotes, backslashes and control characters
// escaped, everything else as it is.
inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

inline std::string_view FormName(calc::Form form) {
    switch (form) {
    case calc::Form::Number:
        return "Number";
    case calc::Form::Count:
        return "Count";
    case calc::Form::Empty:
        return "Empty";
    }
    return {};
}

// [{"name": ..., "window": ..., "inputs": [...], "writes": [{"field": ..., "form": ...}]}]
inline std::string CalculationsJson(std::string_view indent) {
    std::string json = "[";
    const char* separator = "\n";
    for (const calc::CalculationDef& calculation : calc::AllCalculations) {
        json += separator;
        json += indent;
        json += "{\"name\": ";
        json += Quoted(calculation.name);
        json += ", \"window\": ";
        json += Quoted(calculation.window);
        json += ", \"inputs\": [";
        const char* comma = "";
        for (calc::FieldName input : calculation.inputs) {
            json += comma;
            json += Quoted(*input);
            comma = ", ";
        }
        json += "], \"writes\": [";
        comma = "";
        for (const calc::FieldWrite& write : calculation.writes) {
            json += comma;
            json += "{\"field\": ";
            json += Quoted(*write.field);
            json += ", \"form\": ";
            json += Quoted(FormName(write.form));
            json += '}';
            comma = ", ";
        }
        json += "]}";
        separator = ",\n";
    }
    json += ']';
    return json;
}

} // namespace webjson
