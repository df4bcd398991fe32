// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// What a failing test prints for a text, and what a field comparison says.

#include "tests/support/Printers.h"

#include "tests/support/FieldTexts.h"
#include "tests/support/MemoryFields.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Printers, PrintUtf8AsText) {
    struct Case {
        const char* what;
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"Chinese", "编辑框9", R"("编辑框9")"},
        {"mixed", "★www.example.com★出品", R"("★www.example.com★出品")"},
        {"empty", "", R"("")"},
        {"quote and backslash", R"(a"b\c)", R"("a\"b\\c")"},
        {"control characters", "一\n二\t\x7F", R"("一\n二\x09\x7F")"},
        // no UTF-8: a lead byte without its continuation, and a lone continuation
        {"cut short", "\xE7\xBC", R"("\xE7\xBC")"},
        {"stray byte", "9\x80", R"("9\x80")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(testing::PrintToString(c.text), c.printed);
        EXPECT_EQ(testing::PrintToString(std::string_view(c.text)), c.printed);
    }
    EXPECT_EQ(testing::PrintToString(std::vector<std::string>{"编辑框9", "1997"}),
              R"({ "编辑框9", "1997" })");
}

TEST(Printers, PrintQStringAsText) {
    EXPECT_EQ(testing::PrintToString(QStringLiteral("★Orvesk制作★")), R"("★Orvesk制作★")");
    EXPECT_EQ(testing::PrintToString(QString()), R"("")");
    // Beyond the basic plane: a surrogate pair in UTF-16, four bytes of UTF-8.
    EXPECT_EQ(testing::PrintToString(QString::fromUtf8("𠀀")), R"("𠀀")");
}

// A place, a size or a colour that differs shows its value, not its bytes.
TEST(Printers, PrintQtPlacesSizesAndColoursAsValues) {
    EXPECT_EQ(testing::PrintToString(QPoint(7, -3)), "QPoint(7,-3)");
    EXPECT_EQ(testing::PrintToString(QSize(640, 480)), "QSize(640x480)");
    EXPECT_EQ(testing::PrintToString(QRect(-5, 6, 70, 80)), "QRect(-5,6 70x80)");
    EXPECT_EQ(testing::PrintToString(QRect()), "QRect(0,0 0x0)");
    EXPECT_EQ(testing::PrintToString(QColor(255, 0, 0)), "QColor(#ff0000)");
    EXPECT_EQ(testing::PrintToString(QColor(0, 0, 255, 128)), "QColor(#800000ff)");
    EXPECT_EQ(testing::PrintToString(QColor()), "QColor(invalid)");
    EXPECT_EQ(testing::PrintToString(std::vector<QPoint>{{1, 2}, {3, 4}}),
              "{ QPoint(1,2), QPoint(3,4) }");
}

TEST(FieldsHold, NamesEveryFieldThatDiffers) {
    support::MemoryFields window{{"编辑框8", "1536"}, {"编辑框9", "1997"}, {"编辑框14", ""}};
    const std::vector<std::string> right{"1536", "1997", ""};
    EXPECT_TRUE(support::FieldsHold(window, {"编辑框8", "编辑框9", "编辑框14"}, right));

    const std::vector<std::string> wrong{"1536", "2074", "256"};
    const testing::AssertionResult result =
        support::FieldsHold(window, {"编辑框8", "编辑框9", "编辑框14"}, wrong);
    EXPECT_FALSE(result);
    EXPECT_STREQ(result.message(),
                 R"(编辑框9 is "1997", expected "2074"; 编辑框14 is "", expected "256")");

    const testing::AssertionResult tooFew = support::FieldsHold(window, {"编辑框8"}, wrong);
    EXPECT_FALSE(tooFew);
    EXPECT_STREQ(tooFew.message(), "1 fields compared with 3 texts");
}

} // namespace
