// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// How a failing test prints texts: UTF-8 in a std::string, a std::string_view
// or a QString as the text itself, "编辑框9", where GoogleTest would print
// "\xE7\xBC\x96..." and repeat it "As Text". Bytes that are no UTF-8 keep
// GoogleTest's escapes. Qt's places, sizes and colours print as their
// values, QRect(1,2 30x40), where GoogleTest would dump their bytes.
// The build puts this header first in every file of a target that links
// GoogleTest (tests/CMakeLists.txt): a printer must be the same in every
// file of a program, and GoogleTest's own headers print a std::string before
// a test file could declare one.

#include "calc/Utf8.h"

#include <gtest/gtest-printers.h>
#include <ostream>
#include <string>
#include <string_view>

namespace support {

inline bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const calc::CodePoint point = calc::DecodeUtf8(text.substr(at));
        if (!point.wellFormed)
            return false;
        at += point.length;
    }
    return true;
}

// Between quotes, escaping only what would not read back as written.
inline void PrintUtf8(std::string_view text, std::ostream* os) {
    if (!IsUtf8(text)) {
        testing::internal::PrintStringTo(std::string(text), os);
        return;
    }
    *os << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (c == '\n')
            *os << "\\n";
        else if (byte < 0x20 || byte == 0x7F)
            *os << "\\x"
                << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 0xF];
        else
            *os << c;
    }
    *os << '"';
}

} // namespace support

// GoogleTest calls Print by its own name.
namespace testing::internal {

template <> class UniversalPrinter<std::string> {
public:
    // NOLINTNEXTLINE(readability-identifier-naming)
    static void Print(const std::string& text, std::ostream* os) { support::PrintUtf8(text, os); }
};

template <> class UniversalPrinter<std::string_view> {
public:
    // NOLINTNEXTLINE(readability-identifier-naming)
    static void Print(std::string_view text, std::ostream* os) { support::PrintUtf8(text, os); }
};

} // namespace testing::internal

#if __has_include(<QString>)
#include <QString>
#include <QStringView>

inline void PrintTo(QStringView text, std::ostream* os) {
    support::PrintUtf8(text.toUtf8().toStdString(), os);
}
inline void PrintTo(const QString& text, std::ostream* os) {
    PrintTo(QStringView(text), os);
}
#endif

#if __has_include(<QRect>)
#include <QPoint>
#include <QRect>
#include <QSize>

inline void PrintTo(QPoint point, std::ostream* os) {
    *os << "QPoint(" << point.x() << ',' << point.y() << ')';
}
inline void PrintTo(QSize size, std::ostream* os) {
    *os << "QSize(" << size.width() << 'x' << size.height() << ')';
}
inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "QRect(" << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height()
        << ')';
}
#endif

#if __has_include(<QColor>)
#include <QColor>

// #rrggbb, with the alpha in front when the colour is not opaque.
inline void PrintTo(const QColor& colour, std::ostream* os) {
    if (!colour.isValid()) {
        *os << "QColor(invalid)";
        return;
    }
    const QColor::NameFormat format = colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb;
    *os << "QColor(" << colour.name(format).toStdString() << ')';
}
#endif
