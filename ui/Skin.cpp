/*
 * Sets the application's style sheet from a file this process wrote, provided the contents pass
 * IsSkinSheet; otherwise the current look stays.
 */
#include "ui/Skin.h"

#include "ui/OwnFiles.h"
#include "ui/Runtime.h"

#include <QApplication>
#include <optional>

namespace ui {

void ApplySkinFile(const std::string& path) {
    const std::optional<std::string> sheet = FilesWrittenByThisProcess().contents(path);
    if (!sheet || !IsSkinSheet(*sheet))
        return;
    qApp->setStyleSheet(QString::fromUtf8(sheet->data(), static_cast<qsizetype>(sheet->size())));
}

} // namespace ui
