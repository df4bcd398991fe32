// The program's own start-up, the very sequence main() runs (runtime, main
// window, skin written, applied and removed), ending once the main window has
// painted its first frame.
#include "ui/Program.h"

#include "FirstFrame.h"
#include "ui/Runtime.h"
#include "ui/Window.h"

int main(int, char** argv) {
    ui::Window& window = ui::StartProgram(argv[0]);
    new bench::QuitAfterFirstFrame(&window); // owned by the window
    ui::RunMessageLoop();
    ui::EndProgram(0);
}
