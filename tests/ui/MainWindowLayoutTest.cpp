// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The main window as built from its table: the invariants that a slip in the
// table or the builder breaks, not a second copy of the table.
#include "TableFacts.h"
#include "UiTestSupport.h"
#include "calc/MainWindowFields.h"
#include "ui/Identity.h"
#include "ui/controls/TransparentLabel.h"
#include "ui/controls/WrapLabel.h"
#include "ui/form/WindowBuilder.h"
#include "ui/look/GroupBoxFrame.h"
#include "ui/look/Look.h"
#include "ui/windows/Calculation.h"
#include "ui/windows/WindowActions.h"
#include "ui/windows/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ui;
using ui::ToQString;

// Checks the built main window against its definition table: that widgets, geometry, captions,
// fonts and focus order follow from the rows. A new window is built and shown before each test,
// because visibility, mapped positions and grabbed pixels mean little until it is exposed; if that
// wait fails, the test body is skipped. Most tests walk the table's rows and look the widget up by
// the row's name, while a few start from the widgets, so that what the table does not explain is
// noticed too. The definition is held by reference and shared, and the window belongs to the
// fixture and goes with it.
class MainWindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        window = BuildWindow(definition);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The first row of the kind that shows.
    std::string_view findRowOfKindThatShows(Kind kind) const {
        // Rows are tried in table order, and an empty name comes back when no visible row has the
        // kind.
        for (const ControlDef& row : definition.controls)
            if (row.kind == kind && row.visible)
                return row.name;
        return {};
    }

    const WindowDef& definition = windows::MainWindow();
    std::unique_ptr<Window> window;
};

// Each row of the table is one widget of its kind under its name, and the
// window has no other.
TEST_F(MainWindowLayout, EveryRowIsOneWidgetOfItsKindUnderItsName) {
    std::set<std::string_view> names;
    std::map<Kind, int> rows;
    for (const ControlDef& row : definition.controls) {
        SCOPED_TRACE(std::string(row.name));
        // The insert reports false for a name already seen, so a duplicate fails here even though
        // the lookup below would still find a widget for it.
        EXPECT_TRUE(names.insert(row.name).second) << "two controls of one name";
        ++rows[row.kind];
        QWidget* control = window->control(row.name);
        ASSERT_NE(control, nullptr);
        switch (row.kind) {
        case Kind::EditBox:
            EXPECT_NE(qobject_cast<QLineEdit*>(control), nullptr);
            break;
        case Kind::Label:
            EXPECT_NE(qobject_cast<QLabel*>(control), nullptr);
            // A plain label must not have been built as the transparent kind, which has its own
            // rows and its own count at the end.
            EXPECT_EQ(qobject_cast<TransparentLabel*>(control), nullptr);
            break;
        case Kind::Button:
            EXPECT_NE(qobject_cast<QPushButton*>(control), nullptr);
            break;
        case Kind::GroupBox:
            EXPECT_NE(qobject_cast<QGroupBox*>(control), nullptr);
            break;
        case Kind::TransparentLabel:
            EXPECT_NE(qobject_cast<TransparentLabel*>(control), nullptr);
            break;
        // These kinds are listed rather than left to a default, so a compiler can still warn when
        // a new kind has no case here.
        case Kind::PictureBox:
        case Kind::TabControl:
            ADD_FAILURE() << "the main window has no picture box or tab control";
            break;
        }
    }
    // The search goes through all nested levels, so widgets inside group boxes count too. With 20
    // edit box rows, a 21st line edit that no row accounts for fails here. A kind without rows
    // reads as 0 from the map.
    EXPECT_EQ(window->findChildren<QLineEdit*>().size(), rows[Kind::EditBox]);
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), rows[Kind::Button]);
    EXPECT_EQ(window->findChildren<QGroupBox*>().size(), rows[Kind::GroupBox]);
    EXPECT_EQ(window->findChildren<TransparentLabel*>().size(), rows[Kind::TransparentLabel]);
}

