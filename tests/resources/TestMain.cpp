// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "tests/support/QtTestEnvironment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Runs the tests with a live QGuiApplication, which is given an argument count of one, the program
// name alone.
int main(int argc, char** argv) {
    support::PrepareQtTestEnvironment();
    testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return RUN_ALL_TESTS();
}
