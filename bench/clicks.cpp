// What one click costs: each calculation on the real window's fields
// (offscreen widgets) beside its floor, the same sequence of bare
// QLineEdit::text() and setText() calls on the same widgets; and the same
// calculation on in-memory fields.
#include "calc/Calculations.h"
#include "tests/support/MemoryFields.h"
#include "ui/Runtime.h"
#include "ui/Window.h"
#include "ui/WindowBuilder.h"
#include "ui/windows/Windows.h"

#include <QLineEdit>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Click {
    const char* name;
    void (*run)(calc::Fields&);
    const ui::WindowDef& (*window)();
    std::vector<std::pair<std::string, std::string>> typed; // the inputs a player typed
};

std::vector<Click> clicks() {
    std::vector<std::pair<std::string, std::string>> batchRows;
    const char* levels[] = {"5", "3", "8", "10", "2.5", "1", "0", "7", "4", "6", "9"};
    const char* prices[] = {"1.5", "0.75", "2.25", "3", "1", "2", "0", "1.2", "0.8", "5", "2"};
    for (int row = 0; row < 11; ++row) {
        batchRows.emplace_back("编辑框" + std::to_string(row + 1), levels[row]);
        batchRows.emplace_back("编辑框" + std::to_string(row + 12), prices[row]);
    }
    return {
        {"CalculateRecoveryTime",
         calc::CalculateRecoveryTime,
         ui::windows::MainWindow,
         {{"编辑框1", "600"}, {"编辑框2", "100"}}},
        {"CalculateGemSynthesis",
         calc::CalculateGemSynthesis,
         ui::windows::MainWindow,
         {{"编辑框4", "10"}, {"编辑框5", "3"}}},
        {"ClearMainFields", calc::ClearMainFields, ui::windows::MainWindow, {}},
        {"CalculateGemBatch", calc::CalculateGemBatch, ui::windows::BatchWindow, batchRows},
        {"ClearBatchFields", calc::ClearBatchFields, ui::windows::BatchWindow, {}},
    };
}

std::unique_ptr<ui::Window> shownWindow(const Click& click) {
    auto window = ui::BuildWindow(click.window());
    window->show();
    for (const auto& [control, text] : click.typed)
        window->setText(control, text);
    return window;
}

// Forwards to a window and notes every access, so the floor can replay them.
class Tracer final : public calc::Fields {
public:
    struct Step {
        QLineEdit* edit;
        bool write;
        QString text;
    };
    explicit Tracer(ui::Window& window) : window_(window) {}
    std::string text(std::string_view control) const override {
        steps_.push_back({window_.controlAs<QLineEdit>(control), false, {}});
        return window_.text(control);
    }
    void setText(std::string_view control, std::string_view text) override {
        steps_.push_back({window_.controlAs<QLineEdit>(control), true,
                          QString::fromUtf8(text.data(), text.size())});
        window_.setText(control, text);
    }
    std::vector<Step> steps() const { return steps_; }

private:
    ui::Window& window_;
    mutable std::vector<Step> steps_;
};

void onWindow(benchmark::State& state, const Click& click) {
    auto window = shownWindow(click);
    for (auto _ : state)
        click.run(*window);
}

void floorOf(benchmark::State& state, const Click& click) {
    auto window = shownWindow(click);
    Tracer tracer(*window);
    click.run(tracer);
    const auto steps = tracer.steps();
    for (auto _ : state) {
        for (const auto& step : steps) {
            if (step.write) {
                step.edit->setText(step.text);
            } else {
                QString text = step.edit->text();
                benchmark::DoNotOptimize(text);
            }
        }
    }
    state.SetLabel(std::to_string(steps.size()) + " field accesses");
}

void inMemory(benchmark::State& state, const Click& click) {
    support::MemoryFields fields;
    for (const auto& [control, text] : click.typed)
        fields.type(control, text);
    for (auto _ : state) {
        click.run(fields);
        fields.forgetLog();
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::StartRuntime(argv[0]);
    static const std::vector<Click> all = clicks();
    for (const Click& click : all) {
        benchmark::RegisterBenchmark((std::string("Click/Window/") + click.name).c_str(), onWindow,
                                     click);
        benchmark::RegisterBenchmark((std::string("Click/Floor/") + click.name).c_str(), floorOf,
                                     click);
        benchmark::RegisterBenchmark((std::string("Click/InMemory/") + click.name).c_str(),
                                     inMemory, click);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