// The fields header and the table agree on which fields show: what the
// player types in and the clear button empties is shown, and what shows is emptied; a
// field that does not show is a scratch field, which a calculation writes
// before it reads it.
TEST_F(MainWindowLayout, TheFieldsThatShowAreTheInputsAndResultsThatClearEmpties) {
    using calc::main_window::ClearedFields;
    // Gathers the write targets of all calculators before any hidden field is judged, since one
    // calculator may write a field that another leaves alone.
    std::set<std::string_view> written;
    for (const windows::Calculator& calculator : windows::Calculators(definition)) {
        for (calc::FieldName input : calculator.calculation.inputs) {
            const ControlDef* row = FindRow(definition.controls, *input);
            ASSERT_NE(row, nullptr) << *input;
            EXPECT_TRUE(row->visible) << "the input " << *input << " does not show";
        }
        for (const calc::FieldWrite& write : calculator.calculation.writes)
            written.insert(*write.field);
    }
    for (const ControlDef* row : uitest::RowsOf(definition, Kind::EditBox)) {
        SCOPED_TRACE(std::string(row->name));
        const bool cleared =
            std::find(ClearedFields.begin(), ClearedFields.end(), row->name) != ClearedFields.end();
        // The equality works both ways: a visible field missing from the cleared list fails, and
        // so does a hidden field that is on it.
        EXPECT_EQ(cleared, row->visible) << (row->visible ? "shows, but the clear leaves it"
                                                          : "is hidden, but the clear empties it");
        if (!row->visible) {
            EXPECT_TRUE(written.contains(row->name)) << "hidden, but no calculation writes it";
        }
        // A widget counts as visible only when its ancestors are shown as well, so this also
        // catches a field inside a hidden container.
        EXPECT_EQ(window->control(row->name)->isVisible(), row->visible);
    }
}

// Containment is tested twice, because a control can fit its group box while the box itself runs
// past the window's edge.
TEST_F(MainWindowLayout, EveryVisibleControlLiesInsideItsContainerAndTheClientArea) {
    const QRect client = window->rect();
    for (const ControlDef& row : definition.controls) {
        if (!row.visible)
            continue; // the scratch fields hang over their box's edge by design
        SCOPED_TRACE(std::string(row.name));
        QWidget* control = window->control(row.name);
        EXPECT_TRUE(control->isVisible());
        // The geometry is relative to the parent, so it is compared with the parent's own
        // rectangle, which starts at 0,0.
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << "outside its container";
        // Mapping adds up the offsets of all the parents: a control at 10,20 in a box at 100,50
        // lies at 110,70 in the window.
        const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(client.contains(inWindow)) << "outside the client area";
    }
}

TEST_F(MainWindowLayout, OpensAtItsOuterSizeAndPlaceAndCannotResize) {
    EXPECT_EQ(window->windowTitle(), ToQString(identity::MainWindowCaption));
    // The frame geometry includes the title bar and borders where the platform draws them, so the
    // table's width and height are the outer size, not that of the client area.
    EXPECT_EQ(window->frameGeometry(), QRect(definition.settings.left, definition.settings.top,
                                             definition.width, definition.height));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(48, 48)));
}

// Any visible label may carry the credit, so moving or renaming it in the table does not break
// this.
TEST_F(MainWindowLayout, ShowsTheAuthorsCredit) {
    const auto shown = window->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QLabel* label) {
        return label->isVisible() && label->text() == ToQString(identity::Credit);
    })) << identity::Credit;
}

TEST_F(MainWindowLayout, DefaultFontResolvesToTheCjkFaceAskedFor) {
    // The window's font only repeats what was requested; the font info tells which face was really
    // matched.
    const QFontInfo resolved(window->font());
    EXPECT_TRUE(look::FontFamilies().contains(resolved.family()))
        << "fontconfig substituted " << resolved.family().toStdString();
    EXPECT_EQ(resolved.pixelSize(), LinePitch);
    const QFontMetrics metrics(window->font());
    // The layout counts on a full-width character taking one pitch and a digit half of it: with a
    // pitch of 12, that is 12 and 6 pixels. A substitute face with other advances would shift
    // where captions end.
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("中")), LinePitch);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("8")), LinePitch / 2);
}

