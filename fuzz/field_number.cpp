// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Reading any bytes as a field number: it returns, and the number's own text
// reads back as the very same double (a NaN as some NaN). The whole part that
// the counts use prints and reads back exactly too.
#include "calc/Numbers.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input, const std::string& text) {
    std::fprintf(stderr, "%s\n  input: \"%.*s\"\n  text:  \"%s\"\n", what,
                 static_cast<int>(input.size()), input.data(), text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const double value = calc::FieldNumber(input);

    const std::string text = calc::NumberText(value);
    const double back = calc::FieldNumber(text);
    if (std::isnan(value)
            ? !std::isnan(back)
            : std::bit_cast<std::uint64_t>(back) != std::bit_cast<std::uint64_t>(value)) {
        Fail("the number text does not read back as the value it prints", input, text);
    }

    const std::int32_t whole = calc::WholePart(value);
    const std::string wholeText = calc::NumberText(whole);
    if (calc::FieldNumber(wholeText) != static_cast<double>(whole)) {
        Fail("the integer text does not read back as its integer", input, wholeText);
    }
    return 0;
}
