// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace ui {

// Opens https://<host>/ in the user's web browser, never through a shell.
void OpenWebAddress(std::string_view host);

} // namespace ui
