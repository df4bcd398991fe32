// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The suite's checks: a comparison that says what it got and what it wanted,
// and a skip that a case raises where it learns only as it runs that an
// engine cannot run it.

import { nameDifferences } from "../names.mjs";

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

// Two lists of names that must be the same, told apart by name.
export function expectSameNames(actual, expected, what) {
    const said = nameDifferences(actual, expected);
    if (said.length) throw new Error(`${what}: ${said.join(", ")}`);
}

// The texts of fields, {name: text, or null where the page has no such
// field}, against those expected: each field that differs is named with what
// it shows and what it should.
export function expectTexts(actual, expected, what) {
    const wrong = Object.keys({ ...expected, ...actual })
        .filter((name) => actual[name] !== expected[name])
        .map((name) => {
            if (actual[name] === null || actual[name] === undefined) return `${name} is not on the page`;
            if (expected[name] === undefined)
                return `${name} is on the page, unexpected (it shows ${JSON.stringify(actual[name])})`;
            return `${name} shows ${JSON.stringify(actual[name])}, not ${JSON.stringify(expected[name])}`;
        });
    if (wrong.length) throw new Error(`${what}: ${wrong.join("; ")}`);
}
