#include "ui/Runtime.h"

#include "ui/Look.h"
#include "ui/NativeWindowGone.h"
#include "ui/SessionBus.h"
#include "ui/Text.h"
#include "ui/Window.h"
#include "ui/WindowBuilder.h"

#include <QApplication>
#include <QPointer>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace ui {
namespace {

struct OpenEntry {
    const WindowDef* definition;
    // Held as a plain QObject: while a window is being destroyed it is no
    // longer a Window, and a QPointer<Window> would cast it to one.
    QPointer<QObject> object;

    Window* window() const { return object ? static_cast<Window*>(object.data()) : nullptr; }
};

// The windows that are open now; a closed window drops out of it.
std::vector<OpenEntry>& openWindows() {
    static std::vector<OpenEntry> windows;
    return windows;
}

const WindowDef*& startDefinition() {
    static const WindowDef* definition = nullptr;
    return definition;
}

// Every other window goes with the start window, and the loop ends.
void startWindowGone(QObject* gone) {
    startDefinition() = nullptr;
    for (OpenEntry& entry : openWindows())
        if (entry.object && entry.object.data() != gone)
            entry.window()->close();
    QCoreApplication::quit();
}

Window& openNew(const WindowDef& definition) {
    std::unique_ptr<Window> built = BuildWindow(definition);
    built->setAttribute(Qt::WA_DeleteOnClose);
    Window* window = built.release();
    openWindows().push_back({&definition, window});
    window->show();
    return *window;
}

} // namespace

void StartRuntime(const char* programName) {
    // Qt sees the program name and nothing else of the command line.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName ? programName : "tollimar"), nullptr};
    NeverStartASessionBus();
    static QApplication* application = new QApplication(argc, argv);
    look::Apply(*application);
}

Window& LoadStartWindow(const WindowDef& definition) {
    QApplication::setQuitOnLastWindowClosed(false);
    Window& window = openNew(definition);
    startDefinition() = &definition;
    QApplication::setWindowIcon(window.windowIcon());
    QObject::connect(&window, &QObject::destroyed, &startWindowGone);
    CloseWhenNativeWindowIsDestroyed(window);
    if (definition.createdHandler)
        definition.createdHandler(window);
    return window;
}

void RunMessageLoop() {
    if (startDefinition() && OpenWindow(*startDefinition()))
        QApplication::exec();
}

void EndProgram(int exitCode) {
    for (OpenEntry& entry : openWindows())
        delete entry.object.data();
    openWindows().clear();
    std::exit(exitCode);
}

Window* OpenWindow(const WindowDef& definition) {
    auto& windows = openWindows();
    // A window that has been closed waits only for its deletion: it counts as gone.
    std::erase_if(windows,
                  [](const OpenEntry& e) { return !e.object || !e.window()->isVisible(); });
    for (const OpenEntry& entry : windows)
        if (entry.definition == &definition)
            return entry.window();
    return nullptr;
}

Window& LoadWindow(const WindowDef& definition) {
    if (Window* open = OpenWindow(definition)) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return *open;
    }
    return openNew(definition);
}

void DisposeWindow(const WindowDef& definition) {
    if (Window* window = OpenWindow(definition))
        window->close(); // deleted once control returns to the loop
}

} // namespace ui
