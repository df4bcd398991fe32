// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// What a player reads in the main window's edit boxes: the text line inside
// the frame, and the whole text on hover.
#include "UiTestSupport.h"
#include "calc/MainWindowFields.h"
#include "ui/controls/FieldTip.h"
#include "ui/form/WindowBuilder.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimeZone>
#include <QToolTip>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace calc::main_window;
namespace buttons = ui::windows::main_window::buttons;

using namespace ui;
using ui::ToQString;

class ReadableFields : public ::testing::Test {
protected:
    void SetUp() override {
        window = &LoadStartWindow(windows::MainWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override {
        QToolTip::hideText();
        DisposeWindow(windows::MainWindow());
        uitest::Settle();
    }

    // The worked example of the gem calculator, typed and clicked.
    void computeLevelTenAtPriceThree() {
        uitest::TypeInto(*window, gems::Level, "10");
        uitest::TypeInto(*window, gems::Price, "3");
        uitest::ClickButton(*window, buttons::CalculateGemSynthesis);
    }

    // The pointer rests on the field: Qt sends it a tooltip help event.
    // Returns the tooltip then shown, or nothing when none shows.
    std::optional<QString> hover(std::string_view name) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            ADD_FAILURE() << "an earlier tooltip stays up";
        QLineEdit* edit = uitest::Field(*window, name);
        const QPoint at = edit->rect().center();
        QHelpEvent event(QEvent::ToolTip, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        if (!QToolTip::isVisible()) {
            EXPECT_FALSE(event.isAccepted()) << "no tooltip, yet the event was taken";
            return std::nullopt;
        }
        return QToolTip::text();
    }

    // A fixed "now" for the recovery tip: 09:25 on 20 December 2026, in UTC
    // so that no time zone of the machine moves it.
    void clockAt(QDate date, QTime time) {
        auto* tip = uitest::Field(*window, recovery::Hours)->findChild<FieldTip*>();
        ASSERT_NE(tip, nullptr);
        tip->setClock([=] { return QDateTime(date, time, QTimeZone::utc()); });
    }

    uitest::ScratchProgramDirectory directory;
    Window* window = nullptr;
};

TEST_F(ReadableFields, ACutResultShowsItsWholeTextAndOneThatFitsShowsNone) {
    computeLevelTenAtPriceThree();
    ASSERT_EQ(window->text(gems::Stamina), "10130");
    EXPECT_EQ(hover(gems::Stamina), QStringLiteral("10130"));
    ASSERT_EQ(window->text(gems::LevelOneGems), "512");
    EXPECT_EQ(hover(gems::LevelOneGems), std::nullopt);
    EXPECT_EQ(hover(recovery::Limit), std::nullopt) << "an empty field";
}

// Inside the box's edges a text has its width less a frame pixel and Qt's
// 2-pixel text margin on either side. A text that fills all of it is shown
// whole; one pixel less room cuts it.
TEST_F(ReadableFields, ATextThatExactlyFillsItsBoxShowsNoTipAndOnePixelLessRoomDoes) {
    window->setText(gems::Stamina, "10130");
    QLineEdit* edit = uitest::Field(*window, gems::Stamina);
    const int advance = edit->fontMetrics().horizontalAdvance(edit->text());
    edit->resize(advance + 2 * (1 + 2), edit->height());
    EXPECT_EQ(hover(gems::Stamina), std::nullopt);
    edit->resize(advance + 2 * (1 + 2) - 1, edit->height());
    EXPECT_EQ(hover(gems::Stamina), QStringLiteral("10130"));
}

TEST_F(ReadableFields, TheTipFollowsTheTextAsItIsWhenItShows) {
    uitest::TypeInto(*window, recovery::Limit, "600");
    EXPECT_EQ(hover(recovery::Limit), std::nullopt);
    uitest::TypeInto(*window, recovery::Limit, "6000000000");
    EXPECT_EQ(hover(recovery::Limit), QStringLiteral("6000000000"));
    uitest::TypeInto(*window, recovery::Limit, "60");
    EXPECT_EQ(hover(recovery::Limit), std::nullopt);
}

TEST_F(ReadableFields, HoursTellHoursMinutesSecondsAndWhenThePointsAreFull) {
    uitest::TypeInto(*window, recovery::Limit, "600");
    uitest::TypeInto(*window, recovery::Current, "100");
    uitest::ClickButton(*window, buttons::CalculateRecoveryTime);
    ASSERT_EQ(window->text(recovery::Hours), "5.208333333333333");

    clockAt(QDate(2026, 12, 20), QTime(9, 25, 0));
    EXPECT_EQ(hover(recovery::Hours),
              ToQString("5.208333333333333 小时 = 5 小时 12 分 30 秒，约 14:37 回满"));
    clockAt(QDate(2026, 12, 20), QTime(20, 0, 0));
    EXPECT_EQ(hover(recovery::Hours),
              ToQString("5.208333333333333 小时 = 5 小时 12 分 30 秒，约 明天 01:12 回满"));
    clockAt(QDate(2026, 12, 31), QTime(20, 0, 0));
    EXPECT_EQ(hover(recovery::Hours),
              ToQString("5.208333333333333 小时 = 5 小时 12 分 30 秒，约 明天 01:12 回满"));
}

TEST_F(ReadableFields, HoursThatFitStillTellTheTimeAndFarOnesTheDate) {
    clockAt(QDate(2026, 12, 20), QTime(9, 25, 0));
    window->setText(recovery::Hours, "2");
    EXPECT_EQ(hover(recovery::Hours), ToQString("2 小时 = 2 小时 0 分 0 秒，约 11:25 回满"));
    window->setText(recovery::Hours, "100");
    EXPECT_EQ(hover(recovery::Hours),
              ToQString("100 小时 = 100 小时 0 分 0 秒，约 12月24日 13:25 回满"));
    window->setText(recovery::Hours, "300");
    EXPECT_EQ(hover(recovery::Hours),
              ToQString("300 小时 = 300 小时 0 分 0 秒，约 2027年1月1日 21:25 回满"));
    window->setText(recovery::Hours, "-0");
    EXPECT_EQ(hover(recovery::Hours), ToQString("-0 小时 = 0 小时 0 分 0 秒，约 09:25 回满"));
}

TEST_F(ReadableFields, HoursThatAreNoWaitShowOnlyTheText) {
    clockAt(QDate(2026, 12, 20), QTime(9, 25, 0));
    for (const char* text : {"inf", "nan", "-4", "-0.5", "-inf", "1e+09", "1e+300"}) {
        SCOPED_TRACE(text);
        window->setText(recovery::Hours, text);
        EXPECT_EQ(hover(recovery::Hours), ToQString(text));
    }
    window->setText(recovery::Hours, "");
    EXPECT_EQ(hover(recovery::Hours), std::nullopt);
}

// The calendar writes years in four digits: a wait that ends on the last
// evening of 9999 tells its clock time, one that ends in the year after does
// not.
TEST_F(ReadableFields, AWaitPastTheYear9999TellsNoClockTime) {
    clockAt(QDate(9999, 12, 31), QTime(20, 0, 0));
    window->setText(recovery::Hours, "3.99");
    EXPECT_EQ(hover(recovery::Hours), ToQString("3.99 小时 = 3 小时 59 分 24 秒，约 23:59 回满"));
    window->setText(recovery::Hours, "4");
    EXPECT_EQ(hover(recovery::Hours), ToQString("4"));
}

// Every field a player sees, in every window, tells its whole text on hover;
// a hidden scratch field never shows, so it has no tip.
TEST(FieldTips, EveryVisibleEditBoxOfEveryWindowHasOne) {
    for (const WindowDef* definition : windows::All()) {
        const std::unique_ptr<Window> built = BuildWindow(*definition);
        for (const ControlDef& row : definition->controls) {
            if (row.kind != Kind::EditBox)
                continue;
            SCOPED_TRACE(std::string(definition->name) + " " + std::string(row.name));
            const QList<FieldTip*> tips = built->control(row.name)->findChildren<FieldTip*>();
            EXPECT_EQ(tips.size(), row.visible ? 1 : 0);
        }
    }
}

// The separator is cut at its width by design and tells nothing more.
TEST_F(ReadableFields, ACutLabelShowsNoTip) {
    QWidget* separator = window->control("标签8");
    const QPoint at = separator->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, separator->mapToGlobal(at));
    QApplication::sendEvent(separator, &event);
    EXPECT_FALSE(QToolTip::isVisible());
}

// The skin draws a frame line and nothing inside it: every visible field
// keeps all of its width but the two frame pixels for its text.
TEST_F(ReadableFields, TheSkinTakesNoTextRoomBeyondTheFrameLine) {
    ASSERT_FALSE(qApp->styleSheet().isEmpty()) << "the skin is not applied";
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible())
            continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QRect contents =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        EXPECT_EQ(contents.left(), 1);
        EXPECT_EQ(contents.right(), edit->width() - 2);
        EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
}

