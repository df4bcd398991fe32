// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The helper programs of the browser tests (a driver and its browser, an X
// server): each starts in a process group of its own, and the whole group
// goes when it is stopped, or when this process ends, however it ends short
// of a kill that cannot be caught, so no browser outlives the tests.

import { spawn } from "node:child_process";
import { closeSync, mkdtempSync, openSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

/** @type {Set<import("node:child_process").ChildProcess>} */
const running = new Set();
/** @type {Set<string>} */
const scratch = new Set();

// A folder of the tests' own (a profile, a deployment) that goes with this
// process however it ends; removeScratch() takes it away earlier.
export function scratchFolder(prefix) {
    const folder = mkdtempSync(join(tmpdir(), prefix));
    scratch.add(folder);
    return folder;
}

export function removeScratch(folder) {
    rmSync(folder, { recursive: true, force: true });
    scratch.delete(folder);
}

function killGroup(child, signal) {
    try {
        process.kill(-child.pid, signal);
    } catch {
        // gone already
    }
}

process.on("exit", () => {
    for (const child of running) killGroup(child, "SIGKILL");
    for (const folder of scratch) rmSync(folder, { recursive: true, force: true });
});
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) {
    process.on(signal, () => process.exit(128 + (signal === "SIGINT" ? 2 : signal === "SIGTERM" ? 15 : 1)));
}

/**
 * @param {string} program
 * @param {string[]} args
 * @param {{ env?: NodeJS.ProcessEnv, quiet?: boolean }} options
 */
export function startGroup(program, args, { env = process.env, quiet = false } = {}) {
    const child = spawn(program, args, {
        detached: true,
        env,
        stdio: ["ignore", "ignore", quiet ? "ignore" : "inherit"],
    });
    running.add(child);
    child.once("exit", () => running.delete(child));
    return child;
}

// Ends the group and waits until its leader is gone.
export async function stopGroup(child) {
    if (child.exitCode === null && child.signalCode === null) {
        const gone = new Promise((done) => child.once("exit", done));
        killGroup(child, "SIGTERM");
        const late = setTimeout(() => killGroup(child, "SIGKILL"), 3000);
        await gone;
        clearTimeout(late);
    }
    killGroup(child, "SIGKILL"); // whatever of the group is left
    running.delete(child);
}

export function freePort() {
    return new Promise((done, fail) => {
        const server = createServer();
        server.once("error", fail);
        server.listen(0, "127.0.0.1", () => {
            const { port } = /** @type {import("node:net").AddressInfo} */ (server.address());
            server.close(() => done(port));
        });
    });
}

export async function waitFor(condition, what, timeoutMs = 10000) {
    const until = Date.now() + timeoutMs;
    for (;;) {
        try {
            const value = await condition();
            if (value) return value;
        } catch (error) {
            if (Date.now() > until) throw error;
        }
        if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
        await new Promise((r) => setTimeout(r, 100));
    }
}

// An X server of its own for a browser that needs a display (WebKitGTK):
// resolves to the display's name and the server's process.
export async function startXvfb() {
    const folder = scratchFolder("tollimar-xvfb-");
    const file = join(folder, "display");
    // Xvfb writes the display it took to the file named by -displayfd's descriptor.
    const fd = openSync(file, "w");
    const child = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1600x2600x24", "-nolisten", "tcp"], {
        detached: true,
        stdio: ["ignore", "ignore", "ignore", fd],
    });
    closeSync(fd);
    running.add(child);
    child.once("exit", () => running.delete(child));
    try {
        const display = await waitFor(() => readFileSync(file, "utf8").trim(), "Xvfb's display");
        return { display: `:${display}`, child };
    } catch (error) {
        await stopGroup(child);
        throw error;
    } finally {
        removeScratch(folder);
    }
}
