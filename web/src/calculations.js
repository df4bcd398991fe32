// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The program's calculations, the very code of the desktop compiled to
// WebAssembly (web/wasm), for the page and for node:
//
//   const calculations = await loadCalculations('calculations.wasm');
//   calculations.handlers  // ['CalculateRecoveryTime', ...]
//   calculations.run('CalculateRecoveryTime', { 编辑框1: '600', 编辑框2: '100' })
//     // [['编辑框10', '500'], ['编辑框11', '8'], ['编辑框3', '5.208333333333333']]
//
// run() takes the window's field texts by control name, as they stand before
// the click, and gives back every text the handler wrote, in order, as
// [controlName, text] pairs.
//
//   calculations.readRecoveryWait('5.208333333333333')
//     // { totalSeconds: 18750, hours: 5, minutes: 12, seconds: 30 }
//
// readRecoveryWait() tells the recovery hours' text as the desktop's tooltip
// does (calc/RecoveryWait.h): rounded once to whole seconds and split, or
// null for a text that is no finite, non-negative number of hours.
//
//   await calculations.ready()
//
// ready() settles once the module can take a call again after a failure
// inside it (which makes a fresh instance), and rejects if that one could
// not start.

import { decodeRecords, encodeRecords } from "./records.js";

// Texts in and out are UTF-8; a byte sequence that is not (none that the
// calculations write) would show as U+FFFD rather than stop the page.
const decoder = new TextDecoder("utf-8");

// The module is a WASI reactor that needs next to no system: no files, no
// clock, no randomness. A C++ runtime check that fails (libc++ 19 brings
// them) prints its message to stderr and aborts; so the shim gives a stderr
// that goes to the console, the rest of what stdio asks for as "not here",
// and the way out. Anything else the module asks for is refused when it
// loads, rather than faked.
class ModuleExit extends Error {}

const WasiSuccess = 0;
const WasiBadFileDescriptor = 8;
const WasiNotSeekable = 70;

function wasiShim(memory) {
    return {
        fd_write(fd, iovecs, count, writtenAt) {
            if (fd !== 1 && fd !== 2) {
                return WasiBadFileDescriptor;
            }
            const view = new DataView(memory().buffer);
            let text = "";
            let written = 0;
            for (let i = 0; i < count; ++i) {
                const at = view.getUint32(iovecs + 8 * i, true);
                const size = view.getUint32(iovecs + 8 * i + 4, true);
                text += decoder.decode(new Uint8Array(memory().buffer, at, size), { stream: true });
                written += size;
            }
            text += decoder.decode();
            if (text !== "") {
                console.error(`calculations: ${text.trimEnd()}`);
            }
            view.setUint32(writtenAt, written, true);
            return WasiSuccess;
        },
        fd_seek() {
            return WasiNotSeekable;
        },
        fd_close(fd) {
            return fd <= 2 ? WasiSuccess : WasiBadFileDescriptor;
        },
        proc_exit(code) {
            throw new ModuleExit(`the calculations module stopped (status ${code})`);
        },
    };
}

function importsFor(module, memory) {
    const shim = wasiShim(memory);
    /** @type {Record<string, Record<string, Function>>} */
    const imports = {};
    for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
        if (from !== "wasi_snapshot_preview1" || kind !== "function" || !(name in shim)) {
            throw new Error(`the calculations module imports ${from}.${name}, which this page does not give`);
        }
        imports[from] ??= {};
        imports[from][name] = shim[name];
    }
    return imports;
}

async function compile(source) {
    if (source instanceof WebAssembly.Module) {
        return source;
    }
    if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) {
        return WebAssembly.compile(/** @type {BufferSource} */ (source));
    }
    const response = typeof source === "string" || source instanceof URL ? await fetch(source) : source;
    if (typeof Response === "undefined" || !(response instanceof Response)) {
        throw new TypeError("loadCalculations takes a URL, a Response or the module's bytes");
    }
    if (!response.ok) {
        throw new Error(`the calculations module did not load: ${response.status} ${response.statusText}`);
    }
    // Streaming compilation needs the wasm media type; any other host still works.
    const type = response.headers.get("Content-Type") ?? "";
    if (typeof WebAssembly.compileStreaming === "function" && type.split(";")[0].trim() === "application/wasm") {
        return WebAssembly.compileStreaming(response);
    }
    return WebAssembly.compile(await response.arrayBuffer());
}

const runStatus = ["done", "no handler of that name", "a malformed request", "too large a request"];

