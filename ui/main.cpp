#include "ui/Runtime.h"
#include "ui/windows/Windows.h"

#include <QGuiApplication>
#include <cfenv>

int main(int, char** argv) {
    // Round to nearest with every floating-point exception masked: the
    // arithmetic relies on infinities and NaN, never on traps.
    std::fesetenv(FE_DFL_ENV);

    ui::StartRuntime(argv[0]);
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLLIMAR_APP_ID));
    ui::LoadStartWindow(ui::windows::MainWindow());
    ui::RunMessageLoop();
    ui::EndProgram(0);
}
