#pragma once

// The runtime layer the program runs on: one Runtime object owns the
// application object, the open windows and the files it has written, and the
// operations below (open and close windows, run the loop, end the program,
// find the program directory, write and remove the skin file) work on the
// runtime that is running. The windows' part is in Runtime.cpp, the program
// directory and the files in RuntimeFiles.cpp, on the platform's own file
// calls in OwnFiles.cpp. Look, Skin, Shell and WindowActions reach Qt's
// services for their own jobs; the widgets themselves are made by
// WindowBuilder.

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

// The program's runtime, from its start to its end: main() holds it, and
// nothing of it outlives it. One runtime runs at a time; another may start
// after it has gone.
class Runtime {
public:
    // Creates the application object, handing Qt nothing but the program
    // name, and gives it the runtime's look (Look.h).
    explicit Runtime(const char* programName);
    // Destroys every window still open, then the application object.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that is running; stops the program when there is none.
    static Runtime& running();

    // The operations of the same names below, on this runtime.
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

// Creates and shows the start window with all its controls, then runs its
// created handler. Closing or disposing this window ends RunMessageLoop.
Window& LoadStartWindow(const WindowDef& definition);

// Delivers events until the start window is gone; returns the loop's exit
// code (0 when the start window ended it).
int RunMessageLoop();

// Ends the program with every window: destroys every window still open and
// hands the exit code back for main() to return.
int EndProgram(int exitCode);

// Opens the window without blocking the others. A window that is already
// open is raised and activated instead; a closed window was destroyed, so
// opening it again starts with empty fields.
Window& LoadWindow(const WindowDef& definition);

// Closes and destroys the window if it is open. Disposing the start window
// ends the message loop and takes every other window with it.
void DisposeWindow(const WindowDef& definition);

// The live window of that definition, or nullptr when it is not open.
Window* OpenWindow(const WindowDef& definition);

// The directory that holds the executable, ending with the platform's
// separator: its bytes as the system names it (UTF-8 on Windows), whatever
// their encoding. The empty text when it cannot be found.
std::string ProgramDirectory();

// Makes the file at the path hold exactly the bytes. Whatever stands at the
// path (a file or a link, never followed) is removed first and the file is
// created anew for this user alone, so nothing is ever written through a link
// or into a file this call did not create. A path that is not directly in
// the program's directory is left alone. On any failure, a full disk or a
// file-size limit among them, it gives up without a word and leaves nothing.
// The file stays open until RemoveFile, so that the skin library reads back
// exactly what was written (FilesWrittenByThisProcess).
void WriteBytesToFile(const std::string& path, std::span<const char> bytes);

// Removes the file or the link itself at the path, if the path lies directly
// in the program's directory; never a link's target and never a directory.
void RemoveFile(const std::string& path);

// The files that WriteBytesToFile wrote in full and RemoveFile has not yet
// removed.
const OwnFiles& FilesWrittenByThisProcess();

// A control's text by window and control name is read and set through the
// window itself: Window::text and Window::setText (its calc::Fields side).

namespace seams {
// Points ProgramDirectory at another directory (which must end with a
// separator); nullopt restores the executable's directory. Tests only.
void OverrideProgramDirectory(std::optional<std::string> directory);
} // namespace seams

} // namespace ui