TEST_F(MainWindowLayout, EveryVisibleCaptionShowsWhole) {
    for (const ControlDef& row : definition.controls) {
        if (row.caption.empty() || row.fit == Fit::Clip)
            continue; // the separator is cut at its width on purpose
        SCOPED_TRACE(std::string(row.name));
        QWidget* control = window->control(row.name);
        const QFontMetrics metrics(control->font());
        const int advance = metrics.horizontalAdvance(ToQString(row.caption));
        // The wrapping label is tried first, so that its caption is measured line by line and not
        // as one long line.
        if (auto* wrapped = qobject_cast<WrapLabel*>(control)) {
            const QStringList lines = wrapped->lines();
            // Joining the lines without a separator must give back the caption, so no character
            // may be lost or added at a break.
            EXPECT_EQ(lines.join(QString()), ToQString(row.caption));
            // Three lines at a pitch of 12 need a height of at least 36.
            EXPECT_LE(lines.size() * LinePitch, control->height());
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), control->width()) << line.toStdString();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), ToQString(row.caption));
            EXPECT_LE(advance, label->contentsRect().width());
            EXPECT_EQ(label->width(), row.width) << "only a caption that does not fit may grow";
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            // Leaves 4 pixels of the button's width for its edges: a button 60 wide takes a
            // caption of up to 56.
            EXPECT_LE(advance, button->width() - 4);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            // The 16 pixels are 8 on either side, matching the 8 pixels at which the frame line
            // test starts looking for the caption.
            EXPECT_LE(advance, group->width() - 16);
        }
    }
}

TEST_F(MainWindowLayout, GroupBoxCaptionsSitOnTheirFrameLines) {
    for (const ControlDef* row : uitest::RowsOf(definition, Kind::GroupBox)) {
        SCOPED_TRACE(std::string(row->name));
        auto* group = window->controlAs<QGroupBox>(row->name);
        // Pixels are addressed by widget coordinates below, which holds while the grab has one
        // image pixel per widget pixel.
        const QImage image = group->grab().toImage();
        const QColor background = group->palette().color(QPalette::Window);
        const auto inked = [&](int x, int y) { return image.pixelColor(x, y) != background; };
        // The top frame line, found right of the caption where nothing else is drawn.
        const int x = group->width() - 20;
        // Walks down one column to the first pixel unlike the background. If there is none, the
        // walk ends at the image height, which the limit of 12 rejects for any box at least that
        // tall.
        int frameRow = 0;
        while (frameRow < image.height() && !inked(x, frameRow))
            ++frameRow;
        ASSERT_LT(frameRow, 12) << "the frame must start within the first text line";
        // The caption's ink reaches both above and below that line.
        const int captionWidth = group->fontMetrics().horizontalAdvance(group->title());
        // Both start beyond the reachable rows, so a caption that left no ink fails both
        // comparisons. With the frame at row 6, ink from row 1 to row 11 passes. The frame line
        // alone does not, as its own row is neither above nor below itself.
        int inkTop = image.height(), inkBottom = -1;
        for (int y = 0; y < 20; ++y)
            for (int cx = 8; cx < 8 + captionWidth; ++cx)
                if (inked(cx, y)) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
        EXPECT_LT(inkTop, frameRow);
        EXPECT_GT(inkBottom, frameRow);
    }
}

// Without a skin the look's style draws a group box, with the skin the
// style-sheet style does; both must draw its frame line where the tables
// placed the controls inside.
TEST_F(MainWindowLayout, GroupBoxFrameLinesStandAlikeWithAndWithoutTheSkin) {
    // The first row that differs from the top row, right of the caption.
    const auto frameRow = [&](std::string_view name) {
        auto* group = window->controlAs<QGroupBox>(name);
        const QImage image = group->grab().toImage();
        const int x = group->width() - 20;
        // Row 0 is the reference, so the search starts at 1. Comparing with it rather than with a
        // palette colour keeps the measure valid when the skin changes the background.
        int row = 1;
        while (row < image.height() && image.pixel(x, row) == image.pixel(x, 0))
            ++row;
        return row;
    };
    for (const ControlDef* row : uitest::RowsOf(definition, Kind::GroupBox)) {
        SCOPED_TRACE(std::string(row->name));
        EXPECT_EQ(frameRow(row->name), look::groupbox::FrameLine);
        qApp->setStyleSheet(QString::fromUtf8(EmbeddedSkin()));
        EXPECT_EQ(frameRow(row->name), look::groupbox::FrameLine) << "with the skin";
        // The style sheet belongs to the application and would outlive this test. It is cleared
        // within the loop so that the next box is first measured without the skin; the checks
        // above do not abort, so this line is reached even after a mismatch.
        qApp->setStyleSheet(QString());
    }
}

TEST_F(MainWindowLayout, ALineOfTextFitsInsideEveryVisibleEditBox) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible())
            continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        QStyleOptionFrame option;
        option.initFrom(edit);
        // Filling the option from the widget does not set the line width, so the style's frame
        // width is put in by hand; otherwise the contents rectangle could come out too large.
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect text =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // The tight rectangle covers the drawn ink only, not the taller line box. One pixel of
        // shortfall is allowed: ink 12 high passes in a room of 11.
        const QRect ink = QFontMetrics(edit->font()).tightBoundingRect(QStringLiteral("中8"));
        EXPECT_GE(text.height(), ink.height() - 1);
        EXPECT_GE(edit->width(), 24);
    }
}

