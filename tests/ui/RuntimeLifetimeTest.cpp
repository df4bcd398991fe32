// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The runtime's lifetime as main() sees it: it owns the application object and
// every window, ending the program destroys every window, and a runtime can
// start again once the one before it has gone. Its own test program, since
// the other UI tests run on one runtime for the whole process.
#include "UiTestSupport.h"
#include "tests/support/QtTestEnvironment.h"
#include "ui/form/Window.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Windows.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace ui;

TEST(RuntimeLifetime, StartsRunsAndEndsTwiceInOneProcess) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QPointer<Window> main;
        QPointer<Window> batch;
        {
            Runtime runtime("tollimar");
            uitest::ScratchProgramDirectory directory;
            ASSERT_NE(QCoreApplication::instance(), nullptr);
            main = &LoadStartWindow(windows::MainWindow());
            batch = &LoadWindow(windows::BatchWindow());
            QTimer::singleShot(0, [] { DisposeWindow(windows::MainWindow()); });
            EXPECT_EQ(RunMessageLoop(), 0);
            EXPECT_EQ(EndProgram(0), 0);
            EXPECT_TRUE(main.isNull()) << "the start window outlived the program";
            EXPECT_TRUE(batch.isNull()) << "a secondary window outlived the program";
            EXPECT_EQ(OpenWindow(windows::MainWindow()), nullptr);
        }
        EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the application outlived its runtime";
    }
}

TEST(RuntimeLifetime, EndProgramDestroysEveryWindowStillOpenAndHandsBackTheCode) {
    Runtime runtime("tollimar");
    uitest::ScratchProgramDirectory directory;
    QPointer<Window> main = &LoadStartWindow(windows::MainWindow());
    QPointer<Window> furniture = &LoadWindow(windows::FurnitureWindow());
    QPointer<Window> author = &LoadWindow(windows::AuthorWindow());
    author->close(); // closed, its deletion still pending
    EXPECT_EQ(EndProgram(7), 7);
    EXPECT_TRUE(main.isNull());
    EXPECT_TRUE(furniture.isNull());
    EXPECT_TRUE(author.isNull());
    EXPECT_NE(QCoreApplication::instance(), nullptr) << "the application goes with the runtime";
}

TEST(RuntimeLifetime, TheRuntimeTakesItsWindowsAlongWhenItGoes) {
    QPointer<Window> main;
    {
        Runtime runtime("tollimar");
        uitest::ScratchProgramDirectory directory;
        main = &LoadStartWindow(windows::MainWindow());
    }
    EXPECT_TRUE(main.isNull());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

} // namespace

int main(int argc, char** argv) {
    support::PrepareQtTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
