// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The floor of the calculations module's size: a reactor built the same way
// that makes the library calls the arithmetic and the bridge make, reading
// a number with strtod, printing it shortest with std::to_chars and keeping
// texts in a std::map of std::string, but none of the arithmetic.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string, std::less<>> texts;
std::string input(64, '\0');

} // namespace

extern "C" {

__attribute__((export_name("floor_input"))) char* FloorInput() {
    return input.data();
}

__attribute__((export_name("floor_run"))) std::uint32_t FloorRun() {
    std::array<char, 32> buffer{};
    const double value = std::strtod(input.c_str(), nullptr);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    auto& text = texts[input];
    text.assign(buffer.data(), result.ptr);
    return static_cast<std::uint32_t>(text.size());
}

} // extern "C"
