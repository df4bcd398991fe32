// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The suite's checks: a comparison that says what it got and what it wanted,
// and a skip that a case raises where it learns only as it runs that an
// engine cannot run it.

export const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// JSON with object keys in order, so that objects compare by content.
export function canonical(value) {
    return JSON.stringify(value, (key, v) =>
        v && typeof v === "object" && !Array.isArray(v) ? Object.fromEntries(Object.entries(v).sort()) : v,
    );
}

export function expectEqual(actual, expected, what) {
    const a = canonical(actual),
        e = canonical(expected);
    if (a !== e) throw new Error(`${what}: got ${a}, expected ${e}`);
}

export class Skip extends Error {}
