// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// Each calculation against its declaration (calc/CalculationDef.h): it
// writes exactly the declared fields, in the declared order and form; it
// reads only its inputs and its own fields, these only after writing them;
// and the build's check of the window tables (ui/form/FieldCheck.h) covers
// every field it names. Whatever reads the declaration instead of running
// the calculation (the fuzz target, the soak, the page's suites) can rely on
// it.

#include "calc/Calculations.h"
#include "tests/support/MemoryFields.h"
#include "tests/support/WrittenForm.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calc::CalculationDef;
using calc::Form;
using support::MemoryFields;

const char* FormName(Form form) {
    switch (form) {
    case Form::Number:
        return "a number";
    case Form::Count:
        return "a count";
    case Form::Empty:
        return "empty";
    }
    return "?";
}

// The window as the player might leave it: each input holds one of the
// texts in turn, every other field the calculation names holds stale text.
MemoryFields Window(const CalculationDef& calculation, const std::vector<std::string>& typed) {
    MemoryFields window;
    for (const calc::FieldWrite& write : calculation.writes)
        window.type(*write.field, "stale 12");
    std::size_t next = 0;
    for (calc::FieldName input : calculation.inputs)
        window.type(*input, typed[next++ % typed.size()]);
    return window;
}

// The first place where the writes differ from the declaration, by field.
testing::AssertionResult WritesAsDeclared(const CalculationDef& calculation,
                                          const MemoryFields& window) {
    const std::vector<MemoryFields::Access> writes = window.writes();
    for (std::size_t step = 0; step < std::max(writes.size(), calculation.writes.size()); ++step) {
        const std::string number = "write " + std::to_string(step + 1);
        if (step >= calculation.writes.size())
            return testing::AssertionFailure() << number << " goes to " << writes[step].control
                                               << ", which the declaration does not list";
        const calc::FieldWrite& declared = calculation.writes[step];
        if (step >= writes.size())
            return testing::AssertionFailure()
                   << "the declaration lists " << *declared.field << " as " << number
                   << ", which the calculation never makes";
        if (writes[step].control != *declared.field)
            return testing::AssertionFailure() << number << " goes to " << writes[step].control
                                               << ", where the declaration has " << *declared.field;
        if (!support::IsInForm(writes[step].text, declared.form))
            return testing::AssertionFailure()
                   << number << " puts \"" << writes[step].text << "\" into " << *declared.field
                   << ", declared as " << FormName(declared.form);
    }
    return testing::AssertionSuccess();
}

// Reads of its inputs, and of its own fields once it has written them.
testing::AssertionResult ReadsAsDeclared(const CalculationDef& calculation,
                                         const MemoryFields& window) {
    std::set<std::string, std::less<>> inputs, owned, written, unread;
    for (calc::FieldName input : calculation.inputs) {
        inputs.emplace(*input);
        unread.emplace(*input);
    }
    for (const calc::FieldWrite& write : calculation.writes)
        owned.emplace(*write.field);
    for (const MemoryFields::Access& access : window.log()) {
        if (access.kind == MemoryFields::Kind::Write) {
            written.insert(access.control);
            continue;
        }
        unread.erase(access.control);
        if (inputs.contains(access.control))
            continue;
        if (!owned.contains(access.control))
            return testing::AssertionFailure()
                   << "reads " << access.control
                   << ", which is neither an input nor a field it writes";
        if (!written.contains(access.control))
            return testing::AssertionFailure()
                   << "reads " << access.control << " before writing it";
    }
    if (!unread.empty())
        return testing::AssertionFailure() << "never reads the input " << *unread.begin();
    return testing::AssertionSuccess();
}

class Declaration : public testing::TestWithParam<CalculationDef> {};

TEST_P(Declaration, TheCalculationWritesAndReadsAsDeclared) {
    const CalculationDef& calculation = GetParam();
    // Ordinary numbers, nothing, and texts that are no number or no count.
    const std::vector<std::vector<std::string>> inputSets = {
        {"6", "0.8"}, {""}, {"nan"}, {"40", "-3"}, {"1e300", "inf"}};
    for (const std::vector<std::string>& typed : inputSets) {
        SCOPED_TRACE("inputs typed from " + testing::PrintToString(typed));
        MemoryFields window = Window(calculation, typed);
        calculation.run(window);
        EXPECT_TRUE(WritesAsDeclared(calculation, window));
        EXPECT_TRUE(ReadsAsDeclared(calculation, window));
    }
}

// The compile-time check of each window's table takes these lists; a field
// outside them could lack its edit box unnoticed.
TEST_P(Declaration, EveryFieldItNamesIsCheckedAgainstItsWindowsTable) {
    std::set<std::string, std::less<>> checked;
    for (calc::FieldName field : calc::main_window::CalculatedFields)
        checked.emplace(*field);
    namespace batch = calc::batch_window;
    for (const batch::Row& row : batch::Rows)
        for (batch::Column column : batch::RowColumns)
            checked.emplace(row.*column);
    for (calc::FieldName total : batch::CalculatedTotals)
        checked.emplace(*total);

    const CalculationDef& calculation = GetParam();
    for (calc::FieldName input : calculation.inputs)
        EXPECT_TRUE(checked.contains(*input)) << "the input " << *input;
    for (const calc::FieldWrite& write : calculation.writes)
        EXPECT_TRUE(checked.contains(*write.field)) << "the written " << *write.field;
}

INSTANTIATE_TEST_SUITE_P(EveryCalculation, Declaration, testing::ValuesIn(calc::AllCalculations),
                         [](const testing::TestParamInfo<CalculationDef>& test) {
                             return std::string(test.param.name);
                         });

// Each calculation once, under its own name.
TEST(Declarations, NameEachCalculationOnce) {
    std::set<std::string_view> names;
    std::set<void (*)(calc::Fields&)> runs;
    for (const CalculationDef& calculation : calc::AllCalculations) {
        EXPECT_TRUE(names.insert(calculation.name).second) << calculation.name;
        EXPECT_TRUE(runs.insert(calculation.run).second) << calculation.name;
    }
}

} // namespace

namespace calc {
void PrintTo(const CalculationDef& calculation, std::ostream* out) {
    *out << calculation.name;
}
} // namespace calc
