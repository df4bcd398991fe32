// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "calc/BatchWindowFields.h"
#include "ui/form/Window.h"
#include "ui/form/WindowBuilder.h"
#include "ui/look/Look.h"
#include "ui/platform/Text.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using ui::ControlDef;
using ui::Kind;
using ui::ToQString;
namespace buttons = ui::windows::batch_window::buttons;

// The object name of an edit box from its number, so Field(9) is "编辑框9". Tests find the boxes by
// this name.
QString Field(int number) {
    return QStringLiteral("编辑框%1").arg(number);
}

// Field numbers of gem row r (1 to 11): the two inputs, then the five
// scratch fields in the order the calculation fills them.
int LevelField(int row) {
    return row;
}
// Prices follow the eleven levels: row 1 has field 12 and row 11 has field 22, just before the
// totals.
int PriceField(int row) {
    return 11 + row;
}

constexpr int LastField = 80;
// Five scratch fields for each of eleven rows make 55, which fill 26 to 80. The fields below 26
// are the visible ones.
constexpr int FirstScratchField = 26;
constexpr int GemTotalField = 23, StaminaTotalField = 24, CostTotalField = 25;

// Drives a real window through mouse and keys, and reads results back from its edit boxes. Each
// test gets a fresh window, so no text carries over from one test to the next.
class BatchWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window = ui::BuildWindow(ui::windows::BatchWindow());
        window->show();
        window->activateWindow();
        // Focus belongs to the active window. Without this wait, QApplication::focusWidget() could
        // still be null when the Tab test reads it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Finds hidden boxes as well as visible ones, so the scratch fields can be read the same way
    // as the inputs.
    QLineEdit* edit(int number) const {
        auto* box = window->findChild<QLineEdit*>(Field(number));
        EXPECT_NE(box, nullptr) << Field(number).toStdString();
        return box;
    }
    QPushButton* button(std::string_view name) const {
        auto* found = window->findChild<QPushButton*>(ToQString(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types as the user does: a click into the field, select what is there,
    // then the keys.
    void type(int number, const QString& text) {
        QLineEdit* box = edit(number);
        QTest::mouseClick(box, Qt::LeftButton);
        // With the old text selected, the first key replaces it. An empty text sends no key and
        // would leave the old one standing, so a test that wants an empty field calls clear()
        // instead.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void click(std::string_view name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString textOf(int number) const { return edit(number)->text(); }

    // The batch worked example: three gems, the other eight rows all zero.
    void typeWorkedExample() {
        const std::map<int, std::pair<QString, QString>> rows{
            {1, {"5", "1.5"}}, {2, {"3", "0.75"}}, {3, {"8", "2.25"}}};
        // Rows without a gem get a typed "0" and are not left blank, so all 22 inputs hold a text
        // afterwards. The clear test relies on that.
        for (int row = 1; row <= 11; ++row) {
            const auto found = rows.find(row);
            type(LevelField(row), found == rows.end() ? "0" : found->second.first);
            type(PriceField(row), found == rows.end() ? "0" : found->second.second);
        }
    }

    std::unique_ptr<ui::Window> window;
};

TEST_F(BatchWindowTest, WorkedExampleTypedAndClickedGivesItsTotals) {
    typeWorkedExample();
    click(buttons::CalculateGemBatch);
    // Level L counts as 2^(L-1) level-one gems: 16 + 4 + 128 = 148 for levels 5, 3 and 8. The zero
    // rows add nothing.
    EXPECT_EQ(textOf(GemTotalField), "148");
    // Stamina is 10 * (2^L - L - 1) a row: 260 + 40 + 2470 = 2770.
    EXPECT_EQ(textOf(StaminaTotalField), "2770");
    // Level-one gems times price: 16 * 1.5 + 4 * 0.75 + 128 * 2.25 = 24 + 3 + 288 = 315.
    EXPECT_EQ(textOf(CostTotalField), "315");
    // The scratch fields of row 3 and of a zero row, as the steps left them.
    EXPECT_EQ(textOf(28), "7");
    // Field 36 + 3 holds the level-one gems of row 3, 2^(8-1).
    EXPECT_EQ(textOf(39), "128");
    // Field 69 + 11 is the stamina of row 11, where level 0 gives 10 * (1 - 0 - 1) = 0.
    EXPECT_EQ(textOf(80), "0");
    // Field 25 + 4 is the level less one of row 4, 0 - 1.
    EXPECT_EQ(textOf(29), "-1");
    // The inputs stay as typed.
    EXPECT_EQ(textOf(LevelField(2)), "3");
    EXPECT_EQ(textOf(PriceField(3)), "2.25");
}

TEST_F(BatchWindowTest, EnterInAnyVisibleFieldCalculates) {
    typeWorkedExample();
    for (int number = 1; number <= CostTotalField; ++number) {
        SCOPED_TRACE(Field(number).toStdString());
        // Emptied before each key, or the 148 of the round before would pass for a new result. The
        // inputs need no retyping, since a calculation leaves them as they are.
        edit(GemTotalField)->clear();
        QTest::keyClick(edit(number), Qt::Key_Return);
        EXPECT_EQ(textOf(GemTotalField), "148");
    }
}

// The totals can be edited but are no inputs: whatever stands there, even a text that is no
// number, is replaced and does not disturb the sums.
TEST_F(BatchWindowTest, ClickOverwritesATypedTotal) {
    typeWorkedExample();
    type(GemTotalField, "999");
    type(StaminaTotalField, "-1");
    type(CostTotalField, "abc");
    click(buttons::CalculateGemBatch);
    EXPECT_EQ(textOf(GemTotalField), "148");
    EXPECT_EQ(textOf(StaminaTotalField), "2770");
    EXPECT_EQ(textOf(CostTotalField), "315");
}

TEST_F(BatchWindowTest, LongTotalsShowTheirLeadingDigits) {
    // Level 2.5: stamina 10 * (2^2.5 - 3.5), far longer than its box.
    type(LevelField(1), "2.5");
    type(PriceField(1), "1.1");
    click(buttons::CalculateGemBatch);
    for (const int total : {GemTotalField, StaminaTotalField, CostTotalField}) {
        SCOPED_TRACE(Field(total).toStdString());
        EXPECT_FALSE(textOf(total).isEmpty());
        // A line edit scrolls to keep its cursor in view, so only a cursor at the start shows the
        // first digits of a text too long for the box.
        EXPECT_EQ(edit(total)->cursorPosition(), 0);
    }
    // 2^2.5 is about 5.65685, less 3.5 is 2.15685, times 10 is 21.5685. The ten rows left blank
    // add nothing.
    EXPECT_TRUE(textOf(StaminaTotalField).startsWith("21.568"));
}

TEST_F(BatchWindowTest, ClearEmptiesAllEightyFields) {
    typeWorkedExample();
    click(buttons::CalculateGemBatch);
    // Every field must hold a text first, or the check after the clear would pass for fields that
    // were empty all along.
    for (int number = 1; number <= LastField; ++number)
        ASSERT_FALSE(textOf(number).isEmpty()) << "a calculation fills every field";
    click(buttons::ClearFields);
    for (int number = 1; number <= LastField; ++number)
        EXPECT_EQ(textOf(number), "") << Field(number).toStdString();
}

TEST_F(BatchWindowTest, ScratchFieldsStayHiddenThroughCalculationAndClear) {
    // Checks both sides of the split at field 26. The visible fields are checked too because
    // isVisible() is false for every child of a hidden window, which would make the scratch fields
    // pass for the wrong reason.
    const auto expectHidden = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int number = FirstScratchField; number <= LastField; ++number) {
            EXPECT_FALSE(edit(number)->isVisible()) << Field(number).toStdString();
            EXPECT_EQ(edit(number)->focusPolicy(), Qt::NoFocus) << Field(number).toStdString();
        }
        for (int number = 1; number < FirstScratchField; ++number)
            EXPECT_TRUE(edit(number)->isVisible()) << Field(number).toStdString();
    };
    expectHidden("when the window shows");
    typeWorkedExample();
    click(buttons::CalculateGemBatch);
    expectHidden("after a calculation");
    click(buttons::ClearFields);
    expectHidden("after a clear");
}

// The order differs from the field numbers: 1, 12, 2, 13 and so on to 11, 22, then 23, 24, 25 and
// the two buttons. A scratch field or a label that took the focus would show as an extra stop.
TEST_F(BatchWindowTest, TabGoesRowByRowThenTotalsThenButtons) {
    std::vector<QString> expected;
    for (int row = 1; row <= 11; ++row) {
        expected.push_back(Field(LevelField(row)));
        expected.push_back(Field(PriceField(row)));
    }
    for (const int total : {GemTotalField, StaminaTotalField, CostTotalField})
        expected.push_back(Field(total));
    expected.push_back(ToQString(buttons::CalculateGemBatch));
    expected.push_back(ToQString(buttons::ClearFields));
    expected.push_back(Field(1)); // and round again

    edit(1)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), edit(1));
    std::vector<QString> visited{QApplication::focusWidget()->objectName()};
    // Starts at 1 because visited already holds the first field. The 28 expected stops take 27
    // presses of Tab, the last of which closes the circle.
    for (std::size_t step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
}

