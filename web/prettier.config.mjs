// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The layout of the project's JavaScript and CSS (prettier --check, from
// scripts/lib/lint.sh): four spaces as .editorconfig says (two in JSON, as
// npm writes it), lines up to 120.
export default {
    printWidth: 120,
    tabWidth: 4,
    endOfLine: "lf",
    overrides: [{ files: "*.json", options: { tabWidth: 2 } }],
};
