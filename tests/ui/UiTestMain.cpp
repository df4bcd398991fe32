// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The UI tests run under the offscreen platform on the program's own runtime
// (with its look), and never start a session bus helper that would outlive
// them.
#include "tests/support/QtTestEnvironment.h"
#include "ui/runtime/Runtime.h"

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include "UiTestSupport.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

QByteArray uitest::readSharingDelete(const QString& path) {
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return QByteArray("<unreadable>");
    QByteArray bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, static_cast<qsizetype>(read));
    CloseHandle(file);
    return bytes;
}
#endif

int main(int argc, char** argv) {
    support::PrepareQtTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    ui::Runtime runtime(argv[0]);
    return RUN_ALL_TESTS();
}
