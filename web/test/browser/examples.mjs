// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The worked examples the cases type, which no table can hold: for each, the
// calculation, what the player types into its inputs in the order the
// calculation reads them, and texts it must show. The suite also asks the
// site's module what every other field the calculation shows holds after it
// (pageFacts.mjs), so that a result added to a calculation is checked too.

export const workedExamples = Object.freeze({
    recovery: {
        handler: "CalculateRecoveryTime",
        typed: ["600", "100"],
        shows: { 编辑框3: "5.208333333333333" },
    },
    // The limit alone: the current value is empty, read as none.
    recoveryLimitOnly: {
        handler: "CalculateRecoveryTime",
        typed: ["600"],
        shows: { 编辑框3: "6.25" },
    },
    gems: {
        handler: "CalculateGemSynthesis",
        typed: ["8", "1.5"],
        shows: {
            编辑框6: "2470",
            编辑框7: "128",
            编辑框8: "192",
            编辑框9: "250",
            编辑框14: "64",
            编辑框15: "32",
            编辑框16: "16",
        },
    },
    // Three gems, each its level and then its price.
    batch: {
        handler: "CalculateGemBatch",
        typed: ["5", "1.5", "3", "0.75", "8", "2.25"],
        shows: { 编辑框23: "148", 编辑框24: "2770", 编辑框25: "315" },
    },
    oneGem: {
        handler: "CalculateGemBatch",
        typed: ["5", "1.5"],
        shows: { 编辑框23: "16", 编辑框24: "260", 编辑框25: "24" },
    },
    oneGemLevelOnly: {
        handler: "CalculateGemBatch",
        typed: ["5"],
        shows: { 编辑框24: "260" },
    },
});
