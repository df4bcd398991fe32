// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// ESLint's recommended rules over the page, its build, its tests and the
// WebAssembly tests, with the names this project writes: functions and
// variables in camelCase, classes in PascalCase (a capitalised call is a
// constructor), and no export named like a browser global. Run from the top
// of the checkout: eslint --config web/eslint.config.mjs (scripts/lib/lint.sh).

import js from "@eslint/js";
import globals from "globals";

const browserGlobalNames = Object.keys(globals.browser);

export default [
    { ignores: ["**/node_modules/", "build/"] },
    js.configs.recommended,
    {
        files: ["web/**/*.{js,mjs}", "tests/wasm/*.mjs", "bench/web/*.mjs"],
        languageOptions: { ecmaVersion: 2024, sourceType: "module" },
        linterOptions: { reportUnusedDisableDirectives: "error" },
        rules: {
            camelcase: ["error", { properties: "never" }],
            "new-cap": ["error", { capIsNewExceptions: ["Date.UTC"] }],
            "no-restricted-exports": ["error", { restrictedNamedExports: browserGlobalNames }],
            "no-unused-vars": ["error", { caughtErrors: "none" }],
            eqeqeq: "error",
            "prefer-const": "error",
        },
    },
    {
        files: ["web/*.mjs", "web/build/*.mjs", "web/test/**/*.mjs", "tests/wasm/*.mjs", "bench/web/*.mjs"],
        languageOptions: { globals: globals.node },
    },
    {
        files: ["web/src/*.js"],
        languageOptions: { globals: globals.browser },
    },
    {
        files: ["web/src/sw.js"],
        languageOptions: { globals: { ...globals.serviceworker, site: "readonly" } },
    },
];
