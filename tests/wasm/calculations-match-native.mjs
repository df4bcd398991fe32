// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Every handler on many windows, once through the WebAssembly module as the
// page runs it (web/src/calculations.js) and once through the desktop's own
// build of the arithmetic (calc-replay-native): every text written must be
// the same, character for character, in the same order.
//   node calculations-match-native.mjs NATIVE_REPLAY MODULE.wasm CORPUS_DIR
// The windows: each file of the calculations fuzz corpus (its texts after
// the first byte, one field a line, as the fuzz target reads them), and a
// table drawn from texts that players type, paste or reach by accident.
// The recovery tip's wait is compared too, on every recovery time the
// clicks wrote and on every text of the windows.
import { spawnSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";

import { loadCalculations } from "../../web/src/calculations.js";
import { decodeRecords, encodeRecords } from "../../web/src/records.js";

const [replay, modulePath, corpusDir] = process.argv.slice(2);
if (!corpusDir) {
    console.error("usage: calculations-match-native.mjs NATIVE_REPLAY MODULE.wasm CORPUS_DIR");
    process.exit(2);
}

const FieldCount = 80; // the larger window's edit boxes, 编辑框1 .. 编辑框80
const field = (n) => `编辑框${n}`;

function windowFromCorpus(bytes) {
    const lines = new TextDecoder().decode(bytes.subarray(1)).split("\n");
    const texts = {};
    for (let n = 1; n <= FieldCount; ++n) {
        texts[field(n)] = lines[n - 1] ?? "";
    }
    return texts;
}

// A fixed sequence, so that every run compares the same windows.
function random(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const fullWidth = (text) => text.replace(/[0-9.+-]/g, (c) => String.fromCodePoint(c.codePointAt(0) + 0xfee0));

function poolOfTexts(next) {
    const fixed = [
        "",
        "0",
        "-0",
        "600",
        "100",
        "8",
        "1.5",
        "2.5",
        "33",
        "34",
        "1024",
        "1e400",
        "-1e400",
        "1e-400",
        "nan",
        "inf",
        "-inf",
        "Infinity",
        "６００",
        "１．５",
        "－３",
        "\u30008",
        "\u200b12",
        "\ufeff7",
        "\u00a0\u20609.5",
        "5点",
        "约5",
        "0x10",
        "1,5",
        "1 000",
        "9007199254740993",
        "0.1",
        "1e16",
        "1e-5",
        "2147483648",
        "-2147483649",
        "123456789012345678901234567890",
        "2.4703282292062328e-324",
        "1.7976931348623159e308",
        "5.208333333333333",
        "\ud800",
        "\u{1F600}",
        "１e３",
        ".5",
        "5.",
        "+7",
        "--5",
        "0E5",
        "0.0E-3",
        "0E+0",
    ];
    const drawn = [];
    for (let i = 0; i < 300; ++i) {
        const level = (next() * 70 - 5).toFixed(Math.floor(next() * 4));
        const price = String(next() * 10 ** Math.floor(next() * 12 - 3));
        const digits = Array.from({ length: 17 + Math.floor(next() * 12) }, () => Math.floor(next() * 10)).join("");
        const exponent = `${digits.slice(0, 1)}.${digits.slice(1)}e${Math.floor(next() * 640) - 330}`;
        drawn.push(level, price, digits, exponent, fullWidth(level));
    }
    return [...fixed, ...drawn];
}

function drawnWindows(count) {
    const next = random(20261220);
    const pool = poolOfTexts(next);
    const windows = [];
    for (let i = 0; i < count; ++i) {
        const texts = {};
        for (let n = 1; n <= FieldCount; ++n) {
            // Mostly the inputs matter; leave some fields untouched.
            if (next() < 0.9) {
                texts[field(n)] = pool[Math.floor(next() * pool.length)];
            }
        }
        windows.push(texts);
    }
    return windows;
}

const calculations = await loadCalculations(readFileSync(modulePath));

const windows = [
    ...readdirSync(corpusDir)
        .sort()
        .map((name) => ({ name, texts: windowFromCorpus(readFileSync(join(corpusDir, name))) })),
    ...drawnWindows(400).map((texts, i) => ({ name: `drawn-${i}`, texts })),
];
const cases = [];
for (const window of windows) {
    for (const handler of calculations.handlers) {
        cases.push({ name: `${handler} on ${window.name}`, handler, texts: window.texts });
    }
}

// The native side, all requests of a kind in one run.
function replayNatively(requests, ...options) {
    const native = spawnSync(replay, options, { input: encodeRecords(requests), maxBuffer: 1 << 30 });
    if (native.status !== 0) {
        console.error(`the native replay failed (${native.status ?? native.signal}): ${native.stderr}`);
        process.exit(1);
    }
    const answers = decodeRecords(new Uint8Array(native.stdout.buffer, native.stdout.byteOffset, native.stdout.length));
    if (answers.length !== 2 * requests.length) {
        console.error(`the native replay answered ${answers.length / 2} of ${requests.length} requests`);
        process.exit(1);
    }
    return answers;
}

const answers = replayNatively(
    cases.map(({ handler, texts }) => encodeRecords([handler, ...Object.entries(texts).flat()])),
);

const decoder = new TextDecoder();
let differences = 0;
let writes = 0;
cases.forEach((c, i) => {
    const status = decoder.decode(answers[2 * i]);
    const replyTexts = decodeRecords(answers[2 * i + 1]).map((bytes) => decoder.decode(bytes));
    const expected = [];
    for (let k = 0; k + 1 < replyTexts.length; k += 2) {
        expected.push([replyTexts[k], replyTexts[k + 1]]);
    }
    const actual = calculations.run(c.handler, c.texts);
    writes += actual.length;
    if (status !== "0" || JSON.stringify(actual) !== JSON.stringify(expected)) {
        if (++differences <= 10) {
            let first = actual.findIndex((pair, k) => JSON.stringify(pair) !== JSON.stringify(expected[k]));
            if (first < 0) {
                first = actual.length; // the wasm side wrote fewer texts
            }
            console.error(
                `DIFFERENT: ${c.name} (native status ${status}), write ${first}: ` +
                    `wasm ${JSON.stringify(actual[first])}, native ${JSON.stringify(expected[first])}`,
            );
        }
    }
});

// The recovery tip: the hours every click wrote, and every text typed.
const HoursField = "编辑框3";
const hoursTexts = new Set();
for (const c of cases) {
    for (const [control, text] of calculations.run(c.handler, c.texts)) {
        if (control === HoursField) hoursTexts.add(text);
    }
}
for (const window of windows) for (const text of Object.values(window.texts)) hoursTexts.add(text);
const waitTexts = [...hoursTexts];
const waitAnswers = replayNatively(
    waitTexts.map((text) => encodeRecords([text])),
    "--recovery-wait",
);
let waits = 0;
let waitDifferences = 0;
waitTexts.forEach((text, i) => {
    const status = decoder.decode(waitAnswers[2 * i]);
    const parts = decodeRecords(waitAnswers[2 * i + 1]).map((bytes) => decoder.decode(bytes));
    const expected = parts.length === 4 ? parts : null;
    const wait = calculations.readRecoveryWait(text);
    const actual = wait && [wait.totalSeconds, wait.hours, wait.minutes, wait.seconds].map(String);
    waits += wait ? 1 : 0;
    if (status !== "0" || JSON.stringify(actual) !== JSON.stringify(expected)) {
        if (++waitDifferences <= 10) {
            console.error(
                `DIFFERENT: the wait of ${JSON.stringify(text)} (native status ${status}): ` +
                    `wasm ${JSON.stringify(actual)}, native ${JSON.stringify(expected)}`,
            );
        }
    }
});

console.log(
    `${cases.length} clicks on ${windows.length} windows, ${writes} texts written: ` +
        `${differences === 0 ? "the same in the module and natively" : `${differences} differ`}`,
);
console.log(
    `${waitTexts.length} texts read as recovery waits, ${waits} of them a wait: ` +
        `${waitDifferences === 0 ? "the same in the module and natively" : `${waitDifferences} differ`}`,
);
process.exit(differences === 0 && waitDifferences === 0 ? 0 : 1);
