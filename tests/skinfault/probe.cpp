// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Starts the program as main() does, from whatever directory this executable
// was copied into, then types the first worked example into the main window,
// clicks 计算 and checks the hours. Exits 0 when the program calculated.
// It prints which skin reached the application (ours, none or a foreign
// one), for the cases where the skin file can and cannot be written, and how
// the process meets SIGXFSZ, so that a run can check its own premise.
#include "calc/MainWindowFields.h"
#include "ui/form/Window.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/WindowActions.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cfenv>
#include <csignal>
#include <cstdio>

namespace {

const char* SkinState() {
    const QString sheet = qApp->styleSheet();
    if (sheet.isEmpty())
        return "none";
    return sheet == QString::fromUtf8(ui::EmbeddedSkin()) ? "ours" : "foreign";
}

const char* FileSizeSignal() {
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    sigaction(SIGXFSZ, nullptr, &action);
    if (action.sa_handler == SIG_DFL)
        return "default";
    return action.sa_handler == SIG_IGN ? "ignored" : "caught";
#else
    return "none"; // no such signal: a write past a quota simply fails
#endif
}

} // namespace

int main(int, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tollimar-probe");

    std::printf("xfsz: %s\n", FileSizeSignal());
    std::fesetenv(FE_DFL_ENV);
    ui::Runtime runtime(argv[0]);
    ui::Window& main = ui::LoadStartWindow(ui::windows::MainWindow());
    int exitCode = 1;
    QTimer::singleShot(0, [&] {
        using namespace calc::main_window;
        main.controlAs<QLineEdit>(recovery::Limit)->setText(QStringLiteral("600"));
        main.controlAs<QLineEdit>(recovery::Current)->setText(QStringLiteral("100"));
        QTest::mouseClick(
            main.controlAs<QPushButton>(ui::windows::main_window::buttons::CalculateRecoveryTime),
            Qt::LeftButton);
        const QString hours = main.controlAs<QLineEdit>(recovery::Hours)->text();
        std::printf("hours: %s\nskin: %s\n", qPrintable(hours), SkinState());
        exitCode = hours == QStringLiteral("5.208333333333333") ? 0 : 1;
        ui::DisposeWindow(ui::windows::MainWindow());
    });
    ui::RunMessageLoop();
    return ui::EndProgram(exitCode);
}
