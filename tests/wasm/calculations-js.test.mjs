// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The page's side of the bridge, web/src/calculations.js, on the built module,
// against the calculations' declarations (what each reads from the player and
// every field it writes, in step order, as the native replay writes them):
//   node calculations-js.test.mjs MODULE.wasm DECLARATIONS.json
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { loadCalculations } from "../../web/src/calculations.js";
import { decodeRecords, encodeRecords } from "../../web/src/records.js";
import { nameDifferences } from "../../web/test/names.mjs";

const [modulePath, declarationsPath] = process.argv.slice(2);
if (!declarationsPath) {
    console.error("usage: calculations-js.test.mjs MODULE.wasm DECLARATIONS.json");
    process.exit(2);
}
const bytes = readFileSync(modulePath);
const calculations = await loadCalculations(bytes);

/** @type {{ name: string, window: string, inputs: string[], writes: { field: string, form: string }[] }[]} */
const declarations = JSON.parse(readFileSync(declarationsPath, "utf8"));
const declarationOf = (handler) => {
    const declaration = declarations.find(({ name }) => name === handler);
    if (!declaration) throw new Error(`no calculation ${handler} is declared`);
    return declaration;
};

// The fields of `handler`'s inputs, in the order it declares them, with the
// texts a player typed into them.
function typedInto(handler, texts) {
    const { inputs } = declarationOf(handler);
    if (texts.length > inputs.length) throw new Error(`${handler} reads ${inputs.length} inputs, not ${texts.length}`);
    return Object.fromEntries(texts.map((text, at) => [inputs[at], text]));
}

// A click's writes are the fields its calculation declares, in its order.
function assertWritesDeclared(handler, written) {
    const said = nameDifferences(
        written.map(([field]) => field),
        declarationOf(handler).writes.map(({ field }) => field),
    );
    assert.ok(said.length === 0, `${handler}'s writes, against its declaration: ${said.join(", ")}`);
}

const textOf = (written, field) => written.find(([name]) => name === field)?.[1];

// The worked examples: what the player types, in the order the calculation
// reads its inputs, and texts it writes (scratch fields among them, which
// the later steps read back).
const recoveryExample = {
    handler: "CalculateRecoveryTime",
    typed: ["600", "100"],
    gives: { 编辑框10: "500", 编辑框11: "8", 编辑框3: "5.208333333333333" },
};
const gemExample = {
    handler: "CalculateGemSynthesis",
    typed: ["８", "\u30001.5"], // full-width 8, an ideographic space before 1.5
    gives: { 编辑框7: "128", 编辑框8: "192", 编辑框9: "250", 编辑框6: "2470" },
};
const recoveryInputs = typedInto(recoveryExample.handler, recoveryExample.typed);
// The recovery time is the last step's write.
const hoursField = declarationOf("CalculateRecoveryTime").writes.at(-1).field;
const hours = (written) => textOf(written, hoursField);

test("the handlers are the declared calculations, in their order", () => {
    const said = nameDifferences(
        calculations.handlers,
        declarations.map(({ name }) => name),
    );
    assert.ok(said.length === 0, `the module's handlers: ${said.join(", ")}`);
});

test("a click gives every write it declares in order, and a handler reads back what it wrote", () => {
    for (const { handler, typed, gives } of [recoveryExample, gemExample]) {
        const written = calculations.run(handler, typedInto(handler, typed));
        assertWritesDeclared(handler, written);
        const texts = Object.fromEntries(Object.keys(gives).map((field) => [field, textOf(written, field)]));
        assert.deepEqual(texts, gives, handler);
    }
});

test("every handler, on empty fields, writes each field it declares", () => {
    for (const { name } of declarations) assertWritesDeclared(name, calculations.run(name, {}));
});

test("a click keeps nothing from the one before", async () => {
    const fresh = await loadCalculations(bytes);
    const empty = fresh.run("CalculateRecoveryTime", {});
    calculations.run("CalculateRecoveryTime", recoveryInputs);
    // Fields not given are empty, not what an earlier click left in them.
    assert.deepEqual(calculations.run("CalculateRecoveryTime", {}), empty);
    assert.notDeepEqual(empty, calculations.run("CalculateRecoveryTime", recoveryInputs));
});

