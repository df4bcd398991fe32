// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#include "Records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace web {

// Reads and writes length-prefixed texts one count byte at a time, so the host's byte order and
// alignment don't matter.
constexpr std::size_t CountBytes = 4;

std::optional<std::string_view> RecordReader::next() {
    // at_ never passes the size, so this subtraction can't wrap.
    if (bytes_.size() - at_ < CountBytes)
        return std::nullopt;
    std::uint32_t count = 0;
    // Bytes 5, 1, 0, 0 give 5 + (1 << 8) = 261.
    for (std::size_t i = 0; i < CountBytes; ++i)
        count |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += CountBytes;
    // Comparing with the remainder avoids a sum that could overflow.
    if (count > bytes_.size() - at_)
        return std::nullopt;
    // The text is a view into the caller's bytes, not a copy.
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at_), count);
    at_ += count;
    return text;
}

void AppendRecord(std::string& out, std::string_view text) {
    const auto count = static_cast<std::uint32_t>(text.size());
    for (std::size_t i = 0; i < CountBytes; ++i)
        out.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
    out.append(text);
}

} // namespace web
