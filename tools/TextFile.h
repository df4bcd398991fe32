// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The one file a generator writes, whole: the bytes of the text and nothing
// else, or a message naming the file and false.

#include <cstdio>
#include <fstream>
#include <string_view>

namespace tools {

inline bool WriteTextFile(const char* path, std::string_view text, const char* tool) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out)
        std::fprintf(stderr, "%s: cannot write %s\n", tool, path);
    return static_cast<bool>(out);
}

} // namespace tools
