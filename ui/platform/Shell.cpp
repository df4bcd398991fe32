// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/platform/Shell.h"

#include "ui/platform/Text.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

void OpenWebAddress(std::string_view host) {
    const QString address = QStringLiteral("https://") + ToQString(host) + QLatin1Char('/');
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace ui
