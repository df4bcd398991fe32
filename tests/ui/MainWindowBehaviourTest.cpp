// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The started program's main window, driven by real clicks and keys.
#include "TableFacts.h"
#include "UiTestSupport.h"
#include "ui/Portal.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Calculation.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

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

// What a player might type into a calculator's inputs, one text after
// another in turn: the worked examples' numbers, fractions, and nothing.
const std::vector<std::vector<std::string>> Typed = {
    {"600", "100"}, {"1234.5", "34.5"}, {"6", "0.8"}, {"10", "3"}, {""}};

void TypeInputs(ui::Window& window, const calc::CalculationDef& calculation,
                const std::vector<std::string>& texts) {
    std::size_t next = 0;
    for (calc::FieldName input : calculation.inputs)
        uitest::TypeInto(window, *input, texts[next++ % texts.size()]);
}

// Every calculator of the window, by a click on its button and by Enter in
// each of its inputs: each field it writes shows what the calculation gives
// in memory on the same texts, a long one from its first digit.
TEST_F(StartedProgram, EveryCalculatorByClickAndByEnter) {
    for (const windows::Calculator& calculator : windows::Calculators(window->definition())) {
        const calc::CalculationDef& calculation = calculator.calculation;
        if (calculation.inputs.empty())
            continue; // the clear, below
        SCOPED_TRACE(std::string(calculation.name));
        for (const std::vector<std::string>& texts : Typed) {
            SCOPED_TRACE(testing::PrintToString(texts));
            std::vector<std::string_view> ways{{}};
            for (calc::FieldName input : calculation.inputs)
                ways.push_back(*input);
            for (std::string_view enterIn : ways) {
                SCOPED_TRACE(enterIn.empty() ? std::string("click")
                                             : "Enter in " + std::string(enterIn));
                uitest::ClickButton(*window, buttons::ClearFields);
                TypeInputs(*window, calculation, texts);
                support::MemoryFields memory = uitest::InMemory(*window, calculation);
                calculation.run(memory);
                if (enterIn.empty())
                    uitest::ClickButton(*window, calculator.row.name);
                else
                    QTest::keyClick(window->control(enterIn), Qt::Key_Return);
                EXPECT_TRUE(uitest::HoldsWhatItWrote(*window, calculation, memory));
                for (const calc::FieldWrite& write : calculation.writes) {
                    if (window->control(*write.field)->isVisible()) {
                        EXPECT_EQ(uitest::Field(*window, *write.field)->cursorPosition(), 0)
                            << *write.field << ": a long result shows its leading digits";
                    }
                }
            }
        }
    }
}

// Enter in an input runs the calculator it belongs to, and no other: the
// fields the others write stay as they were.
TEST_F(StartedProgram, EnterRunsOnlyTheCalculatorOfItsOwnInput) {
    const std::vector<windows::Calculator> calculators = windows::Calculators(window->definition());
    for (const windows::Calculator& entered : calculators) {
        for (calc::FieldName input : entered.calculation.inputs) {
            SCOPED_TRACE("Enter in " + std::string(*input));
            uitest::ClickButton(*window, buttons::ClearFields);
            for (const windows::Calculator& calculator : calculators)
                TypeInputs(*window, calculator.calculation, Typed.front());
            QTest::keyClick(window->control(*input), Qt::Key_Return);
            for (const windows::Calculator& other : calculators) {
                if (&other.calculation == &entered.calculation || other.calculation.inputs.empty())
                    continue; // a clear empties what it writes anyway
                for (const calc::FieldWrite& write : other.calculation.writes) {
                    if (window->control(*write.field)->isVisible()) {
                        EXPECT_EQ(window->text(*write.field), "")
                            << *write.field << " of " << other.calculation.name;
                    }
                }
            }
            for (const calc::FieldWrite& write : entered.calculation.writes) {
                if (window->control(*write.field)->isVisible()) {
                    EXPECT_NE(window->text(*write.field), "") << *write.field;
                }
            }
        }
    }
}

TEST_F(StartedProgram, ClearEmptiesEveryVisibleField) {
    for (const windows::Calculator& calculator : windows::Calculators(window->definition())) {
        TypeInputs(*window, calculator.calculation, Typed.front());
        uitest::ClickButton(*window, calculator.row.name);
    }
    uitest::ClickButton(*window, buttons::ClearFields);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->isVisible()) {
            SCOPED_TRACE(edit->objectName().toStdString());
            EXPECT_TRUE(edit->text().isEmpty());
        }
    }
}

// A player may type into a result field; the next calculation writes its
// own text over it.
TEST_F(StartedProgram, TheNextCalculationOverwritesATypedResult) {
    for (const windows::Calculator& calculator : windows::Calculators(window->definition())) {
        const calc::CalculationDef& calculation = calculator.calculation;
        if (calculation.inputs.empty())
            continue;
        SCOPED_TRACE(std::string(calculation.name));
        TypeInputs(*window, calculation, Typed.front());
        for (const calc::FieldWrite& write : calculation.writes)
            if (window->control(*write.field)->isVisible())
                uitest::TypeInto(*window, *write.field, "typed over");
        support::MemoryFields memory = uitest::InMemory(*window, calculation);
        calculation.run(memory);
        uitest::ClickButton(*window, calculator.row.name);
        EXPECT_TRUE(uitest::HoldsWhatItWrote(*window, calculation, memory));
    }
}

