// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "Numbers.h"

#include "DecimalToDouble.h"
#include "Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace calc {
namespace {

// ---- Reading -------------------------------------------------------------

// The ASCII character that one UTF-8 code point stands for in a number, and
// the code point's length in bytes. Players type with a Chinese input method,
// which gives full-width digits, point, signs and blank; every other non-ASCII
// code point ends the number (ascii is then 0).
struct MappedChar {
    char ascii;
    std::size_t length;
};

MappedChar MapChar(std::string_view text, std::size_t at) {
    if (static_cast<unsigned char>(text[at]) < 0x80)
        return {text[at], 1};
    const CodePoint c = DecodeUtf8(text.substr(at));
    if (c.value >= U'０' && c.value <= U'９')
        return {static_cast<char>('0' + (c.value - U'０')), c.length};
    switch (c.value) {
    case U'＋':
        return {'+', c.length};
    case U'－':
        return {'-', c.length};
    case U'．':
        return {'.', c.length};
    default:
        return {0, 1};
    }
}

// The text in plain ASCII up to the first code point that no number can hold.
std::string AsciiPrefix(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const MappedChar mapped = MapChar(text, at);
        if (mapped.ascii == 0)
            break;
        ascii.push_back(mapped.ascii);
        at += mapped.length;
    }
    return ascii;
}

// Whether a code point shows nothing ahead of a number: a blank of any width
// (the ASCII blanks and every Unicode space separator, the ideographic space
// of a Chinese input method among them) or an invisible format character
// (the soft hyphen, zero-width space and joiners, the direction marks,
// embeddings and isolates, the word joiner and invisible operators, the
// byte-order mark). Pasted text brings them along.
bool IsInvisibleLead(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x00A0: // no-break space
    case 0x00AD: // soft hyphen
    case 0x061C: // Arabic letter mark
    case 0x1680: // Ogham space mark
    case 0x180E: // Mongolian vowel separator
    case 0x202F: // narrow no-break space
    case 0x205F: // medium mathematical space
    case 0x3000: // ideographic space
    case 0xFEFF: // byte-order mark, zero-width no-break space
        return true;
    default:
        return (c >= 0x2000 && c <= 0x200F)     // the spaces of typesetting, zero-width
                                                // space and joiners, LRM and RLM
               || (c >= 0x202A && c <= 0x202E)  // direction embeddings and overrides
               || (c >= 0x2060 && c <= 0x2064)  // word joiner, invisible operators
               || (c >= 0x2066 && c <= 0x206F); // direction isolates, deprecated formats
    }
}

// The length in bytes of the invisible code point at the start of the text
// (see IsInvisibleLead), or 0 when the text does not start with one. Only a
// well-formed sequence can be one.
std::size_t InvisibleLeadLength(std::string_view text) {
    if (text.empty())
        return 0;
    const CodePoint c = DecodeUtf8(text);
    return c.wellFormed && IsInvisibleLead(c.value) ? c.length : 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithWord(std::string_view text, std::string_view lowerWord) {
    if (text.size() < lowerWord.size())
        return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != lowerWord[i])
            return false;
    }
    return true;
}

// The longest leading decimal number of a text without its sign: digits with
// an optional point and fraction, at least one digit, then an optional
// exponent that counts only when it has a digit.
struct DecimalNumber {
    std::string_view digitsBeforePoint;
    std::string_view digitsAfterPoint;
    std::int64_t exponent = 0; // saturated far beyond any double's range
    std::size_t length = 0;    // 0: no number here
};

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

DecimalNumber ScanDecimal(std::string_view text) {
    DecimalNumber number;
    std::size_t at = 0;
    const std::size_t whole = CountDigits(text, at);
    number.digitsBeforePoint = text.substr(at, whole);
    at += whole;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = CountDigits(text, at + 1);
        number.digitsAfterPoint = text.substr(at + 1, fraction);
        at += 1 + fraction;
    }
    if (number.digitsBeforePoint.empty() && number.digitsAfterPoint.empty())
        return {};

    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t digitsAt = at + 1;
        bool negative = false;
        if (digitsAt < text.size() && (text[digitsAt] == '+' || text[digitsAt] == '-')) {
            negative = text[digitsAt] == '-';
            ++digitsAt;
        }
        const std::size_t digits = CountDigits(text, digitsAt);
        if (digits > 0) {
            constexpr std::int64_t saturation = 1'000'000'000;
            std::int64_t exponent = 0;
            for (char c : text.substr(digitsAt, digits))
                if (exponent < saturation)
                    exponent = exponent * 10 + (c - '0');
            number.exponent = negative ? -exponent : exponent;
            at = digitsAt + digits;
        }
    }
    number.length = at;
    return number;
}

