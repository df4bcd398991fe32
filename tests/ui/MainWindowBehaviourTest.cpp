// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The started program's main window, driven by real clicks and keys.
#include "UiTestSupport.h"
#include "calc/MainWindowFields.h"
#include "tests/support/FieldTexts.h"
#include "ui/Portal.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace calc::main_window;
namespace buttons = ui::windows::main_window::buttons;

using namespace ui;
using ui::ToQString;

// Stands in for the browser: records every address the program opens.
class AddressRecorder : public QObject {
    Q_OBJECT

public:
    // Addresses stand in the order they were opened, and nothing here empties the list. A test
    // that counts the openings of one press has to clear it first.
    std::vector<QUrl> opened;

public slots:
    // Qt finds this slot by the string "open" that SetUp passes to setUrlHandler, so it has to
    // stay a slot taking one QUrl. A rename here has to be made there as well, as the compiler
    // does not tie the two together.
    void open(const QUrl& url) { opened.push_back(url); }
};

// Each test gets its own started main window and its own recorder in place of the desktop's https
// handler, so fields typed and addresses opened in one test do not reach the next.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        window = &LoadStartWindow(windows::MainWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    }
    void TearDown() override {
        // The handler goes before the fixture does: browser is a member, and Qt must not be left
        // holding a receiver that is about to be destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The window is named by its definition, not through the pointer, because this also runs
        // after the tests that end the program's loop, where the window is already gone.
        DisposeWindow(windows::MainWindow());
        uitest::Settle();
    }

    // Declared first, so it is constructed before SetUp loads the window and destroyed after the
    // other members.
    uitest::ScratchProgramDirectory directory;
    AddressRecorder browser;
    // Borrowed from LoadStartWindow, not owned. Once a test has closed the main window this
    // pointer must not be used; those tests ask OpenWindow instead.
    Window* window = nullptr;
};

struct RecoveryCase {
    const char* name;
    std::string_view limit, current, hours;
};
// The rate differs with the limit. 600 − 100 leaves 500 points in 5.2083 hours, which is 96 an
// hour, while 1234.5 − 34.5 leaves 1200 in 7.1428 hours, which is 168 an hour. Nothing missing
// gives a plain "0".
const RecoveryCase RecoveryCases[] = {
    {"NeedsFiveHours", "600", "100", "5.208333333333333"},
    {"FractionalPoints", "1234.5", "34.5", "7.142857142857142"},
    {"AlreadyFull", "1000", "1000", "0"},
};

TEST_F(StartedProgram, RecoveryTimeByClickAndByEnter) {
    for (const RecoveryCase& c : RecoveryCases) {
        SCOPED_TRACE(c.name);
        for (bool byEnter : {false, true}) {
            SCOPED_TRACE(byEnter ? "Enter" : "click");
            // Both passes expect the same text, so without this the click's result would still
            // stand in the field and the Enter pass would succeed even if the key did nothing.
            window->setText(recovery::Hours, "");
            uitest::TypeInto(*window, recovery::Limit, c.limit);
            uitest::TypeInto(*window, recovery::Current, c.current);
            if (byEnter)
                QTest::keyClick(window->control(recovery::Current), Qt::Key_Return);
            else
                uitest::ClickButton(*window, buttons::CalculateRecoveryTime);
            EXPECT_EQ(window->text(recovery::Hours), c.hours);
            // QLineEdit::setText leaves the cursor at the end, which scrolls a text wider than the
            // field to its last digits. The calculation therefore has to put the cursor back to 0.
            EXPECT_EQ(uitest::Field(*window, recovery::Hours)->cursorPosition(), 0)
                << "a long result shows its leading digits";
        }
    }
}

struct SynthesisCase {
    const char* name;
    std::string_view level, price;
    std::vector<std::string> results; // 编辑框6, 7, 8, 9, 14, 15, 16
};
// Worked for level 6 at 0.8: 2^5 = 32 level one gems, cost 32 × 0.8 = 25.6, then 16, 8 and 4 gems
// of the next levels, halving each time. The selling prices fit 1.3 times the cost rounded to a
// whole number: 33.28 gives 33, and 1536 × 1.3 = 1996.8 gives 1997.
const SynthesisCase SynthesisCases[] = {
    {"LevelSix", "6", "0.8", {"570", "32", "25.6", "33", "16", "8", "4"}},
    {"LevelTen", "10", "3", {"10130", "512", "1536", "1997", "256", "128", "64"}},
};

