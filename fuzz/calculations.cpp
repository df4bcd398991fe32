// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Every calculator on a window whose fields hold arbitrary texts. Each must
// return having written exactly the fields it owns, in its documented order
// and in its documented number form; it must read only the fields it is
// documented to read, each owned field only after writing it; it must leave
// every other field as it was; and stale text in its own fields must not
// change any result.
//
// Input: the first byte picks the calculation, the rest is split at '\n' into
// the texts of the window's fields 编辑框1, 编辑框2, ... in turn.
#include "calc/Calculations.h"

#include "calc/BatchWindowFields.h"
#include "calc/Fields.h"
#include "calc/MainWindowFields.h"
#include "calc/Numbers.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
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

// How a calculation writes a field: a number text of either form, or the
// empty text of a clear.
enum class Form { Double, Integer, Empty };

struct Write {
    int field;
    Form form;
};

struct Calculation {
    const char* name;
    void (*run)(calc::Fields&);
    int windowFields;                    // the window's edit boxes are 编辑框1 .. 编辑框N
    std::vector<Write> writes;           // every write, in order
    std::bitset<MaxFields + 1> readable; // every field it may read
};

// The harness's number of a field that the window's fields header names.
int NumberOf(std::string_view control) {
    const int number = FieldNumber(control);
    if (number == 0) {
        std::fprintf(stderr,
                     "the fields header names %.*s, which is no edit box 编辑框1 .. 编辑框%d\n",
                     static_cast<int>(control.size()), control.data(), MaxFields);
        std::abort();
    }
    return number;
}

Write MakeWrite(std::string_view control, Form form) {
    return {NumberOf(control), form};
}

std::bitset<MaxFields + 1> Fields(std::initializer_list<std::string_view> controls) {
    std::bitset<MaxFields + 1> result;
    for (std::string_view control : controls)
        result.set(static_cast<std::size_t>(NumberOf(control)));
    return result;
}

std::vector<Calculation> MakeCalculations() {
    namespace recovery = calc::main_window::recovery;
    namespace gems = calc::main_window::gems;
    namespace rows = calc::batch_window;
    constexpr int mainFields = 16;
    constexpr int batchFields = static_cast<int>(rows::FieldCount);
    std::vector<Calculation> all;

    all.push_back({"CalculateRecoveryTime",
                   calc::CalculateRecoveryTime,
                   mainFields,
                   {MakeWrite(recovery::MissingPoints, Form::Double),
                    MakeWrite(recovery::PointsPerStep, Form::Integer),
                    MakeWrite(recovery::Hours, Form::Double)},
                   Fields({recovery::Limit, recovery::Current, recovery::MissingPoints,
                           recovery::PointsPerStep})});

    all.push_back(
        {"CalculateGemSynthesis",
         calc::CalculateGemSynthesis,
         mainFields,
         {MakeWrite(gems::LevelLessOne, Form::Double), MakeWrite(gems::LevelOneGems, Form::Double),
          MakeWrite(gems::CostPrice, Form::Double), MakeWrite(gems::SellingPrice, Form::Double),
          MakeWrite(gems::PowerOfLevel, Form::Double), MakeWrite(gems::Stamina, Form::Double),
          MakeWrite(gems::LevelTwoGems, Form::Integer),
          MakeWrite(gems::LevelThreeGems, Form::Integer),
          MakeWrite(gems::LevelFourGems, Form::Integer)},
         Fields({gems::Level, gems::Price, gems::LevelLessOne, gems::LevelOneGems, gems::CostPrice,
                 gems::PowerOfLevel, gems::LevelTwoGems, gems::LevelThreeGems})});

    Calculation clearMain{"ClearMainFields", calc::ClearMainFields, mainFields, {}, {}};
    for (std::string_view field :
         {gems::Level, gems::Price, gems::Stamina, gems::LevelOneGems, gems::CostPrice,
          gems::SellingPrice, gems::LevelTwoGems, gems::LevelThreeGems, gems::LevelFourGems,
          recovery::Limit, recovery::Current, recovery::Hours})
        clearMain.writes.push_back(MakeWrite(field, Form::Empty));
    all.push_back(clearMain);

    // Each row owns its two inputs and its five scratch fields, written one
    // column after another; the totals are written, never read.
    Calculation batch{"CalculateGemBatch", calc::CalculateGemBatch, batchFields, {}, {}};
    const auto column = [&](rows::Column field, Form form) {
        for (const rows::Row& row : rows::Rows)
            batch.writes.push_back(MakeWrite(row.*field, form));
    };
    column(&rows::Row::levelLessOne, Form::Double);
    column(&rows::Row::levelOneGems, Form::Integer);
    batch.writes.push_back(MakeWrite(rows::TotalGems, Form::Double));
    column(&rows::Row::cost, Form::Double);
    batch.writes.push_back(MakeWrite(rows::TotalCost, Form::Double));
    column(&rows::Row::powerOfLevel, Form::Double);
    column(&rows::Row::stamina, Form::Double);
    batch.writes.push_back(MakeWrite(rows::TotalStamina, Form::Double));
    for (const rows::Row& row : rows::Rows) {
        batch.readable |= Fields({row.level, row.price});
        for (rows::Column scratch : rows::ScratchColumns)
            batch.readable |= Fields({row.*scratch});
    }
    all.push_back(batch);

    Calculation clearBatch{"ClearBatchFields", calc::ClearBatchFields, batchFields, {}, {}};
    for (int n = 1; n <= batchFields; ++n) // in numeric order
        clearBatch.writes.push_back({n, Form::Empty});
    all.push_back(clearBatch);
    return all;
}

const std::vector<Calculation>& Calculations() {
    static const std::vector<Calculation> all = MakeCalculations();
    return all;
}

[[noreturn]] void Fail(const Calculation& calculation, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", calculation.name, what.c_str());
    std::abort();
}

bool IsCanonical(const std::string& text, Form form) {
    switch (form) {
    case Form::Empty:
        return text.empty();
    case Form::Double:
        return calc::NumberText(calc::FieldNumber(text)) == text;
    case Form::Integer: {
        const double value = calc::FieldNumber(text);
        return value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max() && value == std::trunc(value) &&
               calc::NumberText(static_cast<std::int32_t>(value)) == text;
    }
    }
    return false;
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
        if (access.field == 0 || access.field > calculation.windowFields)
            Fail(calculation, "used a field its window does not have");
        if (access.write) {
            if (nextWrite == calculation.writes.size())
                Fail(calculation, "an extra write to " + FieldName(access.field));
            const Write& expected = calculation.writes[nextWrite++];
            if (access.field != expected.field)
                Fail(calculation, "wrote " + FieldName(access.field) + " where " +
                                      FieldName(expected.field) + " comes next");
            if (!IsCanonical(access.text, expected.form))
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
