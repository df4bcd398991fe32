// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Runs a WASI program (a test suite of the wasm build) under node's WASI:
//   node --experimental-wasi-unstable-preview1 run-wasi.mjs PROGRAM.wasm [ARGS...]
// with its arguments, no environment and no files, its output on ours, and
// exits with its status. CMake runs the wasm build's tests through it.
import { readFile } from "node:fs/promises";
import { basename } from "node:path";
import { WASI } from "node:wasi";

const [program, ...args] = process.argv.slice(2);
if (!program) {
    console.error("usage: run-wasi.mjs PROGRAM.wasm [ARGS...]");
    process.exit(2);
}
// version is what node 20 asks for; node 18 takes the same preview 1 without it.
const wasi = new WASI({ version: "preview1", args: [basename(program), ...args], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
