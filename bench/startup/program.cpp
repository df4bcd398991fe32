// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The program's own start-up, the very sequence main() runs (runtime, main
// window, skin written, applied and removed), ending once the main window has
// painted its first frame. Built a second time with TOLLIMAR_BENCH_NO_SKIN,
// it runs from a program directory that does not exist, so the skin file
// cannot be written and no skin is applied: the difference is the skin's own
// cost.
#include "ui/program/Program.h"

#include "FirstFrame.h"
#include "ui/form/Window.h"
#include "ui/runtime/Runtime.h"

int main(int, char** argv) {
    ui::Runtime runtime(argv[0]);
#ifdef TOLLIMAR_BENCH_NO_SKIN
    ui::seams::OverrideProgramDirectory("/nonexistent/tollimar-bench/");
#endif
    ui::Window& window = ui::StartProgram();
    new bench::QuitAfterFirstFrame(&window); // owned by the window
    const int exitCode = ui::RunMessageLoop();
    return ui::EndProgram(exitCode);
}
