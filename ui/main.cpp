/*
 * Runs the program in a fixed order: start, message loop, end.
 */
#include "ui/Program.h"
#include "ui/Runtime.h"

int main(int, char** argv) {
    ui::StartProgram(argv[0]);
    ui::RunMessageLoop();
    ui::EndProgram(0);
}
