// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The builder on a small window of its own: each column of a row takes effect.
#include "ui/form/WindowBuilder.h"

#include "UiTestSupport.h"
#include "ui/controls/TransparentLabel.h"
#include "ui/controls/WrapLabel.h"
#include "ui/windows/Windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

using namespace ui;
using ui::ToQString;

// Builds a small window from a constexpr table and checks the live Qt widgets against its rows,
// then checks tables at large. The fixture clears the shared list of handler names, builds and
// shows a fresh window for each test, and the tests look controls up by their row names. Handlers
// bound in the table append to that list, so comparing it whole shows which events ran, in what
// order, and that no others did. Two further tests need no fixture: one walks the program's own
// window tables for missing or surplus handlers, the other feeds the builder contradictory tables
// and expects the process to die with a message naming the row.
std::vector<std::string_view> ran; // handler names, in the order they ran

// The list holds views, not strings; the handlers push literals, which live as long as the
// program, so an entry stays valid after its window is gone.
void RecordPress(Window&) {
    ran.push_back("Press");
}
void RecordTap(Window&) {
    ran.push_back("Tap");
}
// Bound to the tab control, so it runs when the current page changes, whether by a click or by
// setCurrentIndex.
void RecordPage(Window&) {
    ran.push_back("Page");
}

// clang-format off
constexpr ControlDef FixtureControls[] = {
    {.name = "框", .kind = Kind::GroupBox, .left = 10, .top = 20, .width = 200, .height = 80, .caption = "分组"},
    {.name = "标签红", .kind = Kind::Label, .container = "框", .left = 5, .top = 15, .width = 60, .height = 16, .caption = "红色:", .colour = Red},
    {.name = "输入", .kind = Kind::EditBox, .container = "框", .left = 70, .top = 15, .width = 40, .height = 16, .label = "标签红", .defaultButton = "按钮"},
    {.name = "暗格", .kind = Kind::EditBox, .container = "框", .left = 70, .top = 70, .width = 40, .height = 16, .visible = Hidden},
    {.name = "按钮", .kind = Kind::Button, .container = "框", .left = 120, .top = 10, .width = 60, .height = 24, .caption = "运行", .handler = RecordPress},
    {.name = "宽标签", .kind = Kind::Label, .left = 10, .top = 110, .width = 20, .height = 16, .caption = "一二三四"},
    {.name = "剪标签", .kind = Kind::Label, .left = 40, .top = 110, .width = 20, .height = 8, .caption = "----------", .fit = Fit::Clip},
    {.name = "折标签", .kind = Kind::Label, .left = 70, .top = 110, .width = 36, .height = 24, .caption = "一二三四五", .colour = Blue, .fit = Fit::Wrap},
    {.name = "底", .kind = Kind::Label, .left = 120, .top = 110, .width = 60, .height = 16, .caption = "底下"},
    {.name = "点", .kind = Kind::TransparentLabel, .left = 120, .top = 110, .width = 30, .height = 16, .pointer = Pointer::Hand, .handler = RecordTap},
    {.name = "夹", .kind = Kind::TabControl, .left = 10, .top = 140, .width = 200, .height = 90, .caption = "甲|乙", .handler = RecordPage},
    {.name = "乙页字", .kind = Kind::Label, .container = "夹", .left = 12, .top = 40, .width = 60, .height = 16, .caption = "第二页", .page = 1},
    {.name = "下行", .kind = Kind::EditBox, .left = 10, .top = 240, .width = 40, .height = 16},
};
// clang-format on

const WindowDef Fixture{
    .name = "FixtureWindow",
    .caption = "试验窗口",
    .width = 230,
    .height = 270,
    .icon = "",
    .settings = {},
    .createdHandler = nullptr,
    .controls = FixtureControls,
};

