// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "Inputs.h"

#include <QChar>
#include <array>

namespace soak {

// Makes field texts from one seeded generator. next() draws the kind of text, and number() and
// longPaste() draw further from the same random_, so a text depends on the calls before it as well
// as on the seed.
QString Inputs::number() {
    static const std::array<const char*, 12> fixed = {"600",   "100",    "-150", "33",
                                                      "1e308", "-1e400", "nan",  "-inf",
                                                      "0.5",   "5.",     ".5",   "2147483648"};
    if (pick(2) == 0)
        return QString::fromLatin1(fixed[static_cast<std::size_t>(pick(fixed.size()))]);
    const double value = std::uniform_real_distribution<double>(-2000.0, 2000.0)(random_);
    // One to 17 significant digits; with few of them 'g' turns to an exponent, so 1234.5 at
    // precision 1 becomes 1e+03.
    return QString::number(value, 'g', 1 + pick(17));
}

QString Inputs::longPaste() {
    static const std::array<QString, 4> units = {QStringLiteral("1234567890"),
                                                 QStringLiteral("９８７６５４３２１０"),
                                                 QStringLiteral("体力😀"), QStringLiteral("e-")};
    const QString& unit = units[static_cast<std::size_t>(pick(units.size()))];
    QString text;
    text.reserve(10'000);
    while (text.size() < 10'000)
        text += unit;
    // Sizes count UTF-16 units. The pieces are 10, 10, 4 and 2 long and fill 10,000 exactly; a
    // piece of another length could be cut here.
    text.truncate(10'000);
    return text;
}

QString Inputs::next() {
    // Draws 7 to 9 reach the default, so plain numbers come three times in ten.
    switch (pick(10)) {
    case 0:
        return {};
    case 1:
        return longPaste();
    case 2: { // control characters around a number
        QString text;
        text += QChar(static_cast<char16_t>(1 + pick(31)));
        text += number();
        text += QChar(u'\x7f');
        text += QChar(u'\n');
        return text;
    }
    case 3:
        return QStringLiteral("😀👨‍👩‍👧") + number();
    case 4:
        return QStringLiteral("　１２３．５－＋６００点");
    case 5: { // a lone surrogate, which has no UTF-8 form
        QString text = number();
        text += QChar(static_cast<char16_t>(0xD800 + pick(0x800)));
        return text;
    }
    case 6:
        return QStringLiteral("六百点");
    default:
        return number();
    }
}

} // namespace soak
