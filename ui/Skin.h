#pragma once

// Skins are Qt style sheets whose first line is the marker below.

#include <string>
#include <string_view>

namespace ui {

inline constexpr std::string_view SkinMarker = "/* tollimar-skin 1 */";

// Reads the skin file and gives it to the whole application, so windows that
// open later take it too. A missing, unreadable or foreign file changes
// nothing. The file is closed again when this returns.
void ApplySkinFile(const std::string& path);

} // namespace ui
