#pragma once

// The core operations that the program runs on: windows, the message loop,
// the program directory and the two file operations of the skin (these in
// RuntimeFiles.cpp, on the platform's own file calls in OwnFiles.cpp).

#include "ui/WindowDefinition.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {

class Window;

// Creates the application object for the program, handing Qt nothing but the
// program name, and gives it the runtime's look (Look.h).
void StartRuntime(const char* programName);

// Creates and shows the start window with all its controls, then runs its
// created handler. Closing or disposing this window ends RunMessageLoop.
Window& LoadStartWindow(const WindowDef& definition);

// Delivers events until the start window is gone.
void RunMessageLoop();

// Ends the program with every window still open.
[[noreturn]] void EndProgram(int exitCode);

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

class OwnFiles;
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
