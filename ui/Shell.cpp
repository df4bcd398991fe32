/*
 * Opens the root page of a host over https in the user's default browser.
 */
#include "ui/Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace ui {

void OpenWebAddress(std::string_view host) {
    const QString address = QStringLiteral("https://") +
                            QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size())) +
                            QLatin1Char('/');
    // StrictMode makes a malformed host an invalid URL instead of correcting it.
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace ui
