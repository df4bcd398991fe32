// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// A small W3C WebDriver client over HTTP for Debian's chromedriver and
// chromium: just the commands the browser tests use.

import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

const ElementKey = "element-6066-11e4-a52e-4f735466cecf";
export const Keys = { Enter: "\uE007", Tab: "\uE004", Shift: "\uE008" };

function FreePort() {
    return new Promise((done, fail) => {
        const server = createServer();
        server.once("error", fail);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => done(port));
        });
    });
}

async function Wait(condition, what, timeoutMs = 10000) {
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

export class Browser {
    // Starts chromedriver on a free port and a fresh headless chromium.
    static async start({ width = 360, height = 640 } = {}) {
        const port = await FreePort();
        const driver = spawn("chromedriver", [`--port=${port}`], { stdio: ["ignore", "ignore", "inherit"] });
        const profile = mkdtempSync(join(tmpdir(), "tollimar-chromium-"));
        const browser = new Browser(`http://127.0.0.1:${port}`, driver, profile);
        try {
            await Wait(() => fetch(`${browser.base}/status`).then((r) => r.json()).then((s) => s.value.ready), "chromedriver");
            const args = [
                "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
                `--window-size=${width},${height}`,
            ];
            // Chromium's sandbox refuses root; only then is it turned off.
            if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
            const session = await browser.command("POST", "/session", {
                capabilities: {
                    alwaysMatch: {
                        browserName: "chrome",
                        "goog:chromeOptions": { binary: "/usr/bin/chromium", args },
                        "goog:loggingPrefs": { browser: "ALL" },
                    },
                },
            });
            browser.session = `/session/${session.sessionId}`;
        } catch (error) {
            await browser.quit();
            throw error;
        }
        return browser;
    }

    constructor(base, driver, profile) {
        this.base = base;
        this.driver = driver;
        this.profile = profile;
        this.session = null;
    }

    async command(method, path, body) {
        const response = await fetch(this.base + path, {
            method,
            headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const reply = await response.json();
        if (!response.ok) throw new Error(`${method} ${path}: ${reply.value?.error}: ${reply.value?.message?.split("\n")[0]}`);
        return reply.value;
    }

    s(method, path, body) {
        return this.command(method, this.session + path, body);
    }

    async quit() {
        try {
            if (this.session) await this.s("DELETE", "");
        } catch {
            // the browser may be gone already
        }
        this.driver.kill();
        await new Promise((r) => (this.driver.exitCode !== null ? r() : this.driver.once("exit", r)));
        rmSync(this.profile, { recursive: true, force: true });
    }

    go(url) {
        return this.s("POST", "/url", { url });
    }

    // Runs `script` (a function body; arguments[i] are the arguments) in the page.
    run(script, ...args) {
        return this.s("POST", "/execute/sync", { script, args: args.map((a) => (a?.[ElementKey] ? a : a)) });
    }

    runAsync(script, ...args) {
        return this.s("POST", "/execute/async", { script, args });
    }

    async find(css) {
        return this.s("POST", "/element", { using: "css selector", value: css });
    }

    // Types with real key events into the element, as a keyboard does.
    async type(css, text) {
        const element = await this.find(css);
        await this.s("POST", `/element/${element[ElementKey]}/value`, { text });
    }

    async click(css) {
        const element = await this.find(css);
        await this.s("POST", `/element/${element[ElementKey]}/click`, {});
    }

    // Key presses into whatever has the focus.
    async keys(...keys) {
        const actions = keys.flatMap((key) => [{ type: "keyDown", value: key }, { type: "keyUp", value: key }]);
        await this.s("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
        await this.s("DELETE", "/actions");
    }

    async value(css) {
        return this.run("return document.querySelector(arguments[0]).value;", css);
    }

    async setSize(width, height) {
        await this.s("POST", "/window/rect", { width, height });
    }

    async screenshot() {
        return Buffer.from(await this.s("GET", "/screenshot"), "base64");
    }

    async logs() {
        return this.s("POST", "/se/log", { type: "browser" }).catch(() => []);
    }

    wait(condition, what, timeoutMs) {
        return Wait(condition, what, timeoutMs);
    }

    // Chromium's DevTools commands, through chromedriver.
    cdp(cmd, params = {}) {
        return this.s("POST", "/goog/cdp/execute", { cmd, params });
    }
}