// Digits stand in the middle of the room inside the frame, at most a pixel
// off, in every visible 16-pixel field, with the skin and the frame in place.
TEST_F(ReadableFields, DigitsStandInTheMiddleOfTheirBox) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible() || edit->height() != 16)
            continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setText(QStringLiteral("8080"));
        edit->setCursorPosition(0);
        edit->clearFocus();
        const QImage image = edit->grab().toImage();
        // Ink: text-dark pixels inside the frame, away from the rounded corners.
        std::vector<int> rows;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                if (qGray(image.pixel(x, y)) < 192) {
                    rows.push_back(y);
                    break;
                }
        ASSERT_FALSE(rows.empty());
        const int above = rows.front() - 1;
        const int below = image.height() - 2 - rows.back();
        EXPECT_LE(std::abs(above - below), 1) << above << " rows above, " << below << " below";
        EXPECT_GE(below, 1);
        edit->clear();
    }
}

// Moving the text line must not let the caret or the selection, both as tall
// as the font's line box, paint over the frame line of a 16-pixel field.
TEST_F(ReadableFields, CaretAndSelectionStayInsideTheFrame) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible() || edit->height() != 16)
            continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        edit->setText(ToQString("中8"));
        for (const bool selected : {false, true}) {
            SCOPED_TRACE(selected ? "selected" : "caret");
            if (selected)
                edit->selectAll();
            else
                edit->setCursorPosition(1);
            const QImage image = edit->grab().toImage();
            for (const int y : {0, image.height() - 1})
                for (int x = 3; x < image.width() - 3; ++x)
                    ASSERT_EQ(image.pixel(x, y), image.pixel(image.width() / 2, 0))
                        << "the frame line differs at " << x << "," << y;
        }
        edit->clear();
    }
}

} // namespace