test("the module loads from bytes in any wrapping, and from a Response", async () => {
    const sources = [
        bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length),
        new Uint8Array(bytes),
        new WebAssembly.Module(bytes),
    ];
    if (typeof Response === "function") {
        sources.push(
            new Response(bytes, {
                headers: { "Content-Type": "application/wasm" },
            }),
            new Response(bytes, {
                headers: { "Content-Type": "application/octet-stream" },
            }),
        );
    }
    for (const source of sources) {
        const loaded = await loadCalculations(source);
        assertWritesDeclared("ClearMainFields", loaded.run("ClearMainFields", {}));
    }
    if (typeof Response === "function") {
        await assert.rejects(loadCalculations(new Response("gone", { status: 404 })), /404/);
    }
    await assert.rejects(loadCalculations(42), TypeError);
});

test("hostile input computes or is refused, and breaks nothing", () => {
    assert.throws(() => calculations.run("constructor", {}), /no handler/);
    assert.throws(() => calculations.run("__proto__", {}), /no handler/);
    const [limit, current] = declarationOf("CalculateRecoveryTime").inputs;
    const odd = {
        [limit]: "\u0000600",
        [current]: "\ud800100",
        "": "x",
        [`${limit}\u0000`]: "7",
        ["编辑框".repeat(1000)]: "1".repeat(100000),
    };
    assertWritesDeclared("CalculateRecoveryTime", calculations.run("CalculateRecoveryTime", odd));
    // Values that are no strings are taken as their text.
    assert.deepEqual(
        calculations.run("CalculateRecoveryTime", typedInto("CalculateRecoveryTime", [600, 100])),
        calculations.run("CalculateRecoveryTime", recoveryInputs),
    );
    assert.throws(
        () =>
            calculations.run("CalculateRecoveryTime", {
                [limit]: "x".repeat(17 << 20),
            }),
        RangeError,
    );
    // Still whole afterwards.
    assert.equal(hours(calculations.run("CalculateRecoveryTime", recoveryInputs)), recoveryExample.gives[hoursField]);
});

test("the recovery hours read as a wait of whole seconds, in JavaScript numbers", () => {
    /** @type {[string, object][]} */
    const cases = [
        ["5.208333333333333", { totalSeconds: 18750, hours: 5, minutes: 12, seconds: 30 }],
        // 9799.999999999998 s: the whole time rounds up, not each part.
        ["2.722222222222222", { totalSeconds: 9800, hours: 2, minutes: 43, seconds: 20 }],
        ["0.0001388888888888889", { totalSeconds: 1, hours: 0, minutes: 0, seconds: 1 }],
        ["-0", { totalSeconds: 0, hours: 0, minutes: 0, seconds: 0 }],
        // Just below 2^53 seconds, where a double's division by 3600 is no longer exact.
        [
            "2501999792983",
            {
                totalSeconds: 9007199254738800,
                hours: 2501999792983,
                minutes: 0,
                seconds: 0,
            },
        ],
    ];
    for (const [text, wait] of cases) assert.deepEqual(calculations.readRecoveryWait(text), wait, text);
    for (const text of [
        "",
        "inf",
        "nan",
        "-1",
        "+5",
        " 5",
        "5 ",
        "5h",
        "１",
        "1e400",
        "0x10",
        "2501999792984",
        "5\u0000",
        "\ud800",
    ]) {
        assert.equal(calculations.readRecoveryWait(text), null, JSON.stringify(text));
    }
    // Not a string: read as its text, as run() takes its values.
    assert.deepEqual(calculations.readRecoveryWait(100), calculations.readRecoveryWait("100"));
    assert.throws(() => calculations.readRecoveryWait("1".repeat(17 << 20)), RangeError);
    assert.equal(calculations.readRecoveryWait("100").totalSeconds, 360000);
});

