// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The bookkeeping both platforms share, and reading a kept file back; each
// one's own calls are in OwnFilesPosix.cpp and OwnFilesWindows.cpp, of
// which the build takes one.
#include "ui/platform/OwnFiles.h"

#include <algorithm>

namespace ui {

std::vector<OwnFiles::Kept>::iterator OwnFiles::find(const std::string& path) {
    return std::ranges::find(kept_, path, &Kept::path);
}

std::vector<OwnFiles::Kept>::const_iterator OwnFiles::find(const std::string& path) const {
    return std::ranges::find(kept_, path, &Kept::path);
}

std::optional<std::string> OwnFiles::contents(const std::string& path) const {
    const auto found = find(path);
    if (found == kept_.end())
        return std::nullopt;
    std::string bytes(found->size, '\0');
    if (!readAll(found->file.get(), bytes))
        return std::nullopt;
    return bytes;
}

void OwnFiles::forget(const std::string& path) {
    if (const auto found = find(path); found != kept_.end())
        kept_.erase(found);
}

} // namespace ui
