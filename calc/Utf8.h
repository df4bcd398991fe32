// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string_view>

// Reading UTF-8 one code point at a time: the one decoder of the program, for
// the number texts here and for the furniture texts' character grid in ui/.
namespace calc {

struct CodePoint {
    char32_t value;     // U+FFFD where the bytes are no well-formed code point
    std::size_t length; // bytes taken, at least 1
    bool wellFormed;
};

// The code point at the start of a non-empty text. Bytes that start no
// well-formed sequence (a stray continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF, a sequence cut short) are read as one
// byte of U+FFFD, so that a reader always moves on.
constexpr CodePoint DecodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0; // below it the form is overlong
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {0xFFFD, 1, false};
    }
    if (text.size() < length)
        return {0xFFFD, 1, false};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0xFFFD, 1, false};
        value = value << 6 | (byte(i) & 0x3Fu);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {0xFFFD, 1, false};
    return {value, length, true};
}

} // namespace calc