TEST_F(StartedProgram, GemSynthesisByClickAndByEnter) {
    for (const SynthesisCase& c : SynthesisCases) {
        SCOPED_TRACE(c.name);
        // The empty name stands for the pass that clicks the button; the other two passes press
        // Enter in the field named. Here it is the keypad's Key_Enter, while the recovery test
        // sends Key_Return, so both keys are covered.
        for (std::string_view enterIn : {std::string_view(), gems::Level, gems::Price}) {
            SCOPED_TRACE(enterIn.empty() ? std::string("click") : std::string(enterIn));
            // Empties the results of the pass before, which are the same texts this pass expects.
            uitest::ClickButton(*window, buttons::ClearFields);
            uitest::TypeInto(*window, gems::Level, c.level);
            uitest::TypeInto(*window, gems::Price, c.price);
            if (enterIn.empty())
                uitest::ClickButton(*window, buttons::CalculateGemSynthesis);
            else
                QTest::keyClick(window->control(enterIn), Qt::Key_Enter);
            // Fields and results are matched by position, so this list and the order of
            // SynthesisCase::results have to change together.
            EXPECT_TRUE(support::FieldsHold(*window,
                                            {gems::Stamina, gems::LevelOneGems, gems::CostPrice,
                                             gems::SellingPrice, gems::LevelTwoGems,
                                             gems::LevelThreeGems, gems::LevelFourGems},
                                            c.results));
        }
    }
}

// Both groups are filled in before any key is pressed, so a key that ran both calculators would
// leave a result in Hours. The second key press then shows that the recovery inputs were usable
// all along.
TEST_F(StartedProgram, EnterRunsOnlyTheCalculatorOfItsOwnGroup) {
    uitest::TypeInto(*window, recovery::Limit, "600");
    uitest::TypeInto(*window, recovery::Current, "100");
    uitest::TypeInto(*window, gems::Level, "3");
    uitest::TypeInto(*window, gems::Price, "5");
    QTest::keyClick(window->control(gems::Price), Qt::Key_Return);
    EXPECT_EQ(window->text(recovery::Hours), "");
    EXPECT_EQ(window->text(gems::Stamina), "40");
    QTest::keyClick(window->control(recovery::Limit), Qt::Key_Return);
    EXPECT_EQ(window->text(recovery::Hours), "5.208333333333333");
}

TEST_F(StartedProgram, ClearEmptiesEveryVisibleField) {
    uitest::TypeInto(*window, recovery::Limit, "600");
    uitest::TypeInto(*window, recovery::Current, "100");
    uitest::ClickButton(*window, buttons::CalculateRecoveryTime);
    uitest::TypeInto(*window, gems::Level, "8");
    uitest::TypeInto(*window, gems::Price, "1");
    uitest::ClickButton(*window, buttons::CalculateGemSynthesis);
    uitest::ClickButton(*window, buttons::ClearFields);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // The four scratch fields are hidden and are not among the fields the button clears, so
        // what they hold is not checked.
        if (edit->isVisible()) {
            SCOPED_TRACE(edit->objectName().toStdString());
            EXPECT_TRUE(edit->text().isEmpty());
        }
    }
}

TEST_F(StartedProgram, TheNextCalculationOverwritesATypedResult) {
    uitest::TypeInto(*window, recovery::Hours, "typed over");
    uitest::TypeInto(*window, gems::SellingPrice, "999999");
    uitest::TypeInto(*window, recovery::Limit, "350");
    uitest::TypeInto(*window, recovery::Current, "349");
    uitest::ClickButton(*window, buttons::CalculateRecoveryTime);
    uitest::TypeInto(*window, gems::Level, "2");
    uitest::TypeInto(*window, gems::Price, "1.5");
    uitest::ClickButton(*window, buttons::CalculateGemSynthesis);
    // One missing point at a limit of 350 takes 1/60 of an hour. For the gems, level 2 at 1.5
    // costs 2 × 1.5 = 3, and the selling price 3.9 is shown as 4.
    EXPECT_EQ(window->text(recovery::Hours), "0.016666666666666666");
    EXPECT_EQ(window->text(gems::SellingPrice), "4");
}

TEST_F(StartedProgram, ScratchFieldsAreNeverShownNorReachedByTab) {
    const std::string_view scratch[] = {recovery::MissingPoints, recovery::PointsPerStep,
                                        gems::LevelLessOne, gems::PowerOfLevel};
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (std::string_view name : scratch) {
            EXPECT_FALSE(window->control(name)->isVisible()) << name;
            EXPECT_EQ(window->control(name)->focusPolicy(), Qt::NoFocus) << name;
        }
        // Once round the whole chain: focus only ever rests on visible fields and buttons.
        window->control(recovery::Limit)->setFocus();
        // The window has 12 visible fields and 7 buttons, so 25 steps go past the whole round of
        // 19 and meet the start again.
        for (int step = 0; step < 25; ++step) {
            QWidget* focused = QApplication::focusWidget();
            // A failed ASSERT inside the lambda leaves only the lambda; the test goes on with its
            // next step.
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(focused->isVisible()) << focused->objectName().toStdString();
            EXPECT_TRUE(qobject_cast<QLineEdit*>(focused) || qobject_cast<QPushButton*>(focused))
                << focused->objectName().toStdString();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    };
    // The check is made in three states because calculating writes to the scratch fields and
    // clearing touches their neighbours, and either could have changed what is shown or takes the
    // focus.
    check("when the window first shows");
    uitest::TypeInto(*window, recovery::Limit, "600");
    uitest::TypeInto(*window, recovery::Current, "100");
    uitest::ClickButton(*window, buttons::CalculateRecoveryTime);
    uitest::TypeInto(*window, gems::Level, "5");
    uitest::ClickButton(*window, buttons::CalculateGemSynthesis);
    EXPECT_EQ(window->text(recovery::MissingPoints), "500") << "the scratch field is a real field";
    check("after calculating");
    uitest::ClickButton(*window, buttons::ClearFields);
    check("after clearing");
}

