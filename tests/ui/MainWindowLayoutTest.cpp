// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The main window as built from its table: the invariants that a slip in the
// table or the builder breaks, not a second copy of the table.
#include "UiTestSupport.h"
#include "calc/MainWindowFields.h"
#include "ui/controls/TransparentLabel.h"
#include "ui/controls/WrapLabel.h"
#include "ui/form/WindowBuilder.h"
#include "ui/look/GroupBoxFrame.h"
#include "ui/look/Look.h"
#include "ui/windows/Buttons.h"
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
namespace buttons = ui::windows::main_window::buttons;
using ui::ToQString;

// The window is built straight from its table, without the program's start, and is on screen
// before a test begins, since visibility, frame and focus are only settled then. The fixture owns
// it, so no TearDown is needed.
class MainWindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        window = BuildWindow(definition);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The tests compare the built widgets with the same table the builder read. Only numbers and
    // names written out in a test can catch a wrong row.
    const WindowDef& definition = windows::MainWindow();
    std::unique_ptr<Window> window;
};

TEST_F(MainWindowLayout, HasFiftyOneControlsOfTheRightKindsUnderUniqueNames) {
    std::map<Kind, int> kinds;
    std::set<std::string_view> names;
    for (const ControlDef& row : definition.controls) {
        ++kinds[row.kind];
        // insert reports false for a name already in the set. Controls are looked up by name, so a
        // second control of the same name could not be told from the first.
        EXPECT_TRUE(names.insert(row.name).second) << "two controls named " << row.name;
        EXPECT_NE(window->control(row.name), nullptr) << row.name;
    }
    // The kinds below add up to this: 2 + 24 + 16 + 7 + 2 = 51. A new control changes the total
    // and the count of its kind.
    EXPECT_EQ(definition.controls.size(), 51u);
    EXPECT_EQ(kinds[Kind::GroupBox], 2);
    EXPECT_EQ(kinds[Kind::Label], 24);
    EXPECT_EQ(kinds[Kind::EditBox], 16);
    EXPECT_EQ(kinds[Kind::Button], 7);
    EXPECT_EQ(kinds[Kind::TransparentLabel], 2);
    // From here the built widgets are counted, not the rows. findChildren goes through all levels,
    // so controls inside the group boxes are included and a widget made twice shows up.
    EXPECT_EQ(window->findChildren<QLineEdit*>().size(), 16);
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), 7);
    EXPECT_EQ(window->findChildren<QGroupBox*>().size(), 2);
    EXPECT_EQ(window->findChildren<TransparentLabel*>().size(), 2);
}

// The one home of the field names against the names the window must have:
// a slip there would move a calculation onto another field.
TEST_F(MainWindowLayout, FieldsHeaderNamesTheWindowsEditBoxes) {
    using namespace calc::main_window;
    struct Case {
        std::string_view role;
        const char* name;
        bool visible;
    };
    // One row for each of the 16 edit boxes: the constant the calculations use, the name it must
    // have, and whether the user sees the field. The four hidden ones are the scratch fields.
    const Case cases[] = {
        {recovery::Limit, "编辑框1", true},
        {recovery::Current, "编辑框2", true},
        {recovery::Hours, "编辑框3", true},
        {recovery::MissingPoints, "编辑框10", false},
        {recovery::PointsPerStep, "编辑框11", false},
        {gems::Level, "编辑框4", true},
        {gems::Price, "编辑框5", true},
        {gems::Stamina, "编辑框6", true},
        {gems::LevelOneGems, "编辑框7", true},
        {gems::CostPrice, "编辑框8", true},
        {gems::SellingPrice, "编辑框9", true},
        {gems::LevelLessOne, "编辑框12", false},
        {gems::PowerOfLevel, "编辑框13", false},
        {gems::LevelTwoGems, "编辑框14", true},
        {gems::LevelThreeGems, "编辑框15", true},
        {gems::LevelFourGems, "编辑框16", true},
    };
    std::set<std::string_view> named;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.role, c.name);
        // Sixteen different roles for sixteen edit boxes leave no box without a role.
        EXPECT_TRUE(named.insert(c.role).second) << "two roles share a field";
        auto* edit = window->controlAs<QLineEdit>(c.role);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->isVisible(), c.visible);
    }
    // These are the twelve visible fields, and their order is compared as well: the gem fields
    // first, the recovery fields last.
    const std::vector<std::string_view> cleared(ClearedFields.begin(), ClearedFields.end());
    EXPECT_EQ(cleared, (std::vector<std::string_view>{
                           "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框9",
                           "编辑框14", "编辑框15", "编辑框16", "编辑框1", "编辑框2", "编辑框3"}));
}

