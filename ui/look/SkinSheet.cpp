// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/look/SkinSheet.h"

#include "ui/look/GroupBoxFrame.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace ui {
namespace {

// The sheet with its comments taken out, or nothing for a comment that
// never ends.
std::optional<std::string> WithoutComments(std::string_view sheet) {
    std::string plain;
    plain.reserve(sheet.size());
    // The position stays below the size, so substr never throws, and a lone last character simply
    // fails to match the two-character opener.
    for (std::size_t at = 0; at < sheet.size();) {
        if (sheet.substr(at, 2) == "/*") {
            const std::size_t end = sheet.find("*/", at + 2);
            if (end == std::string_view::npos)
                return std::nullopt;
            plain.push_back(' ');
            at = end + 2;
        } else {
            plain.push_back(sheet[at++]);
        }
    }
    return plain;
}

// The result is a view into the caller's text, so it lasts only as long as that text does. Blank
// input gives an empty view, which the callers test for.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix compares unequal
    // instead of reading past its end.
    return text.substr(0, prefix.size()) == prefix;
}

// Colours, frames, corners and the spacing of frames and sub-controls.
bool IsLookProperty(std::string_view name) {
    static constexpr std::array<std::string_view, 15> exact = {"color",
                                                               "background-color",
                                                               "alternate-background-color",
                                                               "selection-color",
                                                               "selection-background-color",
                                                               "gridline-color",
                                                               "background",
                                                               "spacing",
                                                               "subcontrol-origin",
                                                               "subcontrol-position",
                                                               "left",
                                                               "top",
                                                               "right",
                                                               "bottom",
                                                               "outline"};
    if (std::find(exact.begin(), exact.end(), name) != exact.end())
        return true;
    // border, border-top-left-radius, border-bottom-color and the like; a
    // border image is a picture.
    if ((name == "border" || StartsWith(name, "border-")) &&
        name.find("image") == std::string_view::npos)
        return true;
    // A border name that contains "image" falls through to here and matches none of these
    // prefixes, so it is refused.
    return StartsWith(name, "outline-") || name == "padding" || StartsWith(name, "padding-") ||
           name == "margin" || StartsWith(name, "margin-");
}

bool IsPropertyName(std::string_view name) {
    // Only lower-case letters and hyphens pass, so "Color" is refused here, whereas a value may
    // use either case.
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

// A value names no file or picture: no url(), in any spelling.
bool IsLookValue(std::string_view value) {
    if (value.empty())
        return false;
    // The search runs on a lower-case copy, so "URL(" is found as well as "url(". Only ASCII
    // letters are folded, whatever the locale.
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower.find("url") == std::string::npos;
}

bool IsLookDeclarations(std::string_view block) {
    while (!block.empty()) {
        // Without a further semicolon find returns npos, which min turns into the block's size, so
        // the last declaration needs no semicolon.
        const std::size_t end = std::min(block.find(';'), block.size());
        const std::string_view declaration = Trimmed(block.substr(0, end));
        // Skips the semicolon too, but never more than is left: remove_prefix past the end is
        // undefined.
        block.remove_prefix(std::min(end + 1, block.size()));
        // Doubled semicolons and blanks after the last one leave empty declarations, which are
        // allowed.
        if (declaration.empty())
            continue;
        // Only the first colon divides name from value; later ones stay in the value.
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            return false;
        const std::string_view name = Trimmed(declaration.substr(0, colon));
        if (!IsPropertyName(name) || !IsLookProperty(name) ||
            !IsLookValue(Trimmed(declaration.substr(colon + 1))))
            return false;
    }
    return true;
}

} // namespace

bool IsSkinSheet(std::string_view sheet) {
    // The marker is looked for in the raw sheet, before comments go, so it must be the very first
    // text.
    if (!StartsWith(sheet, SkinMarker))
        return false;
    const std::optional<std::string> plain = WithoutComments(sheet);
    // Escapes and strings could spell any property; at-rules and priorities
    // are more than a skin needs.
    static constexpr std::string_view forbidden("\\\"'@!<\0", 7);
    // The list is built with an explicit length of 7 so that it includes the NUL character, at
    // which a plain literal would end.
    if (!plain || plain->find_first_of(forbidden) != std::string::npos)
        return false;
    // This views the string held by plain, which must stay alive and unchanged through the loop.
    std::string_view rest(*plain);
    while (!Trimmed(rest).empty()) {
        const std::size_t open = rest.find('{');
        const std::size_t close = rest.find('}');
        // Refuses text left over without a complete block, and a closing brace that comes before
        // the opening one.
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            return false;
        const std::string_view selector = Trimmed(rest.substr(0, open));
        const std::string_view block = rest.substr(open + 1, close - open - 1);
        // The block ends at the first closing brace, so an opening brace inside it means a nested
        // or unclosed rule. A semicolon in the selector means a statement outside any block.
        if (selector.empty() || selector.find(';') != std::string_view::npos ||
            block.find('{') != std::string_view::npos || !IsLookDeclarations(block))
            return false;
        rest.remove_prefix(close + 1);
    }
    return true;
}

// Copies the template, putting a bare number for each known placeholder; any unit stays in the
// template. Fill it in before IsSkinSheet: a placeholder left in a rule puts an opening brace
// inside the block, which is refused there.
std::string WithLookMeasures(std::string_view sheetTemplate) {
    struct Measure {
        std::string_view name;
        int pixels;
    };
    static constexpr std::array<Measure, 1> measures = {{
        {"{{group-box-frame-line}}", look::groupbox::FrameLine},
    }};
    std::string sheet;
    sheet.reserve(sheetTemplate.size());
    while (!sheetTemplate.empty()) {
        const auto named = std::find_if(measures.begin(), measures.end(), [&](const Measure& m) {
            return StartsWith(sheetTemplate, m.name);
        });
        // Text that starts no known placeholder moves over one character at a time, so an unknown
        // placeholder comes out unchanged.
        if (named == measures.end()) {
            sheet.push_back(sheetTemplate.front());
            sheetTemplate.remove_prefix(1);
        } else {
            sheet += std::to_string(named->pixels);
            sheetTemplate.remove_prefix(named->name.size());
        }
    }
    return sheet;
}

} // namespace ui