TEST_F(MainWindowLayout, EveryVisibleFieldIsNamedAfterTheCaptionToItsLeft) {
    // Label and field may have different parents, so both are brought into window coordinates
    // before they are compared.
    const auto inWindow = [&](QWidget* w) {
        return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
    };
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible())
            continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        const QRect field = inWindow(edit);
        // The caption is the nearest label on the field's line that ends where the field starts.
        QLabel* caption = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            const QRect rect = inWindow(label);
            // A label qualifies when it ends no more than 4 pixels past the field's left edge and
            // its middle lies within the field's height. For a field starting at 100, a right edge
            // of 104 still counts and 105 does not.
            if (rect.right() > field.left() + 4 || rect.center().y() < field.top() ||
                rect.center().y() > field.bottom())
                continue;
            // Among the candidates the one reaching furthest right wins, which skips captions of
            // fields further left on the same line.
            if (!caption || rect.right() > inWindow(caption).right())
                caption = label;
        }
        ASSERT_NE(caption, nullptr);
        QString expected = caption->text();
        // Only one trailing ASCII colon is dropped; any other ending stays part of the expected
        // name.
        expected.chop(expected.endsWith(QLatin1Char(':')) ? 1 : 0);
        EXPECT_EQ(edit->accessibleName(), expected);
    }
}

// Tab visits every visible field and button once, in reading order: along a
// line from left to right, then on to the next line down, from the left;
// once round, it goes back up only from the last stop to the first.
TEST_F(MainWindowLayout, TabVisitsTheVisibleFieldsAndButtonsInReadingOrder) {
    std::set<QString> stops;
    for (const ControlDef& row : definition.controls)
        if (row.visible && (row.kind == Kind::EditBox || row.kind == Kind::Button))
            stops.insert(ToQString(row.name));
    ASSERT_FALSE(stops.empty());

    // The application reports a focus widget only while one of its windows is active, so
    // activation comes before setting the focus.
    window->activateWindow();
    window->control(findRowOfKindThatShows(Kind::EditBox))->setFocus();
    std::vector<QWidget*> visited;
    // The bound allows one visit more than there are stops. With 5 stops, a tab chain that never
    // returns to its first widget ends after 6 visits instead of looping forever, and the size
    // check below then fails.
    while (visited.size() <= stops.size()) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // Coming back to the first widget ends the round without recording it twice.
        if (!visited.empty() && focused == visited.front())
            break;
        visited.push_back(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    std::set<QString> visitedNames;
    for (QWidget* stop : visited)
        visitedNames.insert(stop->objectName());
    EXPECT_EQ(visitedNames, stops) << "Tab must reach every visible field and button, only those";
    // The set comparison hides repeats, so the count is checked as well.
    ASSERT_EQ(visited.size(), stops.size()) << "Tab must come round to where it started";

    int backUp = 0;
    for (std::size_t at = 0; at < visited.size(); ++at) {
        QWidget* from = visited[at];
        // The remainder pairs the last stop with the first, so the closing step of the round is
        // judged too.
        QWidget* to = visited[(at + 1) % visited.size()];
        const QRect before = uitest::RectInWindow(*window, *from);
        const QRect next = uitest::RectInWindow(*window, *to);
        const bool sameLine =
            next.center().y() >= before.top() && next.center().y() <= before.bottom();
        const bool onRight = next.left() > before.left();
        const bool lineBelow = next.center().y() > before.bottom();
        // A step upwards is counted and left out of the reading order check; the count after the
        // loop decides whether it was the one permitted.
        if (next.center().y() < before.top()) {
            ++backUp;
            continue;
        }
        // Two steps are in order: further right on the same line, or lower down and not further
        // right. From a field with its left edge at 40, a lower one at 40 or 10 passes, and a
        // lower one at 120 fails.
        EXPECT_TRUE((sameLine && onRight) || (lineBelow && !onRight))
            << from->objectName().toStdString() << " " << testing::PrintToString(before)
            << ", then " << to->objectName().toStdString() << " " << testing::PrintToString(next);
    }
    // The one upward step is the return from the bottom line to the top. Two would mean the order
    // jumps back midway, and none would mean that all the stops share a line.
    EXPECT_EQ(backUp, 1) << "Tab goes back up only once round";
}

} // namespace