TEST_F(StartedProgram, ScratchFieldsAreNeverShownNorReachedByTab) {
    std::vector<std::string_view> scratch, stops;
    for (const ControlDef& row : window->definition().controls) {
        if (row.kind == Kind::EditBox && !row.visible)
            scratch.push_back(row.name);
        if (row.visible && (row.kind == Kind::EditBox || row.kind == Kind::Button))
            stops.push_back(row.name);
    }
    ASSERT_FALSE(scratch.empty());
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (std::string_view name : scratch) {
            EXPECT_FALSE(window->control(name)->isVisible()) << name;
            EXPECT_EQ(window->control(name)->focusPolicy(), Qt::NoFocus) << name;
        }
        // Once round the whole chain: focus only ever rests on visible fields and buttons.
        window->control(stops.front())->setFocus();
        for (std::size_t step = 0; step <= stops.size(); ++step) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(focused->isVisible()) << focused->objectName().toStdString();
            EXPECT_TRUE(qobject_cast<QLineEdit*>(focused) || qobject_cast<QPushButton*>(focused))
                << focused->objectName().toStdString();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    };
    check("when the window first shows");
    for (const windows::Calculator& calculator : windows::Calculators(window->definition())) {
        TypeInputs(*window, calculator.calculation, Typed.front());
        support::MemoryFields memory = uitest::InMemory(*window, calculator.calculation);
        calculator.calculation.run(memory);
        uitest::ClickButton(*window, calculator.row.name);
        EXPECT_TRUE(uitest::HoldsWhatItWrote(*window, calculator.calculation, memory))
            << "a scratch field is a real field";
        check("after calculating");
    }
}

// Points of the client area, each with the number of times a left press
// there opens the portal: every link area's corners and centre open it
// once; a point just outside an area, on the label below it or on nothing,
// opens nothing.
struct Press {
    std::string where;
    QPoint point;
    int opens;
};

std::vector<Press> PressesAroundTheLinkAreas(const ui::WindowDef& definition) {
    std::vector<QRect> areas;
    for (const ControlDef* row : uitest::RowsOf(definition, Kind::TransparentLabel))
        areas.push_back(uitest::TableRect(definition, *row));
    const auto inAnArea = [&](QPoint point) {
        return std::any_of(areas.begin(), areas.end(),
                           [&](const QRect& area) { return area.contains(point); });
    };
    std::vector<Press> presses;
    for (std::size_t at = 0; at < areas.size(); ++at) {
        const QRect& area = areas[at];
        const std::string name = "area " + std::to_string(at + 1) + " ";
        presses.push_back({name + "top left", area.topLeft(), 1});
        presses.push_back({name + "centre", area.center(), 1});
        presses.push_back({name + "bottom right", area.bottomRight(), 1});
        const Press outside[] = {
            {name + "just left", {area.left() - 1, area.center().y()}, 0},
            {name + "just right", {area.right() + 1, area.center().y()}, 0},
            {name + "just above", {area.center().x(), area.top() - 1}, 0},
            {name + "just below", {area.center().x(), area.bottom() + 1}, 0},
        };
        for (const Press& press : outside)
            if (!inAnArea(press.point))
                presses.push_back(press);
    }
    return presses;
}

TEST_F(StartedProgram, LinkAreasOpenThePortalOncePerLeftPress) {
    const QUrl portal(QStringLiteral("https://") + ToQString(portal::Address) + QLatin1Char('/'));
    const std::vector<Press> presses = PressesAroundTheLinkAreas(window->definition());
    int outsideALabel = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.where + " " + testing::PrintToString(press.point));
        outsideALabel +=
            press.opens == 0 && qobject_cast<QLabel*>(uitest::WidgetAt(*window, press.point));
        browser.opened.clear();
        uitest::PressAt(*window, press.point, Qt::RightButton);
        uitest::PressAt(*window, press.point, Qt::MiddleButton);
        EXPECT_TRUE(browser.opened.empty()) << "only the left button opens the portal";
        uitest::PressAt(*window, press.point);
        EXPECT_EQ(static_cast<int>(browser.opened.size()), press.opens);
        for (const QUrl& url : browser.opened)
            EXPECT_EQ(url, portal);
    }
    EXPECT_GT(outsideALabel, 0) << "some press must land on a label beside its link area";
}

// Each link area shows the hand pointer and lies over a label that shows
// the portal's address.
TEST_F(StartedProgram, LinkAreasShowTheHandPointerAndTheirLabelsTheAddress) {
    const std::vector<const ControlDef*> areas =
        uitest::RowsOf(window->definition(), Kind::TransparentLabel);
    ASSERT_FALSE(areas.empty());
    for (const ControlDef* area : areas) {
        SCOPED_TRACE(std::string(area->name));
        QWidget* control = window->control(area->name);
        EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
        control->hide(); // to see what lies below it
        auto* label = qobject_cast<QLabel*>(
            uitest::WidgetAt(*window, uitest::TableRect(window->definition(), *area).center()));
        control->show();
        ASSERT_NE(label, nullptr) << "no label below the link area";
        EXPECT_TRUE(label->text().contains(ToQString(portal::Address)))
            << label->text().toStdString();
    }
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
