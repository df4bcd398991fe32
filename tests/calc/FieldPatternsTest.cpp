// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "calc/FieldPatterns.h"

#include "tests/support/MemoryFields.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using support::MemoryFields;

TEST(ReadFieldNumber, ReadsOnlyTheNamedFieldAndItsWholeText) {
    // The leading ideographic and plain spaces, the full-width digits and the trailing 点 belong to
    // one text that must read as 600.
    MemoryFields window{{"编辑框1", "\u3000 ６００点"}, {"编辑框2", "7"}};
    EXPECT_EQ(600.0, calc::ReadFieldNumber(window, "编辑框1"));
    // One log entry proves that field 2 was left alone; ASSERT stops the test before front() is
    // called on an empty log.
    ASSERT_EQ(1u, window.log().size());
    EXPECT_EQ("编辑框1", window.log().front().control);
    EXPECT_TRUE(window.writes().empty());
}

TEST(ReadFieldNumber, AFieldWithoutTextReadsZero) {
    // The window was never given field 3, and the reading takes that as 0 instead of failing.
    const MemoryFields window;
    EXPECT_EQ(0.0, calc::ReadFieldNumber(window, "编辑框3"));
}

TEST(WriteFieldNumber, ReplacesTheWholeTextOfOneField) {
    MemoryFields window{{"编辑框1", "旧的文字 12345"}, {"编辑框2", "keep"}};
    calc::WriteFieldNumber(window, "编辑框1", 25.6);
    EXPECT_EQ("25.6", window.peek("编辑框1"));
    EXPECT_EQ("keep", window.peek("编辑框2"));
    ASSERT_EQ(1u, window.log().size());
    EXPECT_EQ(MemoryFields::Kind::Write, window.log().front().kind);
}

TEST(WriteFieldNumber, WritesCountsAndDoublesInTheirOwnForms) {
    MemoryFields window;
    calc::WriteFieldNumber(window, "编辑框1", std::numeric_limits<std::int32_t>::min());
    calc::WriteFieldNumber(window, "编辑框2", 0.016666666666666666);
    // A negative zero keeps its sign in the text, so that it can be read back as the same double.
    calc::WriteFieldNumber(window, "编辑框3", -0.0);
    EXPECT_EQ("-2147483648", window.peek("编辑框1"));
    EXPECT_EQ("0.016666666666666666", window.peek("编辑框2"));
    EXPECT_EQ("-0", window.peek("编辑框3"));
}

} // namespace
