// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "Headless.h"

#include <QByteArray>
#include <QSaveFile>

namespace art {

// Gives Qt an offscreen platform and a session bus address under /nonexistent unless the
// environment already sets its own, and writes output files whole or not at all.
void PrepareHeadlessEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tollimar-no-bus");
    }
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A short write skips `commit`, so an existing file at the path stays untouched.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace art
