// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "TableFacts.h"
#include "calc/BatchWindowFields.h"
#include "calc/Calculations.h"
#include "ui/form/Window.h"
#include "ui/form/WindowBuilder.h"
#include "ui/look/Look.h"
#include "ui/platform/Text.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Calculation.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using ui::ControlDef;
using ui::Kind;
using ui::ToQString;
namespace buttons = ui::windows::batch_window::buttons;

namespace batch = calc::batch_window;

bool IsTotal(std::string_view field) {
    return field == batch::TotalGems || field == batch::TotalStamina || field == batch::TotalCost;
}

const calc::CalculationDef& Calculation() {
    const std::vector<ui::windows::Calculator> calculators =
        ui::windows::Calculators(ui::windows::BatchWindow());
    for (const ui::windows::Calculator& calculator : calculators)
        if (calculator.row.name == buttons::CalculateGemBatch)
            return calculator.calculation;
    ADD_FAILURE() << "no calculation on the batch window's calculate button";
    return calc::AllCalculations.front();
}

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

    QLineEdit* edit(std::string_view name) const {
        auto* box = window->controlAs<QLineEdit>(name);
        EXPECT_NE(box, nullptr) << name;
        return box;
    }
    QPushButton* button(std::string_view name) const {
        auto* found = window->findChild<QPushButton*>(ToQString(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types as the user does: a click into the field, select what is there,
    // then the keys.
    void type(std::string_view name, const QString& text) {
        QLineEdit* box = edit(name);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void click(std::string_view name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString textOf(std::string_view name) const { return edit(name)->text(); }

    // Three gems, as in the worked example, and every other row zero.
    void typeWorkedExample() {
        const std::pair<QString, QString> gems[] = {{"5", "1.5"}, {"3", "0.75"}, {"8", "2.25"}};
        for (std::size_t row = 0; row < batch::Rows.size(); ++row) {
            const bool given = row < std::size(gems);
            type(batch::Rows[row].level, given ? gems[row].first : "0");
            type(batch::Rows[row].price, given ? gems[row].second : "0");
        }
    }

    // What the calculation gives in memory on the texts the window holds.
    support::MemoryFields inMemory() const {
        support::MemoryFields memory = uitest::InMemory(*window, Calculation());
        Calculation().run(memory);
        return memory;
    }

    std::unique_ptr<ui::Window> window;
};

// Typed with keys and clicked, every field the calculation writes holds
// what it gives in memory on the same texts, and the inputs stay as typed.
TEST_F(BatchWindowTest, WorkedExampleTypedAndClickedFillsEveryFieldItWrites) {
    typeWorkedExample();
    const support::MemoryFields memory = inMemory();
    click(buttons::CalculateGemBatch);
    EXPECT_TRUE(uitest::HoldsWhatItWrote(*window, Calculation(), memory));
    for (calc::FieldName input : Calculation().inputs)
        EXPECT_EQ(textOf(*input).toStdString(), memory.peek(*input)) << *input;
}

TEST_F(BatchWindowTest, EnterInAnyVisibleFieldCalculates) {
    typeWorkedExample();
    const support::MemoryFields memory = inMemory();
    for (const ControlDef& row : ui::windows::BatchWindow().controls) {
        if (row.kind != Kind::EditBox || !row.visible)
            continue;
        SCOPED_TRACE(std::string(row.name));
        edit(batch::TotalGems)->clear();
        QTest::keyClick(edit(row.name), Qt::Key_Return);
        EXPECT_EQ(textOf(batch::TotalGems).toStdString(), memory.peek(batch::TotalGems));
    }
}

TEST_F(BatchWindowTest, ClickOverwritesATypedTotal) {
    typeWorkedExample();
    const support::MemoryFields memory = inMemory();
    type(batch::TotalGems, "999");
    type(batch::TotalStamina, "-1");
    type(batch::TotalCost, "abc");
    click(buttons::CalculateGemBatch);
    EXPECT_TRUE(uitest::HoldsWhatItWrote(*window, Calculation(), memory));
}

TEST_F(BatchWindowTest, LongTotalsShowTheirLeadingDigits) {
    // Level 2.5: stamina 10 * (2^2.5 - 3.5), far longer than its box.
    type(batch::Rows.front().level, "2.5");
    type(batch::Rows.front().price, "1.1");
    click(buttons::CalculateGemBatch);
    for (const std::string_view total : {batch::TotalGems, batch::TotalStamina, batch::TotalCost}) {
        SCOPED_TRACE(std::string(total));
        EXPECT_FALSE(textOf(total).isEmpty());
        EXPECT_EQ(edit(total)->cursorPosition(), 0);
    }
    EXPECT_TRUE(textOf(batch::TotalStamina).startsWith("21.568"));
}

TEST_F(BatchWindowTest, ClearEmptiesEveryField) {
    typeWorkedExample();
    click(buttons::CalculateGemBatch);
    for (std::string_view field : batch::AllFields)
        ASSERT_FALSE(textOf(field).isEmpty()) << field << ": a calculation fills every field";
    click(buttons::ClearFields);
    for (std::string_view field : batch::AllFields)
        EXPECT_EQ(textOf(field), "") << field;
}

// The inputs and the totals show; every other field is a scratch field,
// which never shows nor takes the focus.
TEST_F(BatchWindowTest, ScratchFieldsStayHiddenThroughCalculationAndClear) {
    const auto expectHidden = [&](const char* when) {
        SCOPED_TRACE(when);
        for (std::string_view field : batch::AllFields) {
            const bool shows =
                IsTotal(field) ||
                std::any_of(batch::Rows.begin(), batch::Rows.end(), [&](const batch::Row& row) {
                    return field == row.level || field == row.price;
                });
            EXPECT_EQ(edit(field)->isVisible(), shows) << field;
            if (!shows) {
                EXPECT_EQ(edit(field)->focusPolicy(), Qt::NoFocus) << field;
            }
        }
    };
    expectHidden("when the window shows");
    typeWorkedExample();
    click(buttons::CalculateGemBatch);
    expectHidden("after a calculation");
    click(buttons::ClearFields);
    expectHidden("after a clear");
}

TEST_F(BatchWindowTest, TabGoesRowByRowThenTotalsThenButtons) {
    std::vector<QString> expected;
    for (const batch::Row& row : batch::Rows) {
        expected.push_back(ToQString(row.level));
        expected.push_back(ToQString(row.price));
    }
    for (const std::string_view total : {batch::TotalGems, batch::TotalStamina, batch::TotalCost})
        expected.push_back(ToQString(total));
    expected.push_back(ToQString(buttons::CalculateGemBatch));
    expected.push_back(ToQString(buttons::ClearFields));
    expected.push_back(expected.front()); // and round again

    QWidget* first = edit(batch::Rows.front().level);
    first->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
    std::vector<QString> visited{QApplication::focusWidget()->objectName()};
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
            if (r.left() < box->x() && r.top() <= box->geometry().center().y() &&
                r.bottom() >= box->geometry().center().y())
                left.push_back(label);
        }
        std::sort(left.begin(), left.end(),
                  [](const QLabel* a, const QLabel* b) { return a->x() > b->x(); });
        return left.at(static_cast<std::size_t>(nth))->text().remove(':');
    };
    std::set<QString> names;
    std::size_t shown = 0;
    for (const batch::Row& row : batch::Rows) {
        const struct {
            std::string_view field;
            int labelsBetween; // between the row's caption and the field's own
        } fields[] = {{row.level, 0}, {row.price, 1}};
        for (const auto& [field, between] : fields) {
            SCOPED_TRACE(std::string(field));
            const QLineEdit* box = edit(field);
            EXPECT_EQ(box->accessibleName(),
                      labelLeftOf(box, between + 1) + ' ' + labelLeftOf(box, 0));
            names.insert(box->accessibleName());
            ++shown;
        }
    }
    for (const std::string_view total : {batch::TotalGems, batch::TotalStamina, batch::TotalCost}) {
        SCOPED_TRACE(std::string(total));
        EXPECT_EQ(edit(total)->accessibleName(), labelLeftOf(edit(total), 0));
        names.insert(edit(total)->accessibleName());
        ++shown;
    }
    EXPECT_EQ(names.size(), shown) << "every visible field has a name of its own";
}

// Every control lies in the client area itself; only edit boxes hide, and
// each of those is a field the header names; a field that shows runs the
// calculation on Enter; only the buttons are bound.
TEST(BatchWindowDefinitionTest, EveryRowIsOfItsKindAndBound) {
    const ui::WindowDef& definition = ui::windows::BatchWindow();
    std::set<std::string_view> names;
    for (const ControlDef& row : definition.controls) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(names.insert(row.name).second) << "two controls of one name";
        EXPECT_TRUE(row.container.empty());
        if (!row.visible) {
            EXPECT_EQ(row.kind, Kind::EditBox);
        }
        if (row.kind == Kind::EditBox && row.visible) {
            EXPECT_EQ(row.defaultButton, buttons::CalculateGemBatch);
        } else {
            EXPECT_TRUE(row.defaultButton.empty());
        }
        EXPECT_EQ(row.handler != nullptr, row.kind == Kind::Button);
    }
    EXPECT_EQ(definition.createdHandler, nullptr);
}

// The header's fields are the window's edit boxes, each once, and its list
// of all of them misses none.
TEST(BatchWindowDefinitionTest, FieldsHeaderNamesTheWindowsEditBoxes) {
    std::set<std::string_view> listed(batch::AllFields.begin(), batch::AllFields.end());
    EXPECT_EQ(listed.size(), batch::AllFields.size()) << "a field is listed twice";
    for (const ControlDef& row : ui::windows::BatchWindow().controls) {
        if (row.kind == Kind::EditBox) {
            EXPECT_TRUE(listed.erase(row.name) == 1) << row.name << " is not in AllFields";
        }
    }
    for (std::string_view field : listed)
        ADD_FAILURE() << field << " of AllFields is no edit box of the window";
}

TEST_F(BatchWindowTest, VisibleControlsLieInsideTheClientArea) {
    const ui::WindowDef& definition = ui::windows::BatchWindow();
    ASSERT_EQ(window->frameGeometry().size(), QSize(definition.width, definition.height))
        << "the outer size";
    const QRect client = window->rect();
    for (const ControlDef& row : ui::windows::BatchWindow().controls) {
        const QWidget* control = window->control(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        if (row.visible) {
            EXPECT_TRUE(client.contains(control->geometry())) << row.name;
        }
    }
}

// Every caption shows whole in the font the window resolved. A caption a
// little wider than its rectangle (a few are, in the look's font) grows it to
// the right; every other label keeps its rectangle.
TEST_F(BatchWindowTest, EveryCaptionShowsWhole) {
    const QFontInfo resolved(window->font());
    ASSERT_TRUE(ui::look::FontFamilies().contains(resolved.family()))
        << "resolved " << resolved.family().toStdString();
    for (const ControlDef& row : ui::windows::BatchWindow().controls) {
        if (row.kind != Kind::Label && row.kind != Kind::Button)
            continue;
        SCOPED_TRACE(std::string(row.name));
        const QWidget* control = window->control(row.name);
        const QString caption = ui::ToQString(row.caption);
        EXPECT_LE(control->fontMetrics().horizontalAdvance(caption),
                  control->contentsRect().width());
        const QRect drawn(row.left, row.top, row.width, row.height);
        if (control->fontMetrics().horizontalAdvance(caption) > row.width) {
            EXPECT_GT(control->width(), row.width);
            EXPECT_EQ(control->geometry().topLeft(), drawn.topLeft());
            EXPECT_EQ(control->height(), row.height);
        } else {
            EXPECT_EQ(control->geometry(), drawn);
        }
    }
}

} // namespace
