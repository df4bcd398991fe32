#pragma once

// The handlers of the program's frame: the skin at start-up, ending the
// program, opening the secondary windows and the portal.

#include <QByteArray>
#include <string_view>

namespace ui {

class Window;

// The skin carried inside the executable.
QByteArray EmbeddedSkin();

// Writes the embedded skin to the skin file, applies it and removes the file
// again; no step looks at what the one before achieved.
void ApplyEmbeddedSkin(Window&);
void ExitProgram(Window&);
void OpenBatchWindow(Window&);
void OpenFurnitureWindow(Window&);
void OpenAuthorWindow(Window&);
void OpenPortalAddress(Window&);

} // namespace ui
