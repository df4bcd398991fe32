// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// A test file that does not include the printers prints texts as text too:
// the build puts them into every file that uses GoogleTest.

#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Printers, ReachEveryTestFile) {
    EXPECT_EQ(testing::PrintToString(std::string("编辑框9")), R"("编辑框9")");
    EXPECT_EQ(testing::PrintToString(QStringLiteral("编辑框9")), R"("编辑框9")");
    EXPECT_EQ(testing::PrintToString(QRect(1, 2, 30, 40)), "QRect(1,2 30x40)");
}

} // namespace
