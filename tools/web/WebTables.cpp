// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// Writes the program's window tables, its names, the recovery tip's wording,
// the gem's blue (the page's theme) and the calculations' declarations (what
// each reads and writes, CalculationsJson.h) as one JSON document, from which
// web/build.mjs makes the web page: the page shows the desktop's own texts
// and names its fields as the tables do, without a second copy of either.
//
//   web-tables <out.json>

#include "CalculationsJson.h"
#include "art/Gem.h"
#include "calc/Calculations.h"
#include "tools/TextFile.h"
#include "ui/Identity.h"
#include "ui/Portal.h"
#include "ui/controls/RecoveryTip.h"
#include "ui/form/AccessibleName.h"
#include "ui/windows/Calculation.h"
#include "ui/windows/HandlerNames.h"
#include "ui/windows/Windows.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace ui;

std::string_view KindName(Kind kind) {
    switch (kind) {
    case Kind::EditBox:
        return "EditBox";
    case Kind::Label:
        return "Label";
    case Kind::Button:
        return "Button";
    case Kind::GroupBox:
        return "GroupBox";
    case Kind::PictureBox:
        return "PictureBox";
    case Kind::TabControl:
        return "TabControl";
    case Kind::TransparentLabel:
        return "TransparentLabel";
    }
    return {};
}

std::string_view FitName(Fit fit) {
    switch (fit) {
    case Fit::Grow:
        return "Grow";
    case Fit::Wrap:
        return "Wrap";
    case Fit::Clip:
        return "Clip";
    case Fit::CellGrid:
        return "CellGrid";
    }
    return {};
}

using webjson::Quoted;

std::string ColourText(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour));
    return text;
}

std::string ControlJson(std::span<const ControlDef> controls, const ControlDef& row) {
    const bool bindsSomething = row.kind == Kind::Button || row.kind == Kind::TransparentLabel;
    // By the name the web bridge and the page use; none for a handler that
    // does nothing the page offers (a picture press, a page change).
    const std::string_view handler = windows::HandlerName(row.handler);
    if (bindsSomething && row.handler != nullptr && handler.empty()) {
        std::fprintf(stderr, "web-tables: %.*s binds a handler the page does not know\n",
                     static_cast<int>(row.name.size()), row.name.data());
        std::exit(1);
    }
    std::string json = "{\"name\": " + Quoted(row.name);
    json += ", \"kind\": " + Quoted(KindName(row.kind));
    json += ", \"container\": " + Quoted(row.container);
    json += ", \"left\": " + std::to_string(row.left) + ", \"top\": " + std::to_string(row.top);
    json += ", \"width\": " + std::to_string(row.width);
    json += ", \"height\": " + std::to_string(row.height);
    json += ", \"caption\": " + Quoted(row.caption);
    json += std::string(", \"visible\": ") + (row.visible ? "true" : "false");
    json += ", \"colour\": " + Quoted(ColourText(row.colour));
    json += ", \"handler\": " + (handler.empty() ? std::string("null") : Quoted(handler));
    json += ", \"accessibleName\": " + Quoted(AccessibleName(controls, row));
    json += ", \"namedBy\": [";
    const char* comma = "";
    for (const std::string_view label : {row.rowLabel, row.label}) {
        if (label.empty())
            continue;
        json += comma + Quoted(label);
        comma = ", ";
    }
    json += "]";
    json += ", \"page\": " + std::to_string(row.page);
    json += ", \"fit\": " + Quoted(FitName(row.fit));
    json += ", \"defaultButton\": " + Quoted(row.defaultButton);
    json += std::string(", \"recoveryTip\": ") + (row.tip == Tip::RecoveryHours ? "true" : "false");
    return json + "}";
}

