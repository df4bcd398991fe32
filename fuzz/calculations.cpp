// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Every calculator on a window whose fields hold arbitrary texts. Each must
// return having written exactly the fields its declaration lists, in their
// order and in their number form; it must read only its inputs and its own
// fields, these only after writing them; it must leave every other field as
// it was; and stale text in its own fields must not change any result.
//
// Input: the first byte picks the calculation, the rest is split at '\n' into
// the texts of the window's fields 编辑框1, 编辑框2, ... in turn.
#include "calc/Calculations.h"

#include "calc/Fields.h"
#include "tests/support/WrittenForm.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int MaxFields = 80;
constexpr std::string_view FieldPrefix = "编辑框";

std::string FieldName(int number) {
    return std::string(FieldPrefix) + std::to_string(number);
}

// The number of a field name, 0 for any name that is not 编辑框1 .. 编辑框80.
// The harness works with numbers so that its own bookkeeping stays cheap and
// out of the fuzzer's view of the code under test.
int FieldNumber(std::string_view control) {
    if (!control.starts_with(FieldPrefix))
        return 0;
    control.remove_prefix(FieldPrefix.size());
    int number = 0;
    for (char c : control) {
        if (c < '0' || c > '9' || number > MaxFields)
            return 0;
        number = number * 10 + (c - '0');
    }
    return number <= MaxFields && control.size() <= 2 && !control.starts_with('0') ? number : 0;
}

// A window's fields that remember every read and write, in order. A name
// outside the window is logged as field 0.
class RecordingFields final : public calc::Fields {
public:
    struct Access {
        bool write;
        int field;
        std::string text;
    };

    std::string text(std::string_view control) const override {
        const int n = FieldNumber(control);
        log_.push_back({false, n, {}});
        return texts_[static_cast<std::size_t>(n)];
    }
    void setText(std::string_view control, std::string_view text) override {
        const int n = FieldNumber(control);
        log_.push_back({true, n, std::string(text)});
        texts_[static_cast<std::size_t>(n)] = std::string(text);
    }

    void preset(int field, std::string text) {
        texts_[static_cast<std::size_t>(field)] = std::move(text);
    }
    const std::array<std::string, MaxFields + 1>& texts() const { return texts_; }
    const std::vector<Access>& log() const { return log_; }

private:
    std::array<std::string, MaxFields + 1> texts_;
    mutable std::vector<Access> log_;
};

using calc::Form;

struct Write {
    int field;
    Form form;
};

struct Calculation {
    std::string_view name;
    void (*run)(calc::Fields&);
    int windowFields;                    // the window's edit boxes are 编辑框1 .. 编辑框N
    std::vector<Write> writes;           // every write, in order
    std::bitset<MaxFields + 1> readable; // every field it may read
};

// The harness's number of a field that a calculation's declaration names.
int NumberOf(std::string_view control) {
    const int number = FieldNumber(control);
    if (number == 0) {
        std::fprintf(stderr, "a declaration names %.*s, which is no edit box 编辑框1 .. 编辑框%d\n",
                     static_cast<int>(control.size()), control.data(), MaxFields);
        std::abort();
    }
    return number;
}

// Each calculation as it declares itself (calc/CalculationDef.h), in the
// order of calc::AllCalculations, which the first byte of an input picks
// from. It may read its inputs and, once written, its own fields. Its window
// has as many fields as the highest number that any calculation on that
// window names.
std::vector<Calculation> MakeCalculations() {
    std::vector<Calculation> all;
    for (const calc::CalculationDef& declared : calc::AllCalculations) {
        Calculation calculation{declared.name, declared.run, 0, {}, {}};
        for (calc::FieldName input : declared.inputs)
            calculation.readable.set(static_cast<std::size_t>(NumberOf(*input)));
        for (const calc::FieldWrite& write : declared.writes) {
            calculation.writes.push_back({NumberOf(*write.field), write.form});
            calculation.readable.set(static_cast<std::size_t>(calculation.writes.back().field));
        }
        all.push_back(calculation);
    }
    for (std::size_t at = 0; at < all.size(); ++at) {
        for (std::size_t other = 0; other < all.size(); ++other) {
            if (calc::AllCalculations[other].window != calc::AllCalculations[at].window)
                continue;
            for (std::size_t field = 1; field <= MaxFields; ++field)
                if (all[other].readable.test(field))
                    all[at].windowFields = std::max(all[at].windowFields, static_cast<int>(field));
        }
    }
    return all;
}

const std::vector<Calculation>& Calculations() {
    static const std::vector<Calculation> all = MakeCalculations();
    return all;
}

[[noreturn]] void Fail(const Calculation& calculation, const std::string& what) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(calculation.name.size()),
                 calculation.name.data(), what.c_str());
    std::abort();
}

void Check(const Calculation& calculation, const RecordingFields& before,
           const RecordingFields& after) {
    std::bitset<MaxFields + 1> owned;
    for (const Write& w : calculation.writes)
        owned.set(static_cast<std::size_t>(w.field));
    std::bitset<MaxFields + 1> written;
    std::size_t nextWrite = 0;
    for (const auto& access : after.log()) {
        const auto field = static_cast<std::size_t>(access.field);
        if (access.field == 0)
            Fail(calculation,
                 "used a field that is no edit box 编辑框1 .. 编辑框" + std::to_string(MaxFields));
        if (access.field > calculation.windowFields)
            Fail(calculation,
                 "used " + FieldName(access.field) + ", which no declaration of its window names");
        if (access.write) {
            if (nextWrite == calculation.writes.size())
                Fail(calculation, "an extra write to " + FieldName(access.field));
            const Write& expected = calculation.writes[nextWrite++];
            if (access.field != expected.field)
                Fail(calculation, "wrote " + FieldName(access.field) + " where " +
                                      FieldName(expected.field) + " comes next");
            if (!support::IsInForm(access.text, expected.form))
                Fail(calculation, "wrote \"" + access.text + "\" into " + FieldName(access.field) +
                                      ", not in its form");
            written.set(field);
        } else {
            if (!calculation.readable.test(field))
                Fail(calculation,
                     "read " + FieldName(access.field) + ", which it has no business reading");
            if (owned.test(field) && !written.test(field))
                Fail(calculation, "read " + FieldName(access.field) + " before writing it");
        }
    }
    if (nextWrite != calculation.writes.size())
        Fail(calculation,
             "stopped before writing " + FieldName(calculation.writes[nextWrite].field));

    for (int n = 1; n <= calculation.windowFields; ++n) {
        const auto field = static_cast<std::size_t>(n);
        if (!written.test(field) && after.texts()[field] != before.texts()[field])
            Fail(calculation, "changed " + FieldName(n));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Calculation& calculation = Calculations()[data[0] % Calculations().size()];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    // The same window twice: once with the texts as given, once with every
    // field the calculation owns emptied beforehand.
    RecordingFields stale;
    RecordingFields clean;
    for (int n = 1; n <= calculation.windowFields; ++n) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string text(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        stale.preset(n, text);
        clean.preset(n, text);
    }
    for (const Write& w : calculation.writes)
        clean.preset(w.field, "");
    const RecordingFields staleBefore = stale;
    const RecordingFields cleanBefore = clean;

    calculation.run(stale);
    calculation.run(clean);

    Check(calculation, staleBefore, stale);
    Check(calculation, cleanBefore, clean);
    if (stale.texts() != clean.texts())
        Fail(calculation, "stale text in its own fields changed a result");
    return 0;
}
