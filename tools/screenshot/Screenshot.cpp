// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Renders a window of the program to a PNG file, as the program shows it after
// start-up (with the skin applied), for the README. Run under the offscreen
// platform: tollimar_screenshot <window name> <output.png> [plain] [example]
#include "calc/Calculations.h"
#include "calc/MainWindowFields.h"
#include "ui/form/Window.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <utility>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s MainWindow|BatchWindow|FurnitureWindow|AuthorWindow OUT.png\n",
                     argv[0]);
        return 2;
    }
    ui::Runtime runtime(argv[0]);

    // The skin file goes to a scratch directory, never beside this tool.
    QTemporaryDir scratch;
    ui::seams::OverrideProgramDirectory(
        QDir::toNativeSeparators(scratch.path() + QLatin1Char('/')).toStdString());

    ui::Window& main = ui::LoadStartWindow(ui::windows::MainWindow());
    ui::Window* shown = &main;
    for (const ui::WindowDef* definition : ui::windows::All())
        if (definition != &ui::windows::MainWindow() && definition->name == argv[1])
            shown = &ui::LoadWindow(*definition);
    if (std::strcmp(argv[1], shown->definition().name.data()) != 0) {
        std::fprintf(stderr, "no window named %s\n", argv[1]);
        return 2;
    }
    // "plain": without the skin, the runtime's own look alone.
    // "example": the main window with the worked examples computed.
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "plain") == 0)
            qApp->setStyleSheet(QString());
        if (std::strcmp(argv[i], "example") == 0) {
            using namespace calc::main_window;
            for (auto [field, text] : {std::pair{recovery::Limit, "600"},
                                       {recovery::Current, "100"},
                                       {gems::Level, "10"},
                                       {gems::Price, "3"}})
                main.setText(field, text);
            calc::CalculateRecoveryTime(main);
            calc::CalculateGemSynthesis(main);
        }
    }
    QApplication::processEvents();
    if (!shown->grab().toImage().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
