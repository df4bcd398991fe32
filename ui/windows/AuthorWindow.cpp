// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/form/TableCheck.h"
#include "ui/windows/Rows.h"
#include "ui/windows/Windows.h"

#include <array>

// One picture box showing the author's picture at its own size. The box is a
// little larger than the picture and, at 352 pixels, wider than the window:
// the border hides its right edge.
namespace ui::windows {

namespace {

// A press on the picture is bound but changes nothing.
void IgnorePicturePress(Window&) {}

constexpr std::array Controls{
    rows::Picture("图片框1", "", 0, 0, 352, 264, ":/resources/author.gif", IgnorePicturePress),
};
static_assert(IsSoundTable<Controls>);

} // namespace

const WindowDef& AuthorWindow() {
    static const WindowDef definition =
        SecondaryWindow("AuthorWindow", "作者资料", 350, 293, Controls);
    return definition;
}

} // namespace ui::windows