TEST_F(MainWindowLayout, EveryVisibleControlLiesInsideItsContainerAndTheClientArea) {
    const QRect client = window->rect();
    for (const ControlDef& row : definition.controls) {
        if (!row.visible)
            continue; // the scratch fields hang over their box's edge by design
        SCOPED_TRACE(std::string(row.name));
        QWidget* control = window->control(row.name);
        EXPECT_TRUE(control->isVisible());
        // geometry() is in the parent's coordinates, so it is held against the parent's own rect,
        // which starts at (0, 0).
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << "outside its container";
        // A control in a group box has a position relative to that box, so it has to be mapped to
        // the window before it can be compared with the client area.
        const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(client.contains(inWindow)) << "outside the client area";
    }
}

TEST_F(MainWindowLayout, OpensAtItsOuterSizeAndPlaceAndCannotResize) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tollimar V1.0      BY:Orvesk"));
    // frameGeometry includes the title bar and borders that the window system adds, so the client
    // area is smaller than 399 × 273 by whatever the frame takes.
    EXPECT_EQ(window->frameGeometry(), QRect(50, 50, 399, 273));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(48, 48)));
}

TEST_F(MainWindowLayout, ShowsTheAuthorsCredit) {
    EXPECT_EQ(window->controlAs<QLabel>("标签16")->text(), QStringLiteral("★Orvesk制作★"));
}

TEST_F(MainWindowLayout, DefaultFontResolvesToTheCjkFaceAskedFor) {
    // QFont holds only what was asked for; QFontInfo tells which font was really matched, so a
    // missing font shows here.
    const QFontInfo resolved(window->font());
    EXPECT_TRUE(look::FontFamilies().contains(resolved.family()))
        << "fontconfig substituted " << resolved.family().toStdString();
    EXPECT_EQ(resolved.pixelSize(), LinePitch);
    const QFontMetrics metrics(window->font());
    // A full-width character takes 12 pixels and a digit half of that. The widths in the table
    // rest on this, so a font with other advances makes the layout tests fail as well.
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("中")), 12);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("8")), 6);
}

TEST_F(MainWindowLayout, EveryVisibleCaptionShowsWhole) {
    for (const ControlDef& row : definition.controls) {
        if (row.caption.empty() || row.fit == Fit::Clip)
            continue; // the separator is cut at its width on purpose
        SCOPED_TRACE(std::string(row.name));
        QWidget* control = window->control(row.name);
        const QFontMetrics metrics(control->font());
        const int advance = metrics.horizontalAdvance(ToQString(row.caption));
        // Each kind of control has its own measure of fitting, and the first cast that succeeds
        // decides. A control that matches none of the four is not measured.
        if (auto* wrapped = qobject_cast<WrapLabel*>(control)) {
            const QStringList lines = wrapped->lines();
            // The lines put together again must give the caption exactly, so wrapping may neither
            // drop nor add a character at a break.
            EXPECT_EQ(lines.join(QString()), ToQString(row.caption));
            EXPECT_LE(lines.size() * LinePitch, control->height());
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), control->width()) << line.toStdString();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), ToQString(row.caption));
            EXPECT_LE(advance, label->contentsRect().width());
            EXPECT_EQ(label->width(), row.width) << "only a caption that does not fit may grow";
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            // Leaves 2 pixels on each side for the button's border.
            EXPECT_LE(advance, button->width() - 4);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            // Leaves 8 pixels on each side; the caption starts at x = 8, as the scan in the frame
            // line test below assumes.
            EXPECT_LE(advance, group->width() - 16);
        }
    }
}

