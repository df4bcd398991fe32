// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The skin in the folders that players unzip the program into: a path with
// Chinese characters and a blank, and a folder holding a read-only file at
// the skin's path, which on Windows stands in for an unwritable folder (a
// folder's read-only attribute does not stop writes there).
#include "UiTestSupport.h"
#include "calc/MainWindowFields.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/WindowActions.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace calc::main_window;
namespace buttons = ui::windows::main_window::buttons;
using namespace ui;
using uitest::ReadAll;
using uitest::WriteFile;

class SkinInAPlayersFolder : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->setStyleSheet(QString());
        ASSERT_TRUE(scratch.isValid());
        folder = scratch.filePath(QStringLiteral("游戏 工具"));
        ASSERT_TRUE(QDir().mkpath(folder));
        seams::OverrideProgramDirectory(
            (QDir::toNativeSeparators(folder) + QDir::separator()).toStdString());
        skinFile = QDir(folder).filePath(ToQString(identity::SkinFileName));
    }
    void TearDown() override {
        DisposeWindow(windows::MainWindow());
        uitest::Settle();
        qApp->setStyleSheet(QString());
        seams::OverrideProgramDirectory(std::nullopt);
        QFile::setPermissions(skinFile, QFile::ReadOwner | QFile::WriteOwner);
    }

    Window& startAndCalculate() {
        Window& main = LoadStartWindow(windows::MainWindow());
        EXPECT_TRUE(main.isVisible());
        uitest::TypeInto(main, recovery::Limit, "600");
        uitest::TypeInto(main, recovery::Current, "100");
        uitest::ClickButton(main, buttons::CalculateRecoveryTime);
        EXPECT_EQ(main.text(recovery::Hours), "5.208333333333333");
        return main;
    }

    bool skinApplied() const { return qApp->styleSheet() == QString::fromUtf8(EmbeddedSkin()); }

    QTemporaryDir scratch;
    QString folder, skinFile;
};

TEST_F(SkinInAPlayersFolder, ChineseAndABlankInThePathTakeTheSkinAndLeaveNoFile) {
    startAndCalculate();
    EXPECT_TRUE(skinApplied());
    EXPECT_FALSE(QFileInfo::exists(skinFile));
    EXPECT_TRUE(QDir(folder).isEmpty()) << "start-up writes nothing else";
}

TEST_F(SkinInAPlayersFolder, AReadOnlyForeignFileAtThePathIsNeverAppliedAndTheProgramWorks) {
    const QByteArray foreign("QWidget { background: red; }");
    WriteFile(skinFile, foreign);
    ASSERT_TRUE(QFile::setPermissions(skinFile, QFile::ReadOwner));
    startAndCalculate();
    EXPECT_NE(qApp->styleSheet(), QString::fromUtf8(foreign));
#ifdef Q_OS_WIN
    // Windows refuses to delete a read-only file: it stays as it was, and
    // the program runs with its plain look.
    EXPECT_EQ(ReadAll(skinFile), foreign);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
#else
    // Elsewhere the folder's mode decides: the file gives way to the skin.
    EXPECT_FALSE(QFileInfo::exists(skinFile));
    EXPECT_TRUE(skinApplied());
#endif
}

} // namespace
