// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The three secondary windows as the main window's buttons open them.
#include "UiTestSupport.h"
#include "ui/form/Window.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ui;
namespace buttons = ui::windows::main_window::buttons;
using ui::ToQString;
using uitest::ClickButton;
using uitest::Settle;

// Ties a main window button to the window it should open, so the tests below run from one table
// instead of repeating themselves for each window.
struct Opener {
    const char* name;
    std::string_view button; // on the main window
    // Kept as a function, so the definition is fetched when a test asks for it and not while the
    // table is being initialised.
    const WindowDef& (*definition)();
};

// The order matters: CoverEveryWindowButTheMainWindow compares this table entry by entry with
// windows::All() after its first element.
const Opener Openers[] = {
    {"Batch", buttons::OpenBatchWindow, &windows::BatchWindow},
    {"Furniture", buttons::OpenFurnitureWindow, &windows::FurnitureWindow},
    {"Author", buttons::OpenAuthorWindow, &windows::AuthorWindow},
};

// The returned name becomes the last part of the test's name, as in
// EachOpener/SecondaryWindowsTest.ClosingItKeepsTheMainWindowRunning/Batch, so it must be unique
// and hold only letters, digits or underscores.
std::string OpenerName(const ::testing::TestParamInfo<Opener>& info) {
    return info.param.name;
}

// Hidden windows are left out, so one that is closed but not yet deleted does not count.
int LiveWindowsNamed(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            ++count;
    return count;
}

class StartedMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        main = &LoadStartWindow(windows::MainWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    // All tests here share one application, so every window is disposed of, whether or not the
    // test opened it; one left over would be found by the next test's OpenWindow.
    void TearDown() override {
        DisposeWindow(windows::MainWindow());
        for (const Opener& opener : Openers)
            DisposeWindow(opener.definition());
        Settle();
    }

    // Presses the main window's button and returns the window it opened.
    Window* press(const Opener& opener) {
        // The click hands back no window, so it is looked up by its definition afterwards; null
        // means the button opened nothing, which callers must check.
        ClickButton(*main, opener.button);
        Window* window = OpenWindow(opener.definition());
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    // As a member it is built before SetUp and outlives TearDown, so the directory is there for as
    // long as the windows are.
    uitest::ScratchProgramDirectory directory;
    Window* main = nullptr;
};

// Runs each TEST_P once per opener, while tests on the plain StartedMainWindow run once and can
// open all three windows together.
class SecondaryWindowsTest : public StartedMainWindow,
                             public ::testing::WithParamInterface<Opener> {
protected:
    const WindowDef& definition() const { return GetParam().definition(); }
    Window* open() { return press(GetParam()); }
};

TEST_P(SecondaryWindowsTest, ButtonOpensTheWindowOnceAndASecondPressRaisesIt) {
    const QString name = ToQString(definition().name);
    Window* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), ToQString(definition().caption));
    EXPECT_EQ(LiveWindowsNamed(name), 1);

    // Takes the focus away from the first window; otherwise it could still be active from its
    // opening and the last check would prove nothing.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    Window* second = open();
    EXPECT_EQ(second, first) << "a second window was opened";
    // The pointers come from a lookup by definition and could match even with a duplicate on
    // screen; the count would then be 2.
    EXPECT_EQ(LiveWindowsNamed(name), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first)) << "the open window was not raised";
}

// The settings the three windows share: their own outer size, no resizing,
// no minimize box, no icon of their own, placed where the main window opens.
TEST_P(SecondaryWindowsTest, SharesTheSecondaryWindowSettings) {
    Window* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frameGeometry().size(), QSize(definition().width, definition().height));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "resizable";
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(definition().icon.empty());
    EXPECT_EQ(window->frameGeometry().topLeft(), main->frameGeometry().topLeft());
}

TEST_P(SecondaryWindowsTest, ClosingItKeepsTheMainWindowRunning) {
    // A QPointer turns null when the window is destroyed, where a plain pointer would dangle.
    QPointer<Window> window = open();
    ASSERT_FALSE(window.isNull());
    window->windowHandle()->close();
    // The deletion may still be pending after the close, so events are processed before the
    // checks.
    Settle();
    EXPECT_EQ(OpenWindow(definition()), nullptr);
    EXPECT_TRUE(window.isNull()) << "a closed window is destroyed";
    EXPECT_EQ(OpenWindow(windows::MainWindow()), main);
    EXPECT_TRUE(main->isVisible());
    // And it opens again from its button.
    EXPECT_NE(open(), nullptr);
}

// Every window but the main window is one of the openers' windows.
TEST(SecondaryWindowOpeners, CoverEveryWindowButTheMainWindow) {
    std::vector<const WindowDef*> opened;
    for (const Opener& opener : Openers)
        opened.push_back(&opener.definition());
    // Skips the first element, which the next line proves to be the main window; with three
    // openers, All() must hold exactly four definitions.
    std::vector<const WindowDef*> secondary(windows::All().begin() + 1, windows::All().end());
    EXPECT_EQ(windows::All().front(), &windows::MainWindow());
    EXPECT_EQ(opened, secondary);
}

INSTANTIATE_TEST_SUITE_P(EachOpener, SecondaryWindowsTest, ::testing::ValuesIn(Openers),
                         OpenerName);

TEST_F(StartedMainWindow, EndingTheProgramClosesEverySecondaryWindow) {
    std::vector<QPointer<Window>> opened;
    for (const Opener& opener : Openers) {
        opened.emplace_back(press(opener));
        ASSERT_FALSE(opened.back().isNull()) << opener.name;
    }
    bool timedOut = false;
    // The timers go with this test: the suite runs on in the same process.
    QObject thisTest;
    // Fires only once RunMessageLoop processes events, so the exit button is pressed inside the
    // loop it has to end.
    QTimer::singleShot(0, &thisTest, [this] { ClickButton(*main, buttons::ExitProgram); });
    // Ends the loop after ten seconds if the exit button does not, so a failure is reported
    // instead of hanging the suite.
    QTimer::singleShot(10000, &thisTest, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    RunMessageLoop();
    ASSERT_FALSE(timedOut) << "the exit button did not end the loop";
    Settle();
    // The windows were stored in table order, so index i names the same opener in both; a window
    // may be either destroyed or merely hidden by now.
    for (std::size_t i = 0; i < opened.size(); ++i) {
        SCOPED_TRACE(Openers[i].name);
        EXPECT_EQ(OpenWindow(Openers[i].definition()), nullptr);
        EXPECT_TRUE(opened[i].isNull() || !opened[i]->isVisible());
    }
}

} // namespace