std::string WindowJson(const WindowDef& window) {
    std::string json = "{\"name\": " + Quoted(window.name);
    json += ", \"caption\": " + Quoted(window.caption);
    json += ", \"width\": " + std::to_string(window.width);
    json += ", \"height\": " + std::to_string(window.height);
    json += ", \"controls\": [";
    const char* separator = "\n      ";
    for (const ControlDef& row : window.controls) {
        json += separator + ControlJson(window.controls, row);
        separator = ",\n      ";
    }
    return json + "]}";
}

// Replaces the one place where `sentinel` stands in `text` by `{slot}`; a
// sentinel that is missing or stands twice means the wording changed in a way
// the page cannot follow, and stops the build.
void Slot(std::string& text, std::string_view sentinel, std::string_view slot) {
    const std::size_t at = text.find(sentinel);
    if (at == std::string::npos || text.find(sentinel, at + 1) != std::string::npos) {
        std::fprintf(stderr, "web-tables: the recovery tip's wording has no single %.*s\n",
                     static_cast<int>(sentinel.size()), sentinel.data());
        std::exit(1);
    }
    std::string braced(1, '{');
    braced += slot;
    braced += '}';
    text.replace(at, sentinel.size(), braced);
}

// The recovery tip's sentence and its four ways of telling the clock time,
// written by the desktop's own code with unmistakable numbers and turned into
// templates with {slots}: the page fills the same words in.
std::string RecoveryTipJson() {
    using namespace recoverytip;
    // Seven digits and two-digit parts that occur in none of the others.
    constexpr calc::RecoveryWait wait{0, 7777777, 41, 52};
    const auto clock = [](int days, bool sameYear) {
        return FullAt{days, sameYear, 6543, 11, 28, 19, 36};
    };
    std::string sentence = TipText("@HOURS@", wait, clock(0, true));
    Slot(sentence, "@HOURS@", "hoursText");
    Slot(sentence, "7777777", "hours");
    Slot(sentence, "41", "minutes");
    Slot(sentence, "52", "seconds");
    Slot(sentence, "19:36", "at");
    std::string json = "{\"sentence\": " + Quoted(sentence);
    const struct {
        std::string_view key;
        FullAt at;
    } clocks[] = {{"today", clock(0, true)},
                  {"tomorrow", clock(1, true)},
                  {"thisYear", clock(2, true)},
                  {"otherYear", clock(2, false)}};
    for (const auto& [key, at] : clocks) {
        std::string text = FullAtText(at);
        Slot(text, "19", "hour");
        Slot(text, "36", "minute");
        if (at.daysFromToday > 1) {
            Slot(text, "11", "month");
            Slot(text, "28", "day");
        }
        if (!at.sameYear)
            Slot(text, "6543", "year");
        json += ", " + Quoted(key) + ": " + Quoted(text);
    }
    return json + "}";
}

std::string DocumentJson() {
    std::string json = "{\n  \"identity\": {";
    json += "\"appId\": " + Quoted(identity::AppId);
    json += ", \"name\": " + Quoted(identity::Name);
    json += ", \"nameZh\": " + Quoted(identity::NameZh);
    json += ", \"captionVersion\": " + Quoted(identity::CaptionVersion);
    json += ", \"credit\": " + Quoted(identity::Credit) + "},\n";
    json += "  \"portal\": {\"address\": " + Quoted(portal::Address);
    json += ", \"slogan\": " + Quoted(portal::Slogan) + "},\n";
    json += "  \"recoveryTip\": " + RecoveryTipJson() + ",\n";
    json += "  \"themeColour\": " + Quoted(ColourText(art::DeepestBlue & 0xffffffu)) + ",\n";
    json += "  \"calculations\": " + webjson::CalculationsJson("    ") + ",\n";
    json += "  \"windows\": [";
    const char* separator = "\n    ";
    for (const WindowDef* window : windows::All()) {
        json += separator + WindowJson(*window);
        separator = ",\n    ";
    }
    return json + "\n  ]\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web-tables <out.json>\n");
        return 2;
    }
    return tools::WriteTextFile(argv[1], DocumentJson(), "web-tables") ? 0 : 1;
}
