// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The words in which the suites' failures name the fields that differ.

import assert from "node:assert/strict";
import { test } from "node:test";

import { nameDifferences } from "../names.mjs";

test("two lists of names: what is missing, extra, repeated or out of order, by name", () => {
    /** @type {[string[], string[], string[]][]} */
    const cases = [
        [["a", "b"], ["a", "b"], []],
        [[], [], []],
        [["a"], ["a", "b"], ["b missing"]],
        [["a", "c", "b"], ["a", "b"], ["c extra"]],
        [["a", "a", "b"], ["a", "b"], ["a 2 times, not 1"]],
        [["b", "a"], ["a", "b"], ["in the order b a, not a b"]],
        [["x"], ["y"], ["y missing", "x extra"]],
    ];
    for (const [actual, expected, said] of cases) {
        assert.deepEqual(nameDifferences(actual, expected), said, `${actual} against ${expected}`);
    }
});
