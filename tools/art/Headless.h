// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace art {

// The generators paint without a display: point Qt at the offscreen platform
// unless the caller chose one, and keep it from starting a session bus.
void PrepareHeadlessEnvironment();

// Writes `bytes` to `path`, replacing the file; false on any failure.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace art
