// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Clicks every calculator many times with every kind of input and opens and
// closes each secondary window again and again, all under the offscreen
// platform, inside the program's own message loop. It reports resident memory
// after a warm-up and at the end and fails when it grew by 1 MiB or more, or
// when a click left any field that its calculation declares it writes with
// another text than the same calculation run in memory on the same texts
// gives, or a number field without a number text. The calculators are the
// windows' buttons bound to a calculation, each with its declaration.
//
// Usage: tollimar_soak [CLICKS [OPENS]]   (defaults 10000 and 500)
#include "Inputs.h"
#include "calc/Numbers.h"
#include "tests/support/MemoryFields.h"
#include "ui/form/Window.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Calculation.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <string_view>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
#else
constexpr bool UnderAddressSanitizer = false;
#endif

// Resident memory in KiB. Freed memory is handed back to the system first, so
// that two readings differ only by what is still held.
long ResidentKiB() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "soak: %s\n", what.c_str());
    std::exit(1);
}

namespace main_buttons = ui::windows::main_window::buttons;

QLineEdit* Edit(const ui::Window& window, std::string_view field) {
    auto* box = window.controlAs<QLineEdit>(field);
    if (box == nullptr)
        Fail(std::string(window.definition().name) + " has no " + std::string(field));
    return box;
}

void Click(const ui::Window& window, std::string_view button) {
    auto* target = window.controlAs<QPushButton>(button);
    if (target == nullptr)
        Fail(std::string(window.definition().name) + " has no " + std::string(button));
    QTest::mouseClick(target, Qt::LeftButton);
}

using ui::windows::Calculator;
using ui::windows::Calculators;

// Clicks the calculator's button and holds every field it declares it
// writes to what the calculation gives in memory, run on the texts the
// window held before the click.
void ClickAndCompare(ui::Window& window, const Calculator& calculator) {
    const calc::CalculationDef& calculation = calculator.calculation;
    support::MemoryFields memory;
    for (calc::FieldName input : calculation.inputs)
        memory.type(*input, window.text(*input));
    for (const calc::FieldWrite& write : calculation.writes)
        memory.type(*write.field, window.text(*write.field));
    calculation.run(memory);
    Click(window, calculator.row.name);
    const std::string where = std::string(window.definition().name) + " " +
                              std::string(calculator.row.name) + " (" +
                              std::string(calculation.name) + "): ";
    for (const calc::FieldWrite& write : calculation.writes) {
        const std::string text = Edit(window, *write.field)->text().toStdString();
        std::string holds = where;
        holds += *write.field;
        holds += " holds \"";
        holds += text;
        if (text != memory.peek(*write.field))
            Fail(holds + "\", not \"" + memory.peek(*write.field) + "\"");
        if (write.form != calc::Form::Empty &&
            (text.empty() || calc::NumberText(calc::FieldNumber(text)) != text))
            Fail(holds + "\", no number text");
    }
}

struct Soak {
    ui::Window& main;
    soak::Inputs inputs{20261220};

    // Every calculator of the window with fresh inputs; every tenth round
    // the clears too.
    void clickCalculators(ui::Window& window, bool andClear) {
        for (const Calculator& calculator : Calculators(window.definition())) {
            if (calculator.calculation.inputs.empty() && !andClear)
                continue;
            for (calc::FieldName input : calculator.calculation.inputs)
                Edit(window, *input)->setText(inputs.next());
            ClickAndCompare(window, calculator);
        }
    }

    ui::Window& openBatch() {
        Click(main, main_buttons::OpenBatchWindow);
        ui::Window* batch = ui::OpenWindow(ui::windows::BatchWindow());
        if (batch == nullptr)
            Fail("the batch window button opened no BatchWindow");
        return *batch;
    }

    // Every calculation is some button's, or the soak would leave it out.
    static void expectEveryCalculationBound() {
        for (const calc::CalculationDef& calculation : calc::AllCalculations) {
            bool bound = false;
            for (const ui::WindowDef* definition : ui::windows::All())
                for (const Calculator& calculator : Calculators(*definition))
                    bound = bound || &calculator.calculation == &calculation;
            if (!bound)
                Fail("no button runs " + std::string(calculation.name));
        }
    }

    void clicks(int count) {
        expectEveryCalculationBound();
        ui::Window& batch = openBatch();
        for (int i = 0; i < count; ++i) {
            for (ui::Window* window : {&main, &batch})
                clickCalculators(*window, i % 10 == 9);
            if (i % 100 == 99)
                QCoreApplication::processEvents();
        }
        closeAndDestroy(ui::windows::BatchWindow());
    }

    static void closeAndDestroy(const ui::WindowDef& definition) {
        ui::Window* window = ui::OpenWindow(definition);
        if (window == nullptr)
            Fail(std::string(definition.name) + " was not open");
        window->close(); // as the close box does
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (ui::OpenWindow(definition) != nullptr)
            Fail(std::string(definition.name) + " survived its closing");
    }

    void opens(int count) {
        const struct {
            std::string_view button;
            const ui::WindowDef& definition;
        } secondary[] = {{main_buttons::OpenBatchWindow, ui::windows::BatchWindow()},
                         {main_buttons::OpenFurnitureWindow, ui::windows::FurnitureWindow()},
                         {main_buttons::OpenAuthorWindow, ui::windows::AuthorWindow()}};
        for (const ui::WindowDef* definition : ui::windows::All()) {
            if (definition != &ui::windows::MainWindow() &&
                std::none_of(std::begin(secondary), std::end(secondary),
                             [&](const auto& w) { return &w.definition == definition; }))
                Fail("no button opens " + std::string(definition->name));
        }
        for (int i = 0; i < count; ++i) {
            for (const auto& window : secondary) {
                Click(main, window.button);
                QCoreApplication::processEvents();
                closeAndDestroy(window.definition);
            }
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 10'000;
    const int opens = argc > 2 ? std::atoi(argv[2]) : 500;
    // The offscreen platform, and no session bus helper left behind.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tollimar-soak");

    ui::Runtime runtime(argv[0]);
    ui::Window& main = ui::LoadStartWindow(ui::windows::MainWindow());
    int exitCode = 0;
    QTimer::singleShot(0, [&] {
        Soak soak{main};
        // Long enough for Qt's caches (glyphs of every script and emoji face,
        // accessibility, style) to fill, so that what follows shows only
        // what is still held.
        const int warmClicks = std::min(clicks, std::max(clicks / 10, 300));
        const int warmOpens = std::min(opens, std::max(opens / 10, 20));
        soak.clicks(warmClicks);
        soak.opens(warmOpens);
        const long warm = ResidentKiB();
        soak.clicks(clicks - warmClicks);
        soak.opens(opens - warmOpens);
        const long end = ResidentKiB();
        std::printf("soak: %d clicks of each calculator, %d opens of each secondary window\n",
                    clicks, opens);
        std::printf("soak: resident after warm-up %ld KiB, at the end %ld KiB, growth %ld KiB\n",
                    warm, end, end - warm);
        std::fflush(stdout);
        if (UnderAddressSanitizer) {
            // Its quarantine holds on to freed memory: only leak reports count here.
        } else if (end - warm >= 1024) {
            std::fprintf(stderr, "soak: resident memory grew by 1 MiB or more\n");
            exitCode = 1;
        }
        ui::DisposeWindow(ui::windows::MainWindow());
    });
    ui::RunMessageLoop();
    return ui::EndProgram(exitCode);
}
