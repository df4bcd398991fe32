// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Opening, reopening and closing windows through the runtime.
#include "UiTestSupport.h"
#include "calc/MainWindowFields.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Windows.h"

#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace calc::main_window;
namespace buttons = ui::windows::main_window::buttons;

using namespace ui;

constexpr ControlDef NoteControls[] = {
    {.name = "编辑框1", .kind = Kind::EditBox, .left = 4, .top = 4, .width = 60, .height = 16},
};
// A window with a single edit box, defined here so that these tests rest on no real secondary
// window's content or handlers.
const WindowDef NoteWindow{.name = "NoteWindow",
                           .caption = "便条",
                           .width = 120,
                           .height = 60,
                           .icon = "",
                           .settings = windows::SecondaryWindowSettings,
                           .createdHandler = nullptr,
                           .controls = NoteControls};

class OpenWindows : public ::testing::Test {
protected:
    void SetUp() override {
        main = &LoadStartWindow(windows::MainWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    void TearDown() override {
        // One test has disposed the main window by now, so disposing it twice must do no harm.
        // This also takes along a note window left open, which would otherwise reach the next
        // test.
        DisposeWindow(windows::MainWindow());
        uitest::Settle();
    }

    // Built before SetUp opens the main window and destroyed after TearDown has disposed it, so
    // the directory outlasts the window.
    uitest::ScratchProgramDirectory directory;
    Window* main = nullptr;
};

TEST_F(OpenWindows, LoadingAnOpenWindowRaisesItInsteadOfOpeningASecond) {
    Window& first = LoadWindow(NoteWindow);
    first.setText("编辑框1", "kept while open");
    Window& again = LoadWindow(NoteWindow);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.text("编辑框1"), "kept while open");
    int notes = 0;
    // Counts by object name among the visible top-level windows; each match adds 1, so a second
    // note window would give 2 even if LoadWindow returned the first.
    for (QWidget* top : QApplication::topLevelWidgets())
        notes += top->objectName() == QStringLiteral("NoteWindow") && top->isVisible();
    EXPECT_EQ(notes, 1);
}

TEST_F(OpenWindows, AClosedWindowIsDestroyedAndReopensEmpty) {
    // The pointer turns null when the window is destroyed, where a plain one would dangle and
    // could not be tested.
    QPointer<Window> first = &LoadWindow(NoteWindow);
    first->setText("编辑框1", "gone with the window");
    first->windowHandle()->close(); // the close box
    // Closing only schedules the deletion; the null check needs the pending events handled first.
    uitest::Settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(OpenWindow(NoteWindow), nullptr);
    Window& reopened = LoadWindow(NoteWindow);
    EXPECT_EQ(reopened.text("编辑框1"), "");
    EXPECT_TRUE(main->isVisible()) << "closing a secondary window leaves the program running";
    EXPECT_EQ(OpenWindow(windows::MainWindow()), main);
}

TEST_F(OpenWindows, OpeningDoesNotBlockTheMainWindow) {
    LoadWindow(NoteWindow);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    uitest::TypeInto(*main, recovery::Limit, "600");
    uitest::TypeInto(*main, recovery::Current, "100");
    uitest::ClickButton(*main, buttons::CalculateRecoveryTime);
    // 600 less 100 leaves 500 points; 5.208333333333333 hours are 18750 seconds, or 37.5 seconds a
    // point.
    EXPECT_EQ(main->text(recovery::Hours), "5.208333333333333");
}

TEST_F(OpenWindows, DisposingTheMainWindowTakesTheOthersAlong) {
    // The note window is never closed or disposed by name here, so only the main window's going
    // can end it.
    QPointer<Window> note = &LoadWindow(NoteWindow);
    DisposeWindow(windows::MainWindow());
    uitest::Settle();
    EXPECT_TRUE(note.isNull());
    EXPECT_EQ(OpenWindow(NoteWindow), nullptr);
}

} // namespace