struct PressCase {
    const char* where;
    QPoint point; // in the client area
    int opens;
};
// The corner points are inclusive: the first area answers from (8, 226) to (151, 239), the second
// from (160, 225) to (359, 240). The points at y 224 lie two rows and one row above them, so an
// area grown to its label's full height fails here.
const PressCase PressCases[] = {
    {"FirstAreaTopLeft", {8, 226}, 1},
    {"FirstAreaBottomRight", {151, 239}, 1},
    {"FirstLabelStripRightOfItsArea", {155, 232}, 0},
    {"FirstLabelTopRowAboveItsArea", {40, 224}, 0},
    {"SecondAreaTopLeft", {160, 225}, 1},
    {"SecondAreaMiddle", {260, 232}, 1},
    {"SecondAreaBottomRight", {359, 240}, 1},
    {"SecondLabelTopRowAboveItsArea", {200, 224}, 0},
    {"BetweenTheButtonsAndTheLinks", {100, 222}, 0},
};

TEST_F(StartedProgram, LinkAreasOpenThePortalOncePerLeftPress) {
    // The closing slash counts: QUrl compares the path too, so an address with an empty path would
    // not equal this one.
    const QUrl portal(QStringLiteral("https://") + ToQString(portal::Address) + QLatin1Char('/'));
    for (const PressCase& c : PressCases) {
        SCOPED_TRACE(c.where);
        browser.opened.clear();
        uitest::PressAt(*window, c.point, Qt::RightButton);
        uitest::PressAt(*window, c.point, Qt::MiddleButton);
        EXPECT_TRUE(browser.opened.empty()) << "only the left button opens the portal";
        uitest::PressAt(*window, c.point);
        // The count is exact, so a link that opened on the press and again on the release would
        // fail with 2.
        EXPECT_EQ(static_cast<int>(browser.opened.size()), c.opens);
        for (const QUrl& url : browser.opened)
            EXPECT_EQ(url, portal);
    }
}

TEST_F(StartedProgram, LinkAreasShowTheHandPointerAndTheirLabelsTheAddress) {
    for (std::string_view area : {"透明标签1", "透明标签2"})
        EXPECT_EQ(window->control(area)->cursor().shape(), Qt::PointingHandCursor) << area;
    EXPECT_EQ(window->text("标签23"), "★" + std::string(portal::Address) + "★出品");
    EXPECT_EQ(window->text("标签24"), std::string(portal::Address) + std::string(portal::Slogan));
}

TEST_F(StartedProgram, TheMainWindowsIconIsTheApplicationsIcon) {
    // Two null icons have equal cache keys, so the comparison below would pass with no icon at
    // all. Equal keys of icons that are not null mean that both share the same image data.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), window->windowIcon().cacheKey());
}

// Runs the message loop with a scripted action queued, and reports whether
// the loop came back by itself within a generous time.
bool LoopEndsAfter(const std::function<void()>& action) {
    bool timedOut = false;
    // A zero timer fires only when events are processed, so the action runs inside the loop
    // started below and not before it.
    QTimer::singleShot(0, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        // The flag is set before quit, since the loop returns in either case and only the flag
        // tells a forced end from the program's own.
        timedOut = true;
        QCoreApplication::quit();
    });
    watchdog.start(10000);
    RunMessageLoop();
    return !timedOut;
}

TEST_F(StartedProgram, ExitButtonEndsTheLoopAndTakesTheOtherWindowsAlong) {
    // A QPointer turns null when its object is deleted, so the last check can accept a deleted
    // window as well as a hidden one without touching freed memory.
    QPointer<Window> batch = &LoadWindow(windows::BatchWindow());
    EXPECT_TRUE(LoopEndsAfter([this] { uitest::ClickButton(*window, buttons::ExitProgram); }));
    uitest::Settle();
    EXPECT_EQ(OpenWindow(windows::MainWindow()), nullptr);
    EXPECT_TRUE(batch.isNull() || !batch->isVisible()) << "the batch window outlived the program";
}

TEST_F(StartedProgram, CloseBoxEndsTheLoopLikeExit) {
    // Closes the QWindow under the widget, the way in for a close request from the window system,
    // and so does not press the program's own button.
    EXPECT_TRUE(LoopEndsAfter([this] { window->windowHandle()->close(); }));
    uitest::Settle();
    EXPECT_EQ(OpenWindow(windows::MainWindow()), nullptr);
}

} // namespace

#include "MainWindowBehaviourTest.moc"
