// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/runtime/Skin.h"

#include "ui/platform/OwnFiles.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <optional>

namespace ui {

// Reads the sheet through the running Runtime's record of its own files, so a Runtime must be
// running; either early return leaves the current style sheet in place.
void ApplySkinFile(const std::string& path) {
    const std::optional<std::string> sheet = FilesWrittenByThisProcess().contents(path);
    if (!sheet || !IsSkinSheet(*sheet))
        return;
    qApp->setStyleSheet(QString::fromUtf8(sheet->data(), static_cast<qsizetype>(sheet->size())));
}

} // namespace ui
