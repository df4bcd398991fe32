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

#include "calc/Fields.h"
#include "calc/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string fieldName(int number) {
    return "编辑框" + std::to_string(number);
}

// A window's fields that remember every read and write, in order.
class RecordingFields final : public calc::Fields {
public:
    struct Access {
        bool write;
        std::string control;
        std::string text;
    };

    std::string text(std::string_view control) const override {
        log_.push_back({false, std::string(control), {}});
        auto it = texts_.find(std::string(control));
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(std::string_view control, std::string_view text) override {
        log_.push_back({true, std::string(control), std::string(text)});
        texts_[std::string(control)] = std::string(text);
    }

    void preset(const std::string& control, std::string text) { texts_[control] = std::move(text); }
    const std::map<std::string, std::string>& texts() const { return texts_; }
    const std::vector<Access>& log() const { return log_; }

private:
    std::map<std::string, std::string> texts_;
    mutable std::vector<Access> log_;
};

// How a calculation writes a field: a number text of either form, or the
// empty text of a clear.
enum class Form { Double, Integer, Empty };

struct Write {
    std::string control;
    Form form;
};

struct Calculation {
    const char* name;
    void (*run)(calc::Fields&);
    int windowFields;               // the window's edit boxes are 编辑框1 .. 编辑框N
    std::vector<Write> writes;      // every write, in order
    std::set<std::string> readable; // every field it may read
};

void addRange(std::vector<Write>& writes, int first, int last, Form form) {
    for (int n = first; n <= last; ++n)
        writes.push_back({fieldName(n), form});
}

std::set<std::string> names(std::initializer_list<int> numbers) {
    std::set<std::string> result;
    for (int n : numbers)
        result.insert(fieldName(n));
    return result;
}

std::vector<Calculation> makeCalculations() {
    constexpr int mainFields = 16;
    constexpr int batchFields = 80;
    std::vector<Calculation> all;

    all.push_back({"CalculateRecoveryTime",
                   calc::CalculateRecoveryTime,
                   mainFields,
                   {{fieldName(10), Form::Double},
                    {fieldName(11), Form::Integer},
                    {fieldName(3), Form::Double}},
                   names({1, 2, 10, 11})});

    all.push_back({"CalculateGemSynthesis",
                   calc::CalculateGemSynthesis,
                   mainFields,
                   {{fieldName(12), Form::Double},
                    {fieldName(7), Form::Double},
                    {fieldName(8), Form::Double},
                    {fieldName(9), Form::Double},
                    {fieldName(13), Form::Double},
                    {fieldName(6), Form::Double},
                    {fieldName(14), Form::Integer},
                    {fieldName(15), Form::Integer},
                    {fieldName(16), Form::Integer}},
                   names({4, 5, 12, 7, 8, 13, 14, 15})});

    Calculation clearMain{"ClearMainFields", calc::ClearMainFields, mainFields, {}, {}};
    for (int n : {4, 5, 6, 7, 8, 9, 14, 15, 16, 1, 2, 3})
        clearMain.writes.push_back({fieldName(n), Form::Empty});
    all.push_back(clearMain);

    // Row i owns the inputs i and 11+i and the scratch fields 25+i, 36+i,
    // 47+i, 58+i and 69+i; the totals 23, 24, 25 are written, never read.
    Calculation batch{"CalculateGemBatch", calc::CalculateGemBatch, batchFields, {}, {}};
    addRange(batch.writes, 26, 36, Form::Double);
    addRange(batch.writes, 37, 47, Form::Integer);
    batch.writes.push_back({fieldName(23), Form::Double});
    addRange(batch.writes, 48, 58, Form::Double);
    batch.writes.push_back({fieldName(25), Form::Double});
    addRange(batch.writes, 59, 69, Form::Double);
    addRange(batch.writes, 70, 80, Form::Double);
    batch.writes.push_back({fieldName(24), Form::Double});
    for (int n = 1; n <= 22; ++n)
        batch.readable.insert(fieldName(n));
    for (int n = 26; n <= 80; ++n)
        batch.readable.insert(fieldName(n));
    all.push_back(batch);

    Calculation clearBatch{"ClearBatchFields", calc::ClearBatchFields, batchFields, {}, {}};
    addRange(clearBatch.writes, 1, 80, Form::Empty);
    all.push_back(clearBatch);
    return all;
}

const std::vector<Calculation>& calculations() {
    static const std::vector<Calculation> all = makeCalculations();
    return all;
}

[[noreturn]] void fail(const Calculation& calculation, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", calculation.name, what.c_str());
    std::abort();
}

bool isCanonical(const std::string& text, Form form) {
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

void check(const Calculation& calculation, const RecordingFields& before,
           const RecordingFields& after) {
    std::set<std::string> written;
    std::size_t nextWrite = 0;
    for (const auto& access : after.log()) {
        if (access.write) {
            if (nextWrite == calculation.writes.size())
                fail(calculation, "an extra write to " + access.control);
            const Write& expected = calculation.writes[nextWrite++];
            if (access.control != expected.control)
                fail(calculation,
                     "wrote " + access.control + " where " + expected.control + " comes next");
            if (!isCanonical(access.text, expected.form))
                fail(calculation,
                     "wrote \"" + access.text + "\" into " + access.control + ", not in its form");
            written.insert(access.control);
        } else {
            if (!calculation.readable.contains(access.control))
                fail(calculation, "read " + access.control + ", which it has no business reading");
            const bool owned =
                std::any_of(calculation.writes.begin(), calculation.writes.end(),
                            [&](const Write& w) { return w.control == access.control; });
            if (owned && !written.contains(access.control))
                fail(calculation, "read " + access.control + " before writing it");
        }
    }
    if (nextWrite != calculation.writes.size())
        fail(calculation, "stopped before writing " + calculation.writes[nextWrite].control);

    for (const auto& [control, text] : before.texts()) {
        if (written.contains(control))
            continue;
        auto it = after.texts().find(control);
        if (it == after.texts().end() || it->second != text)
            fail(calculation, "changed " + control);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Calculation& calculation = calculations()[data[0] % calculations().size()];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    // The same window twice: once with the texts as given, once with every
    // field the calculation owns emptied beforehand.
    RecordingFields stale;
    RecordingFields clean;
    for (int n = 1; n <= calculation.windowFields; ++n) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string text(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        stale.preset(fieldName(n), text);
        clean.preset(fieldName(n), text);
    }
    for (const Write& w : calculation.writes)
        clean.preset(w.control, "");
    const RecordingFields staleBefore = stale;
    const RecordingFields cleanBefore = clean;

    calculation.run(stale);
    calculation.run(clean);

    check(calculation, staleBefore, stale);
    check(calculation, cleanBefore, clean);
    if (stale.texts() != clean.texts())
        fail(calculation, "stale text in its own fields changed a result");
    return 0;
}
