// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The furniture pages' texts are laid out in character cells for the
// desktop's grid label; a phone is too narrow for 62 cells, so the page shows
// the same words as tables: a recipe line ("name = a + b") as a row of the
// piece and its materials, and the limits grid turned so that its ten kinds
// of furniture run down the page and the three house grades across.

export function isRecipeText(text) {
    return text.split("\r\n").every((line) => line.includes(" = "));
}

export function recipeRows(text) {
    return text.split("\r\n").map((line) => {
        const at = line.indexOf(" = ");
        const materials = line
            .slice(at + 3)
            .split(" + ")
            .map((m) => m.trim());
        return { name: line.slice(0, at).trim(), materials };
    });
}

// The grid's rows of words, without its rule lines, turned: the first row
// of the result is the heading of the grades.
export function turnedGrid(text) {
    const rows = text
        .split("\r\n")
        .filter((line) => !/^_+$/.test(line.trim()))
        .map((line) => line.trim().split(/ +/));
    const width = rows[0].length;
    if (!rows.every((row) => row.length === width)) {
        throw new Error(`the grid's rows do not all have ${width} columns`);
    }
    return rows[0].map((_, column) => rows.map((row) => row[column]));
}