TEST_F(MainWindowLayout, GroupBoxCaptionsSitOnTheirFrameLines) {
    for (std::string_view name : {"分组框1", "分组框2"}) {
        SCOPED_TRACE(std::string(name));
        auto* group = window->controlAs<QGroupBox>(name);
        const QImage image = group->grab().toImage();
        const QColor background = group->palette().color(QPalette::Window);
        // Whatever differs from the window colour counts as ink, be it frame or text, so the
        // columns scanned decide which of the two is found.
        const auto inked = [&](int x, int y) { return image.pixelColor(x, y) != background; };
        // The top frame line, found right of the caption where nothing else is drawn.
        const int x = group->width() - 20;
        // Goes down one column until it meets the line. If there is none, the row ends at the
        // image's height and the assertion after the loop fails.
        int frameRow = 0;
        while (frameRow < image.height() && !inked(x, frameRow))
            ++frameRow;
        ASSERT_LT(frameRow, 12) << "the frame must start within the first text line";
        // The caption's ink reaches both above and below that line.
        const int captionWidth = group->fontMetrics().horizontalAdvance(group->title());
        // The start values are chosen so that a caption with no ink fails both comparisons at the
        // end: the top would lie below the frame line and the bottom above it.
        int inkTop = image.height(), inkBottom = -1;
        for (int y = 0; y < 20; ++y)
            for (int cx = 8; cx < 8 + captionWidth; ++cx)
                if (inked(cx, y)) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
        // Both comparisons are strict. With the line on row 6, the ink has to reach row 5 or
        // higher and row 7 or lower, so a frame line running through an empty caption does not
        // pass.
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
        // Row 0 of the same column serves as the background, not the palette's colour, so the
        // search works whatever background the skin paints. With no line found it returns the
        // image's height.
        int row = 1;
        while (row < image.height() && image.pixel(x, row) == image.pixel(x, 0))
            ++row;
        return row;
    };
    for (std::string_view name : {"分组框1", "分组框2"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(frameRow(name), look::groupbox::FrameLine);
        // A style sheet set on the application restyles widgets that already exist, so the same
        // window is measured both ways.
        qApp->setStyleSheet(QString::fromUtf8(EmbeddedSkin()));
        EXPECT_EQ(frameRow(name), look::groupbox::FrameLine) << "with the skin";
        // The application outlives this test: a skin left on would spoil the plain measurement of
        // the next group box and every test that runs later. The checks above are EXPECTs, so a
        // failure still gets here.
        qApp->setStyleSheet(QString());
    }
}

TEST_F(MainWindowLayout, TwelvePixelTextFitsInsideEveryVisibleEditBox) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible())
            continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        QStyleOptionFrame option;
        option.initFrom(edit);
        // initFrom fills in only what is common to all widgets. The frame width has to be added by
        // hand, or the style would work out the contents without the frame.
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect text =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QRect ink = QFontMetrics(edit->font()).tightBoundingRect(QStringLiteral("中8"));
        // The ink is measured, not the font's line height, and the field may be one pixel lower
        // than the ink.
        EXPECT_GE(text.height(), ink.height() - 1);
        // Room for two full-width characters of 12 pixels.
        EXPECT_GE(edit->width(), 24);
    }
}

TEST_F(MainWindowLayout, EveryVisibleFieldIsNamedAfterTheCaptionToItsLeft) {
    // Fields and labels may have different parents, so their positions can only be compared in the
    // window's coordinates.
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
            // A label counts if it ends no more than 4 pixels past the field's left edge and its
            // middle lies within the field's rows. For a field at x 100, a label whose right edge
            // is at 104 still counts and one at 105 does not.
            if (rect.right() > field.left() + 4 || rect.center().y() < field.top() ||
                rect.center().y() > field.bottom())
                continue;
            // Among the labels that are left, the one reaching furthest right is nearest to the
            // field; this passes over captions of fields further left on the same line.
            if (!caption || rect.right() > inWindow(caption).right())
                caption = label;
        }
        ASSERT_NE(caption, nullptr);
        QString expected = caption->text();
        // Only one closing ':' is dropped, so a caption "Level:" gives the name "Level". A caption
        // without it is used whole.
        expected.chop(expected.endsWith(QLatin1Char(':')) ? 1 : 0);
        EXPECT_EQ(edit->accessibleName(), expected);
    }
}

TEST_F(MainWindowLayout, TabVisitsTheVisibleFieldsAndButtonsInReadingOrder) {
    // Twelve fields and seven buttons, the full round. 编辑框7 comes after 编辑框9 because the order
    // follows the places on screen, not the numbers in the names.
    const std::string_view expected[] = {"编辑框1",
                                         "编辑框2",
                                         "编辑框3",
                                         buttons::CalculateRecoveryTime,
                                         "编辑框4",
                                         "编辑框5",
                                         buttons::CalculateGemSynthesis,
                                         "编辑框6",
                                         "编辑框8",
                                         "编辑框9",
                                         "编辑框7",
                                         "编辑框14",
                                         buttons::OpenAuthorWindow,
                                         "编辑框15",
                                         "编辑框16",
                                         buttons::OpenFurnitureWindow,
                                         buttons::OpenBatchWindow,
                                         buttons::ClearFields,
                                         buttons::ExitProgram};
    // focusWidget() is null while no window of the program is active, so the window is activated
    // before the first field takes the focus.
    window->activateWindow();
    window->control("编辑框1")->setFocus();
    for (std::string_view name : expected) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), ToQString(name));
        // The key goes to whichever widget has the focus now. One wrong stop is therefore reported
        // and the walk goes on from there, so later names may fail as a consequence.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // After nineteen Tabs the chain has to close. A twentieth stop, such as a scratch field that
    // takes the focus, would show up here.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("编辑框1"))
        << "Tab must come round to the first field again";
}

} // namespace
