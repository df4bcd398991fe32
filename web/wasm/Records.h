// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The one format in which texts cross between the page and the module: a run
// of records, each a byte count (32 bits, little-endian) and that many bytes
// of UTF-8.
namespace web {

// Reads records from bytes it does not trust: every count is checked against
// what is left, so no record reaches past the end.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ == bytes_.size(); }
    // The next record, or nothing when what is left is no whole record.
    std::optional<std::string_view> next();

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void AppendRecord(std::string& out, std::string_view text);

} // namespace web
