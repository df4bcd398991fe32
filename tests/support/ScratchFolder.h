// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdlib>
#include <stdlib.h>
#include <string>

namespace support {

// A new folder of the test's own under /tmp, by the name the kernel gives
// it (as /proc names the files open in it, without a link on the way); ""
// when it cannot be made. The test removes it.
inline std::string MakeScratchFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + ".XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return "";
    char* real = ::realpath(pattern.c_str(), nullptr);
    if (real == nullptr)
        return "";
    std::string folder = real;
    std::free(real);
    return folder;
}

} // namespace support
