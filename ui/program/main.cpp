// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/program/Program.h"
#include "ui/runtime/Runtime.h"

// The runtime owns the application object and every window; the program ends
// by returning from here, the windows destroyed first, the application last.
int main(int, char** argv) {
    ui::Runtime runtime(argv[0]);
    ui::StartProgram();
    const int exitCode = ui::RunMessageLoop();
    return ui::EndProgram(exitCode);
}
