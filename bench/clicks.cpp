// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// What one click costs. Each calculation runs on the real window's fields
// (offscreen widgets) and on lean in-memory fields. Beside them, replays of
// the very field accesses the click made, with nothing else around them:
//  - Floor: bare QLineEdit::text() and setText() on the same widgets;
//  - FloorWithCursor: the same, plus the setCursorPosition(0) that a result
//    field needs after every write so that it shows the start of its text;
//  - MapFloor: the same reads and writes on a bare hash map, the floor of the
//    in-memory fields.
// The window minus the in-memory click is what the layer between the
// calculation and the widgets adds; bench/run sets it against both floors.
#include "LeanFields.h"
#include "calc/BatchWindowFields.h"
#include "calc/Calculations.h"
#include "calc/MainWindowFields.h"
#include "ui/form/Window.h"
#include "ui/form/WindowBuilder.h"
#include "ui/platform/Text.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Windows.h"

#include <QLineEdit>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Typed = std::vector<std::pair<std::string_view, std::string>>; // the inputs a player typed

struct Click {
    const char* name;
    void (*run)(calc::Fields&);
    const ui::WindowDef& (*window)();
    Typed typed;
};

std::vector<Click> Clicks() {
    Typed batchRows;
    const char* levels[] = {"5", "3", "8", "10", "2.5", "1", "0", "7", "4", "6", "9"};
    const char* prices[] = {"1.5", "0.75", "2.25", "3", "1", "2", "0", "1.2", "0.8", "5", "2"};
    for (std::size_t row = 0; row < calc::batch_window::Rows.size(); ++row) {
        batchRows.emplace_back(calc::batch_window::Rows[row].level, levels[row]);
        batchRows.emplace_back(calc::batch_window::Rows[row].price, prices[row]);
    }
    using namespace calc::main_window;
    return {
        {"CalculateRecoveryTime",
         calc::CalculateRecoveryTime,
         ui::windows::MainWindow,
         {{recovery::Limit, "600"}, {recovery::Current, "100"}}},
        {"CalculateGemSynthesis",
         calc::CalculateGemSynthesis,
         ui::windows::MainWindow,
         {{gems::Level, "10"}, {gems::Price, "3"}}},
        {"ClearMainFields", calc::ClearMainFields, ui::windows::MainWindow, {}},
        {"CalculateGemBatch", calc::CalculateGemBatch, ui::windows::BatchWindow, batchRows},
        {"ClearBatchFields", calc::ClearBatchFields, ui::windows::BatchWindow, {}},
    };
}

std::unique_ptr<ui::Window> ShownWindow(const Click& click) {
    auto window = ui::BuildWindow(click.window());
    window->show();
    for (const auto& [control, text] : click.typed)
        window->setText(control, text);
    return window;
}

// One field access of a click, in every form a floor replays it.
struct Access {
    std::string control;
    QLineEdit* edit;
    bool write;
    std::string text; // for a write: the text written
    QString qtext;
};

// Forwards to a window and notes every access, so the floors can replay them.
class Tracer final : public calc::Fields {
public:
    explicit Tracer(ui::Window& window) : window_(window) {}
    std::string text(std::string_view control) const override {
        accesses_.push_back(
            {std::string(control), window_.controlAs<QLineEdit>(control), false, {}, {}});
        return window_.text(control);
    }
    void setText(std::string_view control, std::string_view text) override {
        accesses_.push_back({std::string(control), window_.controlAs<QLineEdit>(control), true,
                             std::string(text), ui::ToQString(text)});
        window_.setText(control, text);
    }
    const std::vector<Access>& accesses() const { return accesses_; }

private:
    ui::Window& window_;
    mutable std::vector<Access> accesses_;
};

// The click once on a fresh window, traced; the window stays for the replay.
struct Traced {
    std::unique_ptr<ui::Window> window;
    std::vector<Access> accesses;
};

Traced Trace(const Click& click) {
    Traced result{ShownWindow(click), {}};
    Tracer tracer(*result.window);
    click.run(tracer);
    result.accesses = tracer.accesses();
    return result;
}

void LabelAccesses(benchmark::State& state, const std::vector<Access>& accesses) {
    state.SetLabel(std::to_string(accesses.size()) + " field accesses");
}

void OnWindow(benchmark::State& state, const Click& click) {
    auto window = ShownWindow(click);
    for (auto _ : state)
        click.run(*window);
}

template <bool MoveCursor> void WidgetFloor(benchmark::State& state, const Click& click) {
    const Traced trace = Trace(click);
    for (auto _ : state) {
        for (const Access& access : trace.accesses) {
            if (access.write) {
                access.edit->setText(access.qtext);
                if constexpr (MoveCursor)
                    access.edit->setCursorPosition(0);
            } else {
                QString text = access.edit->text();
                benchmark::DoNotOptimize(text);
            }
        }
    }
    LabelAccesses(state, trace.accesses);
}

void InMemory(benchmark::State& state, const Click& click) {
    bench::LeanFields fields;
    for (const auto& [control, text] : click.typed)
        fields.setText(control, text);
    for (auto _ : state)
        click.run(fields);
}

void MapFloor(benchmark::State& state, const Click& click) {
    const Traced trace = Trace(click);
    bench::TextMap texts;
    for (const Access& access : trace.accesses)
        texts.emplace(access.control, std::string());
    for (const auto& [control, text] : click.typed)
        texts.insert_or_assign(std::string(control), text);
    for (auto _ : state) {
        for (const Access& access : trace.accesses) {
            std::string& stored = texts.find(access.control)->second;
            if (access.write) {
                stored.assign(access.text);
            } else {
                std::string text = stored;
                benchmark::DoNotOptimize(text);
            }
        }
    }
    LabelAccesses(state, trace.accesses);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Runtime runtime(argv[0]);
    static const std::vector<Click> all = Clicks();
    const std::pair<const char*, void (*)(benchmark::State&, const Click&)> kinds[] = {
        {"Window", OnWindow},
        {"Floor", WidgetFloor<false>},
        {"FloorWithCursor", WidgetFloor<true>},
        {"InMemory", InMemory},
        {"MapFloor", MapFloor},
    };
    for (const Click& click : all) {
        for (const auto& [kind, run] : kinds) {
            const std::string name = std::string("Click/") + kind + "/" + click.name;
            // Debian 12's benchmark 1.7 takes the name as a const char* only.
            benchmark::RegisterBenchmark(name.c_str(), // NOLINT(readability-redundant-string-cstr)
                                         run, click);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