// The decimal exponent of a number's first significant digit. Only its sign
// is used, to tell a number too large for a double from one too small, and
// those lie hundreds of orders of magnitude away from 1.
std::int64_t LeadingMagnitude(const DecimalNumber& number) {
    const std::size_t firstWhole = number.digitsBeforePoint.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        const auto wholeDigits =
            static_cast<std::int64_t>(number.digitsBeforePoint.size() - firstWhole);
        return number.exponent + wholeDigits - 1;
    }
    const std::size_t firstFraction = number.digitsAfterPoint.find_first_not_of('0');
    const auto leadingZeros = static_cast<std::int64_t>(
        firstFraction == std::string_view::npos ? number.digitsAfterPoint.size() : firstFraction);
    return number.exponent - leadingZeros - 1;
}

// The value of the number at the start of a text without its sign, or
// nothing when no number starts there.
std::optional<double> UnsignedNumber(std::string_view text) {
    if (StartsWithWord(text, "inf"))
        return std::numeric_limits<double>::infinity();
    if (StartsWithWord(text, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    const DecimalNumber number = ScanDecimal(text);
    if (number.length == 0)
        return std::nullopt;
    const std::optional<double> value = DecimalToDouble(text.substr(0, number.length));
    if (!value)
        return LeadingMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return *value;
}

// ---- Printing ------------------------------------------------------------

// The shortest digits that read back as the value, and the decimal exponent
// of the first of them: 1996.8000000000002 is "19968000000000002" and 3. The
// scientific text they came from is kept for the values printed that way.
struct ShortestDigits {
    std::string digits;
    int exponent;
    std::string scientific;
};

ShortestDigits Shortest(double magnitude) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');

    ShortestDigits shortest;
    shortest.scientific = std::string(text);
    for (char c : text.substr(0, e))
        if (c != '.')
            shortest.digits.push_back(c);
    const std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    int value = 0;
    std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), value);
    shortest.exponent = negative ? -value : value;
    return shortest;
}

std::string FixedText(const ShortestDigits& shortest) {
    const std::string& digits = shortest.digits;
    const int count = static_cast<int>(digits.size());
    const int exponent = shortest.exponent;
    if (exponent >= count - 1) // whole: pad with zeros, no point
        return digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    if (exponent >= 0) {
        const auto point = static_cast<std::size_t>(exponent + 1);
        return digits.substr(0, point) + '.' + digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

} // namespace

double FieldNumber(std::string_view text) {
    while (const std::size_t invisible = InvisibleLeadLength(text))
        text.remove_prefix(invisible);
    const std::string ascii = AsciiPrefix(text);
    std::string_view rest(ascii);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::optional<double> magnitude = UnsignedNumber(rest);
    if (!magnitude) // a sign alone is no number either
        return 0.0;
    if (std::isnan(*magnitude))
        return *magnitude;
    return negative ? -*magnitude : *magnitude;
}

std::string NumberText(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    // Negative zero keeps its sign so that the text reads back bit for bit.
    const std::string sign = std::signbit(value) ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0)
        return sign + "0";

    const ShortestDigits shortest = Shortest(magnitude);
    // Fixed from 1e-4 up to below 1e16, as the exponent of the shortest
    // digits decides, so the choice cannot flip between a value and its text.
    if (shortest.exponent >= -4 && shortest.exponent < 16)
        return sign + FixedText(shortest);
    return sign + shortest.scientific;
}

std::string NumberText(std::int32_t value) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::int32_t WholePart(double value) {
    // A plain cast of a value out of range is undefined, so the cast below
    // only ever sees a value that truncates into range.
    constexpr double above = 2147483648.0;  // 2^31
    constexpr double below = -2147483649.0; // anything at or under truncates past -2^31
    if (std::isnan(value))
        return 0;
    if (value >= above)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= below)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

double RoundToWhole(double value) {
    // Not std::round: some C runtimes (mingw-w64's) add 0.5 and truncate, which
    // takes 0.49999999999999994 up to 1. The fraction below is exact for every
    // double, so this rounds alike everywhere; infinities and NaN pass through.
    const double whole = std::trunc(value);
    if (std::fabs(value - whole) >= 0.5)
        return whole + std::copysign(1.0, value);
    return whole;
}

double PowerOf(double base, double exponent) {
    return std::pow(base, exponent);
}

} // namespace calc