// Owns the window under test. GoogleTest makes a new fixture object for each test, so a changed
// page, field or focus does not carry over; only the list of names is global and has to be cleared
// by hand.
class WindowBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the build, not after it: a handler that ran while the window was being
        // built or shown would then appear as an extra entry in the tests that compare the list.
        ran.clear();
        window = BuildWindow(Fixture);
        window->show();
        // Positions, visibility and key events are only meaningful once the window is up. A fatal
        // failure in SetUp keeps the test body from running on a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Where a control lies in the window's client area.
    QRect placed(std::string_view name) const {
        // mapTo adds up the offsets of the parents between the control and the window: 输入 lies at
        // 70,15 in a box at 10,20, which gives 80,35. The name must be one of the table's rows, as
        // the pointer is used directly.
        QWidget* control = window->control(name);
        return QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size());
    }

    std::unique_ptr<Window> window;
};

// Expected places are the container's corner plus the row's own: 乙页字 is at 12,40 in a tab control
// at 10,140, hence 22,180. That sum leaves no room for the height of the tab bar, which the
// builder has to take off when it places the label on its page.
TEST_F(WindowBuilderTest, ControlsLieAtTheirRowsPositionsInsideTheirContainers) {
    struct Case {
        std::string_view name;
        QRect inWindow;
    };
    // A group box's controls are measured from the box, a tab page's from
    // the tab control, the others from the client area.
    const Case cases[] = {
        {"框", QRect(10, 20, 200, 80)},     {"标签红", QRect(15, 35, 60, 16)},
        {"输入", QRect(80, 35, 40, 16)},    {"按钮", QRect(130, 30, 60, 24)},
        {"乙页字", QRect(22, 180, 60, 16)}, {"下行", QRect(10, 240, 40, 16)},
    };
    // Qt's stacked layout lays out the current page only, so the second page is brought to the
    // front before its label is measured.
    window->controlAs<QTabWidget>("夹")->setCurrentIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToQString(c.name).toStdString());
        EXPECT_EQ(placed(c.name), c.inWindow);
    }
    EXPECT_EQ(window->control("标签红")->parentWidget(), window->control("框"));
    // Pages count from zero: page 1 in the row is the second tab, and the label's parent is that
    // page's widget, not the tab control.
    EXPECT_EQ(window->control("乙页字")->parentWidget(),
              window->controlAs<QTabWidget>("夹")->widget(1));
}

// The table gives the size, 230 by 270, but no place; the 50,50 expected here is not taken from a
// field of the definition.
TEST_F(WindowBuilderTest, WindowTakesItsCaptionSizeAndPlace) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("试验窗口"));
    EXPECT_EQ(window->objectName(), QStringLiteral("FixtureWindow"));
    // Offscreen reports no frame: the client area is the outer size.
    EXPECT_EQ(window->frameGeometry(), QRect(50, 50, 230, 270));
    // Equal minimum and maximum sizes are how Qt expresses a fixed size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window must not resize";
}

