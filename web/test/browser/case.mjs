// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// A case of the browser suite: its name, what it does in one engine's run,
// and, where an engine cannot run it, the reason, which the run reports as a
// named skip.

/** @typedef {import("./engineRun.mjs").EngineRun} EngineRun */
/** @typedef {{ name: string, run: (t: EngineRun) => Promise<void>, skip?: (t: EngineRun) => string | null }} BrowserCase */
/** @typedef {(name: string, run: BrowserCase["run"], skip?: BrowserCase["skip"]) => void} DefineCase */

export const onlyChromium = (t) => (t.engine === "chromium" ? null : "it reads Chromium's DevTools protocol");
