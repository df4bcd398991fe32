// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// A built window as a player meets it, written down widget by widget: the
// window's title, size and title-bar buttons, then every control with its
// class, name, place, text, alignment, visibility, colour, pointer, the font
// the program asks for and its place in the Tab order. One line a widget, so
// that a reviewed record reads well in a diff and a changed pixel or
// character shows as one control's one property.
//
// The font is the program's request (families, size, weight), never what
// the system's font matching made of it, so the record holds wherever the
// installed faces differ.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QWidget;

namespace formrecord {

// One widget: its name and its properties in a fixed order.
struct Line {
    QString name;
    std::vector<std::pair<QString, QString>> properties;
    friend bool operator==(const Line&, const Line&) = default;
};
using Record = std::vector<Line>;

// The window and the controls in it, in the order of the widget tree
// (children bottom to top, each container before what it holds): every
// widget in the window, a group box or a tab control's page, but Qt's own
// parts of a composite widget (qt_…). A control's place is measured from the
// control that holds it (a tab control, not its page) or from the window;
// its font is "window's" where it is the window's own.
Record RecordWindow(const QWidget& window);

// The record as text, after the header lines (each starting with '#'), and
// read back; Parse gives nothing for a line it cannot read, and says where.
QString Format(const Record& record, const QStringList& header);
struct Parsed {
    Record record;
    QString fault; // empty when every line was read
};
Parsed Parse(const QString& text);

// What differs between the reviewed record and the built window: one entry
// a property, and one for the order of the controls.
struct Difference {
    QString control;
    QString property;
    QString was; // "(none)" where the record has no such control or property
    QString is;
};
std::vector<Difference> Compare(const Record& was, const Record& is);
QString Describe(const std::vector<Difference>& differences);

} // namespace formrecord