// A module made by hand that imports what a failing libc++ check uses: its
// handler list writes "hello" to stderr through fd_write and gives back as
// its reply size how many bytes fd_write says it wrote, less 5.
function handMadeModule(importModule, importName) {
    const leb = (n) => (n < 0x80 ? [n] : [(n & 0x7f) | 0x80, ...leb(n >> 7)]);
    const name = (text) => [...leb(text.length), ...new TextEncoder().encode(text)];
    const vec = (items) => [...leb(items.length), ...items.flat()];
    const bytes = (list) => [...leb(list.length), ...list];
    const section = (id, bytes) => [id, ...leb(bytes.length), ...bytes];
    const i32 = 0x7f;
    const body = (...code) => [...leb(code.length + 2), 0, ...code, 0x0b];
    return new Uint8Array([
        0x00,
        0x61,
        0x73,
        0x6d,
        0x01,
        0x00,
        0x00,
        0x00,
        ...section(
            1,
            vec([
                [0x60, 4, i32, i32, i32, i32, 1, i32],
                [0x60, 0, 0],
                [0x60, 0, 1, i32],
            ]),
        ),
        ...section(2, vec([[...name(importModule), ...name(importName), 0x00, 0]])),
        ...section(3, vec([[1], [2], [2], [2]])),
        ...section(5, vec([[0x00, 1]])),
        ...section(
            7,
            vec([
                [...name("memory"), 2, 0],
                [...name("_initialize"), 0, 1],
                [...name("tollimar_handlers"), 0, 2],
                [...name("tollimar_reply"), 0, 3],
                [...name("tollimar_reply_size"), 0, 4],
            ]),
        ),
        ...section(
            10,
            vec([
                body(),
                body(0x41, 2, 0x41, 16, 0x41, 1, 0x41, 8, 0x10, 0), // fd_write(2, 16, 1, 8)
                body(0x41, 0),
                body(0x41, 8, 0x28, 2, 0, 0x41, 5, 0x6b),
            ]),
        ), // *8 - 5
        ...section(
            11,
            vec([
                [0x00, 0x41, 16, 0x0b, ...bytes([32, 0, 0, 0, 5, 0, 0, 0])], // one iovec
                [0x00, 0x41, 32, 0x0b, ...bytes([...new TextEncoder().encode("hello")])],
            ]),
        ),
    ]);
}

test("stderr of the module reaches the console, and nothing else is given", async (t) => {
    const printed = [];
    t.mock.method(console, "error", (text) => printed.push(text));
    const loaded = await loadCalculations(handMadeModule("wasi_snapshot_preview1", "fd_write"));
    assert.deepEqual(printed, ["calculations: hello"]);
    assert.deepEqual(loaded.handlers, []); // fd_write said it wrote all 5 bytes
    await assert.rejects(
        loadCalculations(handMadeModule("wasi_snapshot_preview1", "path_open")),
        /imports wasi_snapshot_preview1\.path_open/,
    );
    await assert.rejects(loadCalculations(handMadeModule("env", "fd_write")), /imports env\.fd_write/);
});

// A trap inside the module puts its instance aside; the fresh one that
// replaces it may itself fail to start. Each later call then says so (never
// "starting again" for good), and the start is tried again until one works.
test("a failed restart is reported, and tried again until the module starts", async (t) => {
    const instantiate =
        /** @type {(module: WebAssembly.Module, imports: WebAssembly.Imports) => Promise<WebAssembly.Instance>} */ (
            WebAssembly.instantiate
        );
    let trap = false;
    let refuse = 0;
    t.mock.method(WebAssembly, "instantiate", async (module, imports) => {
        if (refuse > 0) {
            --refuse;
            throw new Error("out of memory");
        }
        const { exports } = await instantiate(module, imports);
        const run = /** @type {(size: number) => number} */ (exports.tollimar_run);
        const trapping = (size) => {
            if (trap) throw new WebAssembly.RuntimeError("unreachable");
            return run(size);
        };
        return { exports: { ...exports, tollimar_run: trapping } };
    });
    const loaded = await loadCalculations(new WebAssembly.Module(bytes));
    const example = recoveryInputs;
    trap = true;
    refuse = 2;
    assert.throws(() => loaded.run("CalculateRecoveryTime", example), WebAssembly.RuntimeError);
    trap = false;
    assert.throws(() => loaded.run("CalculateRecoveryTime", example), /starting again/);
    await assert.rejects(loaded.ready(), /could not start again: out of memory/);
    assert.throws(() => loaded.run("CalculateRecoveryTime", example), /could not start again: out of memory/);
    await assert.rejects(loaded.ready(), /could not start again/); // the second start, which that call made
    await loaded.ready(); // a third, which works
    assert.equal(hours(loaded.run("CalculateRecoveryTime", example)), recoveryExample.gives[hoursField]);
});

test("the record codec writes counts and refuses a count past the end", () => {
    const encoded = encodeRecords(["编辑框1", "", new Uint8Array([0, 255])]);
    assert.deepEqual([...encoded.subarray(0, 4)], [10, 0, 0, 0]);
    const decoded = decodeRecords(encoded).map((record) => [...record]);
    assert.deepEqual(decoded, [[...new TextEncoder().encode("编辑框1")], [], [0, 255]]);
    assert.throws(() => decodeRecords(encoded.subarray(0, encoded.length - 1)), /past the end/);
    assert.throws(() => decodeRecords(new Uint8Array([1, 0])), /cut/);
});
