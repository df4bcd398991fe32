// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// What the cases know of the page: its windows, fields and buttons.

export function pageFacts() {
    const field = (window, name) => `#${window} input[name="${name}"]`;
    const button = (window, name) => `#${window} button[name="${name}"]`;
    const mainName = "MainWindow",
        batchName = "BatchWindow";
    const gemResults = ["编辑框6", "编辑框7", "编辑框8", "编辑框9", "编辑框14", "编辑框15", "编辑框16"];

    const mainFields = ["编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", ...gemResults];
    const batchInputs = Array.from({ length: 22 }, (_, i) => `编辑框${i + 1}`);
    const batchTotals = ["编辑框23", "编辑框24", "编辑框25"];
    const fragmentOfPairs = (pairs) => "#" + new URLSearchParams(pairs);
    const recoveryExample = fragmentOfPairs({ 编辑框1: "600", 编辑框2: "100" });
    const gemExample = fragmentOfPairs({ 编辑框4: "8", 编辑框5: "1.5" });
    return {
        field,
        button,
        mainName,
        batchName,
        gemResults,
        mainFields,
        batchInputs,
        batchTotals,
        fragmentOfPairs,
        recoveryExample,
        gemExample,
    };
}

/** @typedef {ReturnType<typeof pageFacts>} PageFacts */
