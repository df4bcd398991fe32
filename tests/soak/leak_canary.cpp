// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Leaks one block from a handler run by the event loop, the way a leak in a
// click handler would, so the leak check can show it is not blind to such a
// leak under its suppressions.
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTimer::singleShot(0, [] {
        char* volatile lost = new char[64];
        lost[0] = 1;
        lost = nullptr;
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
