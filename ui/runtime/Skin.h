// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Skins are Qt style sheets whose first line is the marker (SkinSheet.h).

#include "ui/look/SkinSheet.h"

#include <string>

namespace ui {

// Gives the skin file's sheet to the whole application, so windows that open
// later take it too. Only a file that this process wrote in full through
// WriteBytesToFile is read, and through the very file it created, never
// through whatever its name leads to now; a file that someone else put at the
// path, a missing file and a sheet that is no skin (IsSkinSheet) change
// nothing.
void ApplySkinFile(const std::string& path);

} // namespace ui
