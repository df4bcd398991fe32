// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The lists of fields that the build checks against the window tables
// (every field there must have an edit box) must hold every field a
// calculation reads or writes; a field missing from the list would escape
// that check.

#include "calc/BatchWindowFields.h"
#include "calc/Calculations.h"
#include "calc/MainWindowFields.h"
#include "tests/support/MemoryFields.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace {

using support::MemoryFields;

// Duplicates collapse in the set, so the test compares its size with that of the array to find a
// field listed twice.
std::set<std::string, std::less<>> MainWindowList() {
    std::set<std::string, std::less<>> listed;
    for (const std::string_view* field : calc::main_window::CalculatedFields)
        listed.emplace(*field);
    return listed;
}

// Each row gives one name per member pointer in RowColumns, and the totals, which belong to no
// row, are added after. As in MainWindowList, a repeated name shows up as a smaller set.
std::set<std::string, std::less<>> BatchWindowList() {
    std::set<std::string, std::less<>> listed;
    for (const calc::batch_window::Row& row : calc::batch_window::Rows)
        for (calc::batch_window::Column column : calc::batch_window::RowColumns)
            listed.emplace(row.*column);
    for (const std::string_view* total : calc::batch_window::CalculatedTotals)
        listed.emplace(*total);
    return listed;
}

// The check runs one way: a field read or written but not listed fails, while a listed field that
// the calculation leaves alone passes.
void ExpectEveryTouchedFieldListed(const MemoryFields& window,
                                   const std::set<std::string, std::less<>>& listed) {
    // With an empty log the loop below would pass without checking anything, so a calculation that
    // touches no field is a failure here.
    ASSERT_FALSE(window.log().empty());
    for (const MemoryFields::Access& access : window.log())
        EXPECT_TRUE(listed.contains(access.control)) << access.control << " is not in the list";
}

// Inputs that take every calculation through all of its steps.
TEST(CalculatedFields, ListTheMainWindowsFields) {
    namespace fields = calc::main_window;
    const auto listed = MainWindowList();
    EXPECT_EQ(listed.size(), fields::CalculatedFields.size()) << "a field is listed twice";
    const struct {
        const char* calculation;
        void (*run)(calc::Fields&);
    } calculations[] = {{"recovery time", calc::CalculateRecoveryTime},
                        {"gem synthesis", calc::CalculateGemSynthesis},
                        {"clear", calc::ClearMainFields}};
    for (const auto& c : calculations) {
        SCOPED_TRACE(c.calculation);
        // A new window for each calculation keeps its log apart from the others', so a failure
        // belongs to the calculation named in the trace.
        MemoryFields window{{std::string(fields::recovery::Limit), "600"},
                            {std::string(fields::recovery::Current), "100"},
                            {std::string(fields::gems::Level), "6"},
                            {std::string(fields::gems::Price), "0.8"}};
        c.run(window);
        ExpectEveryTouchedFieldListed(window, listed);
    }
}

TEST(CalculatedFields, ListTheBatchWindowsFields) {
    namespace fields = calc::batch_window;
    const auto listed = BatchWindowList();
    // One comparison covers both faults: a duplicate name shrinks the set, and a row, column or
    // total missing from the tables makes it fall short of FieldCount.
    EXPECT_EQ(listed.size(), fields::FieldCount) << "a field is listed twice or left out";
    for (void (*run)(calc::Fields&) : {calc::CalculateGemBatch, calc::ClearBatchFields}) {
        MemoryFields window;
        for (const fields::Row& row : fields::Rows) {
            window.type(row.level, "6");
            window.type(row.price, "0.8");
        }
        run(window);
        ExpectEveryTouchedFieldListed(window, listed);
    }
}

} // namespace
