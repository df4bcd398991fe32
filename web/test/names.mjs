// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// What tells two lists of names apart, said by name, for failures that say
// which field differs rather than how many there are: "编辑框17 missing",
// "编辑框99 extra", "编辑框3 2 times, not 1", or, where the names are the
// same, the order of each. Empty when the lists are the same.
/**
 * @param {readonly string[]} actual
 * @param {readonly string[]} expected
 * @returns {string[]}
 */
export function nameDifferences(actual, expected) {
    /** @param {readonly string[]} list */
    const counts = (list) => list.reduce((seen, name) => seen.set(name, (seen.get(name) ?? 0) + 1), new Map());
    const have = counts(actual),
        want = counts(expected);
    const said = [];
    for (const name of want.keys()) if (!have.has(name)) said.push(`${name} missing`);
    for (const [name, times] of have) {
        if (!want.has(name)) said.push(`${name} extra`);
        else if (times !== want.get(name)) said.push(`${name} ${times} times, not ${want.get(name)}`);
    }
    if (said.length === 0 && actual.join("\n") !== expected.join("\n"))
        said.push(`in the order ${actual.join(" ")}, not ${expected.join(" ")}`);
    return said;
}