// Each visible field is named for a screen reader after what is drawn to its
// left: the row caption and the column caption, or the total's caption.
TEST_F(BatchWindowTest, AccessibleNamesReadTheCaptionsBesideEachField) {
    const auto labelLeftOf = [&](const QLineEdit* box, int nth) {
        // The nth label to the left on the field's line, counting from the field.
        std::vector<QLabel*> left;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            const QRect r = label->geometry();
            // A label is on the field's line if it starts left of the field and its height spans
            // the field's middle. Tops need not match, as labels and boxes differ in height.
            if (r.left() < box->x() && r.top() <= box->geometry().center().y() &&
                r.bottom() >= box->geometry().center().y())
                left.push_back(label);
        }
        // Rightmost first, so index 0 is the label nearest to the field.
        std::sort(left.begin(), left.end(),
                  [](const QLabel* a, const QLabel* b) { return a->x() > b->x(); });
        // at() throws if the line has too few labels, which fails the test with no read past the
        // end. The colon is drawn but is no part of the spoken name.
        return left.at(static_cast<std::size_t>(nth))->text().remove(':');
    };
    std::set<QString> names;
    for (int number = 1; number < FirstScratchField; ++number) {
        SCOPED_TRACE(Field(number).toStdString());
        const QLineEdit* box = edit(number);
        QString expected;
        // Left of a level box come its column caption and then the row caption. A price box has
        // the level's column caption in between, so its row caption is one further, at 2. A total
        // has a single caption of its own.
        if (number <= 11)
            expected = labelLeftOf(box, 1) + ' ' + labelLeftOf(box, 0);
        else if (number <= 22)
            expected = labelLeftOf(box, 2) + ' ' + labelLeftOf(box, 0);
        else
            expected = labelLeftOf(box, 0);
        EXPECT_EQ(box->accessibleName(), expected);
        names.insert(box->accessibleName());
    }
    EXPECT_EQ(names.size(), 25u) << "every visible field has a name of its own";
}

