// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/runtime/Runtime.h"

#include "ui/form/Window.h"
#include "ui/form/WindowBuilder.h"
#include "ui/look/Look.h"
#include "ui/platform/NativeWindowGone.h"
#include "ui/platform/SessionBus.h"

#include <QApplication>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

namespace ui {
namespace {

// The application object knows the runtime that owns it, so the operations
// find their runtime through Qt's own application instance.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv, Runtime& runtime)
        : QApplication(argc, argv), runtime_(runtime) {}
    Runtime& runtime() const { return runtime_; }

private:
    Runtime& runtime_;
};

} // namespace

struct Runtime::OpenEntry {
    const WindowDef* definition;
    // Held as a plain QObject: while a window is being destroyed it is no
    // longer a Window, and a QPointer<Window> would cast it to one.
    QPointer<QObject> object;

    Window* window() const { return object ? static_cast<Window*>(object.data()) : nullptr; }
};

Runtime::Runtime(const char* programName)
    : argv_{const_cast<char*>(programName ? programName : "tollimar"), nullptr} {
    if (QCoreApplication::instance())
        qFatal("a runtime is already running");
    NeverStartASessionBus();
    // Qt sees the program name and nothing else of the command line.
    application_ = std::make_unique<Application>(argc_, argv_, *this);
    look::Apply(*application_);
}

Runtime::~Runtime() {
    endProgram(0);
    application_.reset();
}

Runtime& Runtime::running() {
    auto* application = dynamic_cast<Application*>(QCoreApplication::instance());
    if (!application)
        qFatal("no runtime is running");
    return application->runtime();
}

// Every other window goes with the start window, and the loop ends.
void Runtime::startWindowGone(const QObject* gone) {
    start_ = nullptr;
    for (OpenEntry& entry : open_)
        if (entry.object && entry.object.data() != gone)
            entry.window()->close();
    QCoreApplication::quit();
}

Window& Runtime::openNew(const WindowDef& definition) {
    std::unique_ptr<Window> built = BuildWindow(definition);
    built->setAttribute(Qt::WA_DeleteOnClose);
    Window* window = built.release();
    open_.push_back({&definition, window});
    window->show();
    return *window;
}

Window& Runtime::loadStartWindow(const WindowDef& definition) {
    QApplication::setQuitOnLastWindowClosed(false);
    Window& window = openNew(definition);
    start_ = &definition;
    QApplication::setWindowIcon(window.windowIcon());
    QObject::connect(&window, &QObject::destroyed, application_.get(),
                     [this](QObject* gone) { startWindowGone(gone); });
    CloseWhenNativeWindowIsDestroyed(window);
    if (definition.createdHandler)
        definition.createdHandler(window);
    return window;
}

int Runtime::runMessageLoop() {
    if (start_ && openWindow(*start_))
        return QApplication::exec();
    return 0;
}

int Runtime::endProgram(int exitCode) {
    // Windows closed on the way out go first, as the loop would have deleted
    // them; then every window still open. The start window's end, reported
    // as it goes, finds nothing else left to close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<OpenEntry> windows = std::move(open_);
    open_.clear();
    for (OpenEntry& entry : windows)
        delete entry.object.data();
    start_ = nullptr;
    return exitCode;
}

Window* Runtime::openWindow(const WindowDef& definition) {
    // A window that has been closed waits only for its deletion: it counts as gone.
    std::erase_if(open_, [](const OpenEntry& e) { return !e.object || !e.window()->isVisible(); });
    for (const OpenEntry& entry : open_)
        if (entry.definition == &definition)
            return entry.window();
    return nullptr;
}

Window& Runtime::loadWindow(const WindowDef& definition) {
    if (Window* open = openWindow(definition)) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return *open;
    }
    return openNew(definition);
}

void Runtime::disposeWindow(const WindowDef& definition) {
    if (Window* window = openWindow(definition))
        window->close(); // deleted once control returns to the loop
}

Window& LoadStartWindow(const WindowDef& definition) {
    return Runtime::running().loadStartWindow(definition);
}

int RunMessageLoop() {
    return Runtime::running().runMessageLoop();
}

int EndProgram(int exitCode) {
    return Runtime::running().endProgram(exitCode);
}

Window* OpenWindow(const WindowDef& definition) {
    return Runtime::running().openWindow(definition);
}

Window& LoadWindow(const WindowDef& definition) {
    return Runtime::running().loadWindow(definition);
}

void DisposeWindow(const WindowDef& definition) {
    Runtime::running().disposeWindow(definition);
}

} // namespace ui
