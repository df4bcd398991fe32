// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The environment that the Qt test mains set up before the application
// object exists. Test discovery runs the binaries without ctest's
// environment, and on Windows a test run may hand over none at all, so each
// setting is made here unless the caller has already made it.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

namespace support {

inline void SetIfUnset(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

inline void PrepareQtTestEnvironment() {
    SetIfUnset("QT_QPA_PLATFORM", "offscreen");
    // No session bus helper may outlive the tests.
    SetIfUnset("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tollimar-tests-bus");
#ifdef Q_OS_WIN
    // The offscreen platform on Windows reads fonts only from one folder; the
    // system's font folder holds the CJK faces that the layout expects.
    const QByteArray windows = qgetenv("WINDIR");
    if (!windows.isEmpty())
        SetIfUnset("QT_QPA_FONTDIR", QDir::fromNativeSeparators(QString::fromLocal8Bit(windows))
                                         .append(QStringLiteral("/Fonts"))
                                         .toLocal8Bit());
    // A GUI program has no console: without this, qFatal and the warnings go
    // to the debugger and a death test sees an empty message.
    SetIfUnset("QT_FORCE_STDERR_LOGGING", "1");
#endif
}

} // namespace support
