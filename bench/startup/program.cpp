// The program's own start-up, step for step as main() runs it (runtime, main
// window, skin written, applied and removed), ending once the main window has
// painted its first frame.
#include "FirstFrame.h"
#include "ui/Runtime.h"
#include "ui/Window.h"
#include "ui/windows/Windows.h"

#include <cfenv>

int main(int, char** argv) {
    std::fesetenv(FE_DFL_ENV);
    ui::StartRuntime(argv[0]);
    ui::Window& window = ui::LoadStartWindow(ui::windows::MainWindow());
    new bench::QuitAfterFirstFrame(&window); // owned by the window
    ui::RunMessageLoop();
    ui::EndProgram(0);
}