TEST_F(WindowBuilderTest, CaptionsColoursAndPointersComeFromTheRow) {
    EXPECT_EQ(window->controlAs<QGroupBox>("框")->title(), QStringLiteral("分组"));
    EXPECT_EQ(window->controlAs<QPushButton>("按钮")->text(), QStringLiteral("运行"));
    auto* red = window->controlAs<QLabel>("标签红");
    EXPECT_EQ(red->text(), QStringLiteral("红色:"));
    EXPECT_EQ(red->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A row that names no colour must come out black, so a colour set for one label must not
    // spread to the others.
    EXPECT_EQ(window->controlAs<QLabel>("底")->palette().color(QPalette::WindowText),
              QColor(0, 0, 0));
    EXPECT_EQ(window->controlAs<QLabel>("折标签")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    EXPECT_EQ(window->control("点")->cursor().shape(), Qt::PointingHandCursor);
    // 底 shares its corner with 点 but names no pointer: the hand belongs to the area above it
    // alone.
    EXPECT_EQ(window->control("底")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(window->controlAs<QLineEdit>("输入")->accessibleName(), QStringLiteral("红色"))
        << "named after its label's caption, without the colon";
    EXPECT_TRUE(window->controlAs<QLineEdit>("输入")->text().isEmpty());
    auto* tabs = window->controlAs<QTabWidget>("夹");
    // The caption 甲|乙 is split at the bar into one tab for each part. A wrong count ends the test
    // here, before the tabs are read by index.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("甲"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("乙"));
}

// isVisible is also false when a parent is hidden. 输入 sits in the same group box, so its being
// visible shows that the hiding comes from the row of 暗格 itself.
TEST_F(WindowBuilderTest, HiddenRowStaysHiddenAndOutOfTheTabChain) {
    QWidget* hidden = window->control("暗格");
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(window->control("输入")->isVisible());
}

TEST_F(WindowBuilderTest, LabelsFitTheirCaptionsAsTheRowSays) {
    // Grow widens just enough for one line; Clip keeps the row's width.
    auto* wide = window->controlAs<QLabel>("宽标签");
    EXPECT_EQ(wide->width(), wide->fontMetrics().horizontalAdvance(wide->text()));
    // Without this the check above could pass with no growth at all, if the caption happened to be
    // exactly the row's 20 pixels wide.
    EXPECT_GT(wide->width(), 20);
    EXPECT_EQ(window->control("剪标签")->width(), 20);
    auto* wrapped = qobject_cast<WrapLabel*>(window->control("折标签"));
    // The cast gives null when the builder made another class of label; stopping here keeps the
    // lines below from using it.
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->size(), QSize(36, 24));
    // Five characters in 36 pixels break after the third, so the second line holds two, and both
    // fit the row's height of 24.
    EXPECT_EQ(wrapped->lines(), QStringList({QStringLiteral("一二三"), QStringLiteral("四五")}));
}

// Of the five actions, three may leave a name. The right-button press and the press at 170,115,
// which is past the right edge of 点 at 150 but still on 底, must add nothing.
TEST_F(WindowBuilderTest, BoundHandlersRunOnTheirEvents) {
    uitest::ClickButton(*window, "按钮");
    // The press area lies above the label it covers and takes the left button only.
    uitest::PressAt(*window, QPoint(125, 115), Qt::RightButton);
    uitest::PressAt(*window, QPoint(125, 115));
    uitest::PressAt(*window, QPoint(170, 115)); // the uncovered part of the label
    // The first page is current to begin with, so choosing index 1 is a real change; Qt emits no
    // signal when the index stays the same.
    window->controlAs<QTabWidget>("夹")->setCurrentIndex(1);
    EXPECT_EQ(ran, (std::vector<std::string_view>{"Press", "Tap", "Page"}));
    EXPECT_EQ(uitest::WidgetAt(*window, QPoint(125, 115)), window->control("点"));
}

// 输入 names 按钮 as its default button and 下行 names none. One entry, not two, shows that Return in
// the second field does not fall through to a button of the window.
TEST_F(WindowBuilderTest, EnterInAFieldRunsItsDefaultButton) {
    QTest::keyClick(window->control("输入"), Qt::Key_Return);
    QTest::keyClick(window->control("下行"), Qt::Key_Return); // has none
    EXPECT_EQ(ran, (std::vector<std::string_view>{"Press"}));
}

// QLineEdit leaves its cursor at the end after setText, which would scroll a field 40 pixels wide
// to the last digits. The window's own setText has to move it back to 0, without shortening the 17
// characters stored.
TEST_F(WindowBuilderTest, SettingAFieldShowsTheStartOfItsText) {
    window->setText("输入", "5.208333333333333");
    EXPECT_EQ(window->controlAs<QLineEdit>("输入")->cursorPosition(), 0);
    EXPECT_EQ(window->text("输入"), "5.208333333333333");
    // The same text call reads a label's caption too, not only an edit box.
    EXPECT_EQ(window->text("标签红"), "红色:");
}

// A control whose event the program uses has its handler in its row; the
// others have none.
TEST(WindowBindings, EveryEventControlOfEveryWindowHoldsItsHandler) {
    for (const WindowDef* definition : windows::All()) {
        SCOPED_TRACE(std::string(definition->name));
        for (const ControlDef& row : definition->controls) {
            // The comparison below works both ways: a button without a handler fails, and so does
            // a label, edit box or group box that has one. A new kind that raises events has to be
            // added here.
            const bool raisesEvents = row.kind == Kind::Button ||
                                      row.kind == Kind::TransparentLabel ||
                                      row.kind == Kind::PictureBox || row.kind == Kind::TabControl;
            EXPECT_EQ(row.handler != nullptr, raisesEvents) << ToQString(row.name).toStdString();
        }
    }
    EXPECT_NE(windows::MainWindow().createdHandler, nullptr) << "the skin is applied when created";
}

// The program's own tables are checked by the compiler (tests/tables); any
// other table that contradicts itself stops the program before a widget is
// made, naming the row (the third of each table here). The names are ASCII:
// on Windows the fatal message reaches stderr in the local code page.
TEST(WindowTableFaults, StopTheBuild) {
    // The row is put third in an otherwise sound table, so its fault is the only one. GoogleTest
    // takes the message as a regular expression and searches the error output for it, so part of
    // the builder's text is enough.
    struct Case {
        const char* fault;
        ControlDef row;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"two controls of one name", {.name = "Run", .kind = Kind::Label, .left = 0, .top = 0, .width = 10, .height = 10}, "row 2: two controls are named Run"},
        {"a copied row, directly below its twin", {.name = "Tabs", .kind = Kind::Label, .left = 0, .top = 0, .width = 10, .height = 10}, "row 2: two controls are named Tabs"},
        {"a container the window lacks", {.name = "Text", .kind = Kind::Label, .container = "NoBox", .left = 0, .top = 0, .width = 10, .height = 10}, "row 2: Text lies in NoBox"},
        {"a tab page the tab control lacks", {.name = "Text", .kind = Kind::Label, .container = "Tabs", .left = 0, .top = 0, .width = 10, .height = 10, .page = 1}, "row 2: Text lies on page 1 of Tabs"},
        {"a container that is no container", {.name = "Text", .kind = Kind::Label, .container = "Run", .left = 0, .top = 0, .width = 10, .height = 10}, "row 2: Text lies in Run, which is no group box or tab control"},
        {"a group box inside itself", {.name = "Loop", .kind = Kind::GroupBox, .container = "Loop", .left = 0, .top = 0, .width = 10, .height = 10}, "row 2: Loop lies in Loop, whose containers go round in a loop"},
        {"a page of the client area", {.name = "Text", .kind = Kind::Label, .left = 0, .top = 0, .width = 10, .height = 10, .page = 1}, "row 2: Text lies on page 1 of the window"},
        {"a default button that is no button", {.name = "Text", .kind = Kind::EditBox, .left = 0, .top = 0, .width = 10, .height = 10, .defaultButton = "Tabs"}, "row 2: Text names Tabs as its default button"},
        {"a default button off an edit box", {.name = "Text", .kind = Kind::Label, .left = 0, .top = 0, .width = 10, .height = 10, .defaultButton = "Run"}, "row 2: Text has a default button but is no edit box"},
        {"a field named after no label", {.name = "Text", .kind = Kind::EditBox, .left = 0, .top = 0, .width = 10, .height = 10, .label = "Run"}, "row 2: Text is named after Run, which is no label of the window"},
        {"a field named after a missing label", {.name = "Text", .kind = Kind::EditBox, .left = 0, .top = 0, .width = 10, .height = 10, .rowLabel = "Gone"}, "row 2: Text is named after Gone, which is no label"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Rows count from zero, so the case's row is row 2. Its faults lean on these two: Run is a
        // button and so neither container nor label, and Tabs has the single page 0, which puts
        // page 1 out of range.
        const ControlDef controls[] = {
            {.name = "Run",
             .kind = Kind::Button,
             .left = 0,
             .top = 0,
             .width = 10,
             .height = 10,
             .handler = RecordPress},
            {.name = "Tabs",
             .kind = Kind::TabControl,
             .left = 0,
             .top = 20,
             .width = 40,
             .height = 40,
             .caption = "甲",
             .handler = RecordPage},
            c.row,
        };
        const WindowDef faulty{.name = "W",
                               .caption = "",
                               .width = 50,
                               .height = 50,
                               .icon = "",
                               .settings = {},
                               .createdHandler = nullptr,
                               .controls = controls};
        // The death test runs the build in a child process, so the stop ends only the child and
        // the loop goes on to the next case.
        EXPECT_DEATH(BuildWindow(faulty), c.message);
    }
}

} // namespace