/**
 * What the module offers (web/wasm/Exports.cpp).
 * @typedef {object} ModuleExports
 * @property {WebAssembly.Memory} memory
 * @property {() => void} _initialize
 * @property {() => void} tollimar_handlers
 * @property {(size: number) => number} tollimar_request
 * @property {(size: number) => number} tollimar_run
 * @property {(size: number) => number} tollimar_recovery_wait
 * @property {() => number} tollimar_reply
 * @property {() => number} tollimar_reply_size
 */

/**
 * @param {WebAssembly.Module} module
 * @returns {Promise<ModuleExports>}
 */
async function instantiate(module) {
    /** @type {ModuleExports | null} */
    let exports = null;
    const instance = await WebAssembly.instantiate(
        module,
        importsFor(module, () => exports.memory),
    );
    exports = /** @type {ModuleExports} */ (/** @type {unknown} */ (instance.exports));
    exports._initialize();
    return exports;
}

function readReply(exports) {
    const at = exports.tollimar_reply();
    const size = exports.tollimar_reply_size();
    return decodeRecords(new Uint8Array(exports.memory.buffer, at, size)).map((record) => decoder.decode(record));
}

export async function loadCalculations(source) {
    const module = await compile(source);
    let exports = await instantiate(module);
    exports.tollimar_handlers();
    const handlers = Object.freeze(readReply(exports));

    // Sends the records through the request buffer to the export `runName`
    // and gives back the records of its reply.
    /** @param {"tollimar_run" | "tollimar_recovery_wait"} runName */
    function exchange(runName, records, what) {
        const request = encodeRecords(records);
        const at = exports.tollimar_request(request.length);
        if (at === 0) {
            throw new RangeError("the field texts are too large for the calculations");
        }
        // The request may have grown the memory: a fresh view of it.
        new Uint8Array(exports.memory.buffer, at, request.length).set(request);
        const status = exports[runName](request.length);
        if (status !== 0) {
            throw new Error(`${what}: ${runStatus[status] ?? `status ${status}`}`);
        }
        return readReply(exports);
    }

    function runOnce(handlerName, texts) {
        const record = [String(handlerName)];
        for (const [control, text] of Object.entries(texts ?? {})) {
            record.push(control, String(text));
        }
        const written = exchange("tollimar_run", record, handlerName);
        const pairs = [];
        for (let i = 0; i + 1 < written.length; i += 2) {
            pairs.push([written[i], written[i + 1]]);
        }
        return pairs;
    }

    function readRecoveryWaitOnce(text) {
        const parts = exchange("tollimar_recovery_wait", [String(text)], "readRecoveryWait");
        if (parts.length !== 4) {
            return null;
        }
        // Whole numbers below 2^53, written in decimal digits: each reads exactly.
        const [totalSeconds, hours, minutes, seconds] = parts.map(Number);
        return { totalSeconds, hours, minutes, seconds };
    }

    // A trap leaves the module's memory as it was mid-way: the instance is
    // put aside and a fresh one made for the calls after it; ready() waits
    // for it. A fresh one that fails to start is tried again by the next
    // call or ready(), and its failure is what that call reports.
    let restarting = null;
    let restartFailure = null;
    function restart() {
        exports = null;
        restartFailure = null;
        restarting = instantiate(module)
            .then(
                (fresh) => {
                    exports = fresh;
                },
                (error) => {
                    restartFailure = error;
                },
            )
            .finally(() => {
                restarting = null;
            });
    }

    function startFailure() {
        return new Error(`the calculations could not start again: ${restartFailure?.message}`, {
            cause: restartFailure,
        });
    }

    function guarded(call) {
        if (exports === null) {
            if (restarting !== null) {
                throw new Error("the calculations are starting again after a failure; try once more");
            }
            const failure = startFailure();
            restart();
            throw failure;
        }
        try {
            return call();
        } catch (error) {
            if (error instanceof WebAssembly.RuntimeError || error instanceof ModuleExit) {
                restart();
            }
            throw error;
        }
    }

    async function ready() {
        if (exports === null && restarting === null) restart();
        await restarting;
        if (exports === null) throw startFailure();
    }

    return Object.freeze({
        handlers,
        ready,
        run(handlerName, texts) {
            if (!handlers.includes(handlerName)) {
                throw new Error(`${handlerName}: ${runStatus[1]}`);
            }
            return guarded(() => runOnce(handlerName, texts));
        },
        readRecoveryWait(text) {
            return guarded(() => readRecoveryWaitOnce(text));
        },
    });
}
