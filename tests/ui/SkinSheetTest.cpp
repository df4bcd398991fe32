// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// What a skin may say: colours, frames, corners and their spacing, and
// nothing that sets a control's property, a text, a picture, a font or a size.
#include "ui/look/SkinSheet.h"

#include "ui/windows/WindowActions.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// One row of the tables below. The rows are brace-initialised in the order of these fields, so
// reordering them breaks every row.
struct SheetCase {
    // Also the suffix of the generated test's name, so it must be unique within its table and hold
    // only letters, digits or underscores.
    const char* name;
    std::string rules; // after the marker line
    bool skin;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SheetCase.
void PrintTo(const SheetCase& c, std::ostream* out) {
    *out << c.name;
}

class SkinSheetCases : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SkinSheetCases, OnlyTheLookMayChange) {
    // The marker is put before every row's rules, so a refusal comes from the rules and not from a
    // missing marker. With empty rules the sheet is the marker and a line break, which must pass.
    const std::string sheet = std::string(ui::SkinMarker) + "\n" + GetParam().rules;
    EXPECT_EQ(ui::IsSkinSheet(sheet), GetParam().skin) << sheet;
}

// These rows also fix what the syntax tolerates: a last declaration without its semicolon,
// semicolons with nothing between them, comments outside the rules and a negative offset.
INSTANTIATE_TEST_SUITE_P(
    Looks, SkinSheetCases,
    ::testing::Values(
        SheetCase{"Nothing", "", true},
        SheetCase{"Colours", "QLineEdit { color: #102030; background-color: rgb(1, 2, 3); }", true},
        SheetCase{"Gradient",
                  "QPushButton:hover { background-color: qlineargradient(x1:0, y1:0, x2:0, "
                  "y2:1, stop:0 #fff, stop:1 #dde); }",
                  true},
        SheetCase{"FramesAndCorners",
                  "QGroupBox, QTabBar::tab:selected { border: 1px solid #9aa7bd; "
                  "border-top-left-radius: 3px; border-bottom-color: white; outline: none }",
                  true},
        SheetCase{"SpacingAndTitle",
                  "QGroupBox::title { subcontrol-origin: margin; left: 6px; top: -2px; "
                  "padding: 0px 2px; margin-top: 6px; }",
                  true},
        SheetCase{"CommentsAndEmptyDeclarations", "/* a */ QLabel { ; color: red;; } /* b */",
                  true}),
    [](const ::testing::TestParamInfo<SheetCase>& test) { return test.param.name; });

// Several rows spell one forbidden property in different ways. In PropertyEscaped the sheet holds
// \71 and a blank, the CSS escape for q, so the name reads qproperty-text. PropertySplitByAComment
// gives the same name once the comment is dropped. Picture and BorderImage are refused even with
// the value none, and PropertyAfterALookOne shows that an allowed first declaration does not clear
// the rest of its rule.
INSTANTIATE_TEST_SUITE_P(
    NotASkin, SkinSheetCases,
    ::testing::Values(
        SheetCase{"PropertyText", "QLineEdit { qproperty-text: HACKED; }", false},
        SheetCase{"PropertyTextQuoted", "QLineEdit { qproperty-text: \"HACKED\"; }", false},
        SheetCase{"PropertyInCapitals", "QLineEdit { QPROPERTY-TEXT: HACKED; }", false},
        SheetCase{"PropertyEscaped", "QLineEdit { \\71 property-text: HACKED; }", false},
        SheetCase{"PropertySplitByAComment", "QLineEdit { qprop/**/erty-text: HACKED; }", false},
        SheetCase{"PlaceholderText", "QLineEdit { qproperty-placeholderText: x; }", false},
        SheetCase{"PropertyAfterALookOne", "QLabel { color: red; qproperty-text: x }", false},
        SheetCase{"PasswordCharacter", "QLineEdit { lineedit-password-character: 42; }", false},
        SheetCase{"Font", "QLineEdit { font-size: 40px; }", false},
        SheetCase{"Size", "QLineEdit { max-width: 0px; }", false},
        SheetCase{"Picture", "QWidget { image: none; }", false},
        SheetCase{"BackgroundPicture", "QWidget { background: URL(/tmp/lie.png); }", false},
        SheetCase{"BorderImage", "QWidget { border-image: none; }", false},
        SheetCase{"Import", "@import \"other.qss\";", false},
        SheetCase{"Priority", "QLabel { color: red !important; }", false},
        SheetCase{"BareDeclaration", "color: red;", false},
        SheetCase{"RuleWithoutSelector", "{ color: red; }", false},
        SheetCase{"NestedBraces", "QLabel { QLineEdit { color: red; } }", false},
        SheetCase{"UnclosedRule", "QLabel { color: red;", false},
        SheetCase{"StrayClose", "QLabel { color: red; } }", false},
        SheetCase{"DeclarationWithoutValue", "QLabel { color: }", false},
        SheetCase{"DeclarationWithoutColon", "QLabel { color }", false},
        SheetCase{"UnfinishedComment", "QLabel { color: red; } /* ...", false},
        // A rule's selector runs from the end of the one before to its
        // brace: a declaration hidden there is no selector.
        SheetCase{"StatementHiddenInASelector",
                  "QLabel { color: red; } qproperty-text: HACKED; QLineEdit { color: red; }",
                  false},
        SheetCase{"AttributeSelectorWithText", "QLineEdit[text=\"5\"] { color: red; }", false}),
    [](const ::testing::TestParamInfo<SheetCase>& test) { return test.param.name; });

TEST(SkinSheet, NeedsTheMarkerFirst) {
    EXPECT_FALSE(ui::IsSkinSheet("QLabel { color: red; }"));
    // The marker must begin at the very first byte: a single blank before it is enough for a
    // refusal.
    EXPECT_FALSE(ui::IsSkinSheet(" " + std::string(ui::SkinMarker)));
    EXPECT_FALSE(ui::IsSkinSheet(""));
}

TEST(SkinSheet, TheEmbeddedSkinIsOne) {
    const QByteArray skin = ui::EmbeddedSkin();
    EXPECT_TRUE(
        ui::IsSkinSheet(std::string(skin.constData(), static_cast<std::size_t>(skin.size()))));
    // WithLookMeasures leaves a name it does not know in place, as the next test shows, so a
    // misspelt placeholder would still be found here.
    EXPECT_FALSE(skin.contains("{{")) << "a measure of the look left unfilled";
}

TEST(SkinSheet, TakesTheLooksMeasuresForTheGroupBoxes) {
    EXPECT_EQ(ui::WithLookMeasures("QGroupBox { margin-top: {{group-box-frame-line}}px; }"),
              "QGroupBox { margin-top: 6px; }");
    // Two placeholders side by side are both filled, with nothing put between them: 6 and 6 give
    // 66.
    EXPECT_EQ(ui::WithLookMeasures("{{group-box-frame-line}}{{group-box-frame-line}}"), "66");
    // An unknown name, a placeholder closed by one brace and a lone brace all come back unchanged.
    EXPECT_EQ(ui::WithLookMeasures("{{other}} {{group-box-frame-line} {"),
              "{{other}} {{group-box-frame-line} {");
}

} // namespace
