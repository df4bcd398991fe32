// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/windows/WindowActions.h"

#include "ui/Identity.h"
#include "ui/Portal.h"
#include "ui/look/SkinSheet.h"
#include "ui/platform/Shell.h"
#include "ui/runtime/Runtime.h"
#include "ui/runtime/Skin.h"

#include <QFile>
#include <string>

namespace ui {
namespace {

// Builds the program's skin from an embedded Qt resource and hands it to the runtime through a
// short-lived file, and also opens the portal. The file's path is the program directory and a
// fixed name joined as they stand, with no separator added between them.
std::string SkinFilePath() {
    return ProgramDirectory() + std::string(identity::SkinFileName);
}

} // namespace

QByteArray EmbeddedSkin() {
    QFile file(QStringLiteral(":/resources/skin.qss"));
    // qFatal ends the program, so nothing below runs without the resource.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the embedded skin is missing from the executable");
    const QByteArray sheetTemplate = file.readAll();
    // The view borrows sheetTemplate's bytes, which must therefore outlive this call.
    return QByteArray::fromStdString(WithLookMeasures(std::string_view(
        sheetTemplate.constData(), static_cast<std::size_t>(sheetTemplate.size()))));
}

void ApplyEmbeddedSkin(Window&) {
    const QByteArray skin = EmbeddedSkin();
    WriteBytesToFile(SkinFilePath(), std::span<const char>(skin.constData(),
                                                           static_cast<std::size_t>(skin.size())));
    const std::string path = SkinFilePath();
    ApplySkinFile(path);
    // Removal comes last because ApplySkinFile is given the path, not the bytes.
    RemoveFile(path);
}

void OpenPortalAddress(Window&) {
    OpenWebAddress(portal::Address);
}

} // namespace ui
