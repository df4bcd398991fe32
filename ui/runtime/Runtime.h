// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The operations the windows and their handlers run on (docs/architecture.md
// has the runtime's design). Each free function works on the running Runtime.

#include "ui/form/WindowDefinition.h"
#include "ui/platform/OwnFiles.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QApplication;
class QObject;

namespace ui {

class Window;

// main() holds it; one runs at a time, and another may start after it.
class Runtime {
public:
    // Qt is handed nothing but the program name: the program reads no
    // command line.
    explicit Runtime(const char* programName);
    ~Runtime(); // destroys every window still open, then the application object
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Stops the program when no runtime is running.
    static Runtime& running();

    Window& loadStartWindow(const WindowDef& definition);
    int runMessageLoop();
    int endProgram(int exitCode);
    Window& loadWindow(const WindowDef& definition);
    void disposeWindow(const WindowDef& definition);
    Window* openWindow(const WindowDef& definition);
    std::string programDirectory() const;
    void overrideProgramDirectory(std::optional<std::string> directory);
    void writeBytesToFile(const std::string& path, std::span<const char> bytes);
    void removeFile(const std::string& path);
    const OwnFiles& filesWritten() const { return written_; }

private:
    struct OpenEntry;
    Window& openNew(const WindowDef& definition);
    void startWindowGone(const QObject* gone);

    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> application_;
    std::vector<OpenEntry> open_; // the windows open now; a closed one drops out
    const WindowDef* start_ = nullptr;
    std::optional<std::string> directoryOverride_;
    OwnFiles written_; // what writeBytesToFile wrote and removeFile has not removed
};

// Shows the window, then runs its created handler. Closing or disposing
// this window ends RunMessageLoop.
Window& LoadStartWindow(const WindowDef& definition);

// The loop's exit code: 0 when the start window ended it.
int RunMessageLoop();

// Destroys every window still open and hands the exit code back for main()
// to return.
int EndProgram(int exitCode);

// A window already open is raised instead; a closed one was destroyed, so
// it opens again with empty fields.
Window& LoadWindow(const WindowDef& definition);

// Disposing the start window ends the message loop and takes every other
// window with it.
void DisposeWindow(const WindowDef& definition);

// nullptr when it is not open.
Window* OpenWindow(const WindowDef& definition);

// The executable's directory with a trailing separator, in the system's own
// bytes (UTF-8 on Windows); empty when it cannot be found.
std::string ProgramDirectory();

// The file is created anew for this user alone after whatever stood at the
// path is removed (a link is never followed), so nothing is written through
// a link or into someone else's file. Only paths directly in the program's
// directory. Any failure (a full disk, a file-size limit) leaves nothing and
// says nothing: the program has no error path. The file stays open until
// RemoveFile, so the skin is read back from what was written
// (FilesWrittenByThisProcess).
void WriteBytesToFile(const std::string& path, std::span<const char> bytes);

// Only directly in the program's directory; never a link's target, never a
// directory.
void RemoveFile(const std::string& path);

const OwnFiles& FilesWrittenByThisProcess();

namespace seams {
// Tests only: another directory for ProgramDirectory (ending with a
// separator); nullopt restores the executable's.
void OverrideProgramDirectory(std::optional<std::string> directory);
} // namespace seams

} // namespace ui
