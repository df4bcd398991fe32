// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Clicks every calculator many times with every kind of input and opens and
// closes each secondary window again and again, all under the offscreen
// platform, inside the program's own message loop. It reports resident memory
// after a warm-up and at the end and fails when it grew by 1 MiB or more,
// when a click left a result field without a number text, or when a worked
// example, clicked every tenth round, did not give its known results.
//
// Usage: tollimar_soak [CLICKS [OPENS]]   (defaults 10000 and 500)
#include "Inputs.h"
#include "calc/BatchWindowFields.h"
#include "calc/MainWindowFields.h"
#include "calc/Numbers.h"
#include "ui/form/Window.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Buttons.h"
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

using namespace calc::main_window;
namespace batch_window = calc::batch_window;
namespace main_buttons = ui::windows::main_window::buttons;
namespace batch_buttons = ui::windows::batch_window::buttons;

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

// A click writes every result field; each must then hold a number text.
void ExpectNumberText(const ui::Window& window, std::string_view field) {
    const std::string text = Edit(window, field)->text().toStdString();
    if (text.empty() || calc::NumberText(calc::FieldNumber(text)) != text)
        Fail(std::string(window.definition().name) + " " + std::string(field) + " holds \"" + text +
             "\"");
}

// A result field must hold exactly the text that a worked example gives.
void ExpectText(const ui::Window& window, std::string_view field, std::string_view expected) {
    const std::string text = Edit(window, field)->text().toStdString();
    if (text != expected)
        Fail(std::string(window.definition().name) + " " + std::string(field) + " holds \"" + text +
             "\", not \"" + std::string(expected) + "\"");
}

// Worked examples with their results written out: among all the odd input
// the calculators must still come to exactly these.
struct KnownRecovery {
    const char* limit;
    const char* current;
    const char* hours;
};
constexpr KnownRecovery KnownRecoveries[] = {{"600", "100", "5.208333333333333"},
                                             {"1234.5", "34.5", "7.142857142857142"},
                                             {"250", "300", "-1.0416666666666667"}};

struct KnownGem {
    const char* level;
    const char* price;
    const char* results[7]; // stamina, level-1 gems, cost, selling price, level-2 to level-4
};
constexpr KnownGem KnownGems[] = {
    {"10", "3", {"10130", "512", "1536", "1997", "256", "128", "64"}},
    {"6", "0.8", {"570", "32", "25.6", "33", "16", "8", "4"}},
    {"2.5",
     "1",
     {"21.568542494923804", "2.8284271247461903", "2.8284271247461903", "4", "1", "0", "0"}}};

struct Soak {
    ui::Window& main;
    soak::Inputs inputs{20261220};

    void clickMainCalculators() {
        Edit(main, recovery::Limit)->setText(inputs.next());
        Edit(main, recovery::Current)->setText(inputs.next());
        Click(main, main_buttons::CalculateRecoveryTime);
        ExpectNumberText(main, recovery::Hours);

        Edit(main, gems::Level)->setText(inputs.next());
        Edit(main, gems::Price)->setText(inputs.next());
        Click(main, main_buttons::CalculateGemSynthesis);
        for (std::string_view result :
             {gems::Stamina, gems::LevelOneGems, gems::CostPrice, gems::SellingPrice,
              gems::LevelTwoGems, gems::LevelThreeGems, gems::LevelFourGems})
            ExpectNumberText(main, result);
    }

    void clickBatch(ui::Window& batch) {
        for (const batch_window::Row& row : batch_window::Rows)
            Edit(batch, row.level)->setText(inputs.next());
        for (const batch_window::Row& row : batch_window::Rows)
            Edit(batch, row.price)->setText(inputs.next());
        Click(batch, batch_buttons::CalculateGemBatch);
        for (std::string_view total :
             {batch_window::TotalGems, batch_window::TotalStamina, batch_window::TotalCost})
            ExpectNumberText(batch, total);
    }

    // One worked example on each calculator, the n-th of each table.
    void clickKnownResults(ui::Window& batch, std::size_t n) {
        const KnownRecovery& recoveryCase = KnownRecoveries[n % std::size(KnownRecoveries)];
        Edit(main, recovery::Limit)->setText(QString::fromUtf8(recoveryCase.limit));
        Edit(main, recovery::Current)->setText(QString::fromUtf8(recoveryCase.current));
        Click(main, main_buttons::CalculateRecoveryTime);
        ExpectText(main, recovery::Hours, recoveryCase.hours);

        const KnownGem& gemCase = KnownGems[n % std::size(KnownGems)];
        Edit(main, gems::Level)->setText(QString::fromUtf8(gemCase.level));
        Edit(main, gems::Price)->setText(QString::fromUtf8(gemCase.price));
        Click(main, main_buttons::CalculateGemSynthesis);
        const std::string_view results[] = {
            gems::Stamina,      gems::LevelOneGems,   gems::CostPrice,    gems::SellingPrice,
            gems::LevelTwoGems, gems::LevelThreeGems, gems::LevelFourGems};
        for (std::size_t i = 0; i < std::size(results); ++i)
            ExpectText(main, results[i], gemCase.results[i]);

        // Rows 1 to 3 filled in, the others 0: 148 gems, 2770 stamina, 315 cost.
        const char* const levels[] = {"5", "3", "8"};
        const char* const prices[] = {"1.5", "0.75", "2.25"};
        for (std::size_t row = 0; row < batch_window::Rows.size(); ++row) {
            Edit(batch, batch_window::Rows[row].level)->setText(row < 3 ? levels[row] : "0");
            Edit(batch, batch_window::Rows[row].price)->setText(row < 3 ? prices[row] : "0");
        }
        Click(batch, batch_buttons::CalculateGemBatch);
        ExpectText(batch, batch_window::TotalGems, "148");
        ExpectText(batch, batch_window::TotalStamina, "2770");
        ExpectText(batch, batch_window::TotalCost, "315");
    }

    ui::Window& openBatch() {
        Click(main, main_buttons::OpenBatchWindow);
        ui::Window* batch = ui::OpenWindow(ui::windows::BatchWindow());
        if (batch == nullptr)
            Fail("the batch window button opened no BatchWindow");
        return *batch;
    }

    void clicks(int count) {
        ui::Window& batch = openBatch();
        for (int i = 0; i < count; ++i) {
            clickMainCalculators();
            clickBatch(batch);
            if (i % 10 == 9) {
                clickKnownResults(batch, static_cast<std::size_t>(i / 10));
                Click(main, main_buttons::ClearFields);
                Click(batch, batch_buttons::ClearFields);
            }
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