// Checks the definition's rows without building a window. The rules on names, default buttons and
// handlers hold for every row, the counts for the whole list.
TEST(BatchWindowDefinitionTest, HasTheKindsAndCountsOfTheWindow) {
    const ui::WindowDef& definition = ui::windows::BatchWindow();
    std::map<Kind, int> kinds;
    std::set<std::string_view> names;
    int hidden = 0;
    for (const ControlDef& row : definition.controls) {
        ++kinds[row.kind];
        EXPECT_TRUE(names.insert(row.name).second) << "two controls named " << row.name;
        EXPECT_TRUE(row.container.empty()) << row.name;
        if (!row.visible) {
            ++hidden;
            EXPECT_EQ(row.kind, Kind::EditBox) << row.name;
        }
        // The default button is what Enter presses, so it is set on the visible edit boxes and on
        // nothing else.
        if (row.kind == Kind::EditBox && row.visible)
            EXPECT_EQ(row.defaultButton, buttons::CalculateGemBatch) << row.name;
        else
            EXPECT_TRUE(row.defaultButton.empty()) << row.name;
        EXPECT_EQ(row.handler != nullptr, row.kind == Kind::Button) << row.name;
    }
    EXPECT_EQ(kinds[Kind::Label], 49);
    EXPECT_EQ(kinds[Kind::EditBox], 80);
    EXPECT_EQ(kinds[Kind::Button], 2);
    // 49 + 80 + 2 = 131, so with all names distinct there is no room for a control of another
    // kind.
    EXPECT_EQ(names.size(), 131u);
    // Five scratch fields in each of eleven rows.
    EXPECT_EQ(hidden, 55);
    for (int number = 1; number <= LastField; ++number)
        EXPECT_TRUE(names.count(Field(number).toStdString()) == 1) << number;
    for (int number = 1; number <= 49; ++number)
        EXPECT_TRUE(names.count(QStringLiteral("标签%1").arg(number).toStdString()) == 1) << number;
    EXPECT_EQ(definition.createdHandler, nullptr);
}

