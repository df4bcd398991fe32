// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// What the build writes in front of the worker's code (web/build/site.mjs).
declare const site: { cache: string; takeOverMessage: string; files: [name: string, sha256: string][] };