// The one home of the field names against the names the window must have:
// a slip there would move a calculation onto another field.
TEST(BatchWindowDefinitionTest, FieldsHeaderNamesTheWindowsEditBoxes) {
    namespace batch = calc::batch_window;
    // Ties a name from the calculation's header to its number and to a row of the definition. A
    // failed ASSERT leaves only this lambda, so the remaining fields are still checked.
    const auto expectField = [](std::string_view name, int number, bool visible) {
        EXPECT_EQ(ui::ToQString(name), Field(number));
        // The iterators come from separate calls, which can be compared only because BatchWindow()
        // gives the same object each time.
        const auto row = std::find_if(ui::windows::BatchWindow().controls.begin(),
                                      ui::windows::BatchWindow().controls.end(),
                                      [&](const ControlDef& c) { return c.name == name; });
        ASSERT_NE(row, ui::windows::BatchWindow().controls.end()) << number;
        EXPECT_EQ(row->kind, Kind::EditBox) << number;
        EXPECT_EQ(row->visible, visible) << number;
    };
    for (int r = 1; r <= 11; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        // Rows counts from 0 while the field numbers count from 1. Each column is a block of
        // eleven, so row 3 has fields 3, 14, 28, 39, 50, 61 and 72.
        const batch::Row& row = batch::Rows[static_cast<std::size_t>(r - 1)];
        expectField(row.level, r, true);
        expectField(row.price, 11 + r, true);
        expectField(row.levelLessOne, 25 + r, false);
        expectField(row.levelOneGems, 36 + r, false);
        expectField(row.cost, 47 + r, false);
        expectField(row.powerOfLevel, 58 + r, false);
        expectField(row.stamina, 69 + r, false);
    }
    expectField(batch::TotalGems, GemTotalField, true);
    expectField(batch::TotalStamina, StaminaTotalField, true);
    expectField(batch::TotalCost, CostTotalField, true);
    // AllFields must be in number order as well as complete: index 0 is field 1 and index 79 is
    // field 80.
    for (int number = 1; number <= LastField; ++number)
        EXPECT_EQ(batch::AllFields[static_cast<std::size_t>(number - 1)],
                  Field(number).toStdString());
}

TEST_F(BatchWindowTest, VisibleControlsLieInsideTheClientArea) {
    ASSERT_EQ(window->frameGeometry().size(), QSize(338, 422)) << "the outer size";
    // rect() starts at 0, 0 and leaves out the border, and a child's geometry is relative to its
    // parent, so the two compare directly for controls placed straight on the window.
    const QRect client = window->rect();
    for (const ControlDef& row : ui::windows::BatchWindow().controls) {
        const QWidget* control = window->control(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        // A hidden field may lie anywhere, but it must exist, as the calculation writes to it.
        if (row.visible) {
            EXPECT_TRUE(client.contains(control->geometry())) << row.name;
        }
    }
}

// Every caption shows whole in the font the window resolved. Three captions
// are a little wider than their rectangles and grow to the right; all other
// labels keep theirs.
TEST_F(BatchWindowTest, EveryCaptionShowsWhole) {
    // QFontInfo tells the font really in use, not the one asked for. Text widths depend on it, so
    // with a font outside the list the checks below would say nothing about the layout.
    const QFontInfo resolved(window->font());
    ASSERT_TRUE(ui::look::FontFamilies().contains(resolved.family()))
        << "resolved " << resolved.family().toStdString();
    const std::set<std::string_view> growing{"标签10", "标签11", "标签45"};
    for (const ControlDef& row : ui::windows::BatchWindow().controls) {
        if (row.kind != Kind::Label && row.kind != Kind::Button)
            continue;
        SCOPED_TRACE(std::string(row.name));
        const QWidget* control = window->control(row.name);
        const QString caption = ui::ToQString(row.caption);
        // Measured against the inside of the control, since a frame or margin takes room from the
        // caption.
        EXPECT_LE(control->fontMetrics().horizontalAdvance(caption),
                  control->contentsRect().width());
        const QRect drawn(row.left, row.top, row.width, row.height);
        // These three must really be wider than drawn, while their corner and height stay. A
        // caption that comes to fit its rectangle has to leave the set, and one that outgrows it
        // has to join.
        if (growing.count(row.name)) {
            EXPECT_GT(control->width(), row.width);
            EXPECT_EQ(control->geometry().topLeft(), drawn.topLeft());
            EXPECT_EQ(control->height(), row.height);
        } else {
            EXPECT_EQ(control->geometry(), drawn);
        }
    }
}

} // namespace
