// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// A small W3C WebDriver client over HTTP, for Debian's chromium through
// chromedriver and for WebKitGTK (Safari's engine) through WebKitWebDriver
// and its MiniBrowser, on an Xvfb display of its own: just the commands the
// browser tests use.

import { existsSync, readdirSync } from "node:fs";
import { join } from "node:path";

import { freePort, removeScratch, scratchFolder, startGroup, startXvfb, stopGroup, waitFor } from "./processes.mjs";

const elementKey = "element-6066-11e4-a52e-4f735466cecf";
export const keys = { Enter: "\uE007", Tab: "\uE004", Shift: "\uE008", Escape: "\uE00C" };

// WebKitGTK's own small browser, which its driver starts (Debian's
// libwebkit2gtk-4.1-0, in the machine's multiarch folder).
function miniBrowser() {
    for (const folder of readdirSync("/usr/lib")) {
        const program = join("/usr/lib", folder, "webkit2gtk-4.1", "MiniBrowser");
        if (existsSync(program)) return program;
    }
    throw new Error("no MiniBrowser of WebKitGTK 4.1 under /usr/lib");
}

function chromiumCapabilities(profile, width, height) {
    const args = [
        "--headless",
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        `--user-data-dir=${profile}`,
        `--window-size=${width},${height}`,
    ];
    // Chromium's sandbox refuses root; only then is it turned off.
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    return {
        browserName: "chrome",
        "goog:chromeOptions": { binary: "/usr/bin/chromium", args },
        "goog:loggingPrefs": { browser: "ALL" },
    };
}

export class WebDriverBrowser {
    /**
     * Starts the engine's driver on a free port and a fresh browser.
     * @param {{ engine?: "chromium" | "webkit", width?: number, height?: number }} options
     */
    static async start({ engine = "chromium", width = 360, height = 640 } = {}) {
        const port = await freePort();
        const profile = scratchFolder(`tollimar-${engine}-`);
        /** @type {import("node:child_process").ChildProcess[]} */
        const helpers = [];
        const browser = new WebDriverBrowser(engine, `http://127.0.0.1:${port}`, helpers, profile);
        try {
            let capabilities;
            if (engine === "webkit") {
                const xvfb = await startXvfb();
                helpers.push(xvfb.child);
                // An accessibility bus that is not there: WebKitGTK would
                // otherwise start one that lives on by itself.
                const env = {
                    ...process.env,
                    DISPLAY: xvfb.display,
                    XDG_CACHE_HOME: profile,
                    XDG_DATA_HOME: profile,
                    AT_SPI_BUS_ADDRESS: `unix:path=${join(profile, "no-accessibility-bus")}`,
                };
                helpers.unshift(startGroup("WebKitWebDriver", [`--port=${port}`], { env, quiet: true }));
                capabilities = {
                    browserName: "MiniBrowser",
                    "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] },
                };
            } else {
                helpers.push(startGroup("chromedriver", [`--port=${port}`]));
                capabilities = chromiumCapabilities(profile, width, height);
            }
            await waitFor(
                () =>
                    fetch(`${browser.base}/status`)
                        .then((r) => r.json())
                        .then((s) => s.value.ready),
                `${engine}'s driver`,
            );
            const session = await browser.command("POST", "/session", { capabilities: { alwaysMatch: capabilities } });
            browser.session = `/session/${session.sessionId}`;
            browser.version = session.capabilities.browserVersion;
            if (engine === "webkit") await browser.setWindow(width, height);
        } catch (error) {
            await browser.quit();
            throw error;
        }
        return browser;
    }

    constructor(engine, base, helpers, profile) {
        this.engine = engine;
        this.base = base;
        this.helpers = helpers;
        this.profile = profile;
        this.session = null;
        this.version = "";
    }

    async command(method, path, body) {
        const response = await fetch(this.base + path, {
            method,
            headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const reply = await response.json();
        if (!response.ok)
            throw new Error(`${method} ${path}: ${reply.value?.error}: ${reply.value?.message?.split("\n")[0]}`);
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
        for (const helper of this.helpers) await stopGroup(helper);
        removeScratch(this.profile);
    }

    go(url) {
        return this.s("POST", "/url", { url });
    }

    // Runs `script` (a function body; arguments[i] are the arguments) in the page.
    run(script, ...args) {
        return this.s("POST", "/execute/sync", { script, args });
    }

    // The same, with a callback as the last argument that gives the result.
    runAsync(script, ...args) {
        return this.s("POST", "/execute/async", { script, args });
    }

    async find(css) {
        return this.s("POST", "/element", { using: "css selector", value: css });
    }

    // Types with real key events into the element, as a keyboard does.
    async type(css, text) {
        const element = await this.find(css);
        await this.s("POST", `/element/${element[elementKey]}/value`, { text });
    }

    async click(css) {
        const element = await this.find(css);
        await this.s("POST", `/element/${element[elementKey]}/click`, {});
    }

    // Key presses into whatever has the focus.
    async keys(...pressed) {
        const actions = pressed.flatMap((key) => [
            { type: "keyDown", value: key },
            { type: "keyUp", value: key },
        ]);
        await this.s("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
        await this.s("DELETE", "/actions");
    }

    async value(css) {
        return this.run("return document.querySelector(arguments[0]).value;", css);
    }

    async setWindow(width, height) {
        await this.s("POST", "/window/rect", { width, height });
    }

    async screenshot() {
        return Buffer.from(await this.s("GET", "/screenshot"), "base64");
    }

    async elementScreenshot(css) {
        const element = await this.find(css);
        return Buffer.from(await this.s("GET", `/element/${element[elementKey]}/screenshot`), "base64");
    }

    // Into a frame of the page (the element), and back to the page (null).
    async enterFrame(css) {
        await this.s("POST", "/frame", { id: css === null ? null : await this.find(css) });
    }

    // The console's messages; chromedriver keeps them, WebKit's driver does not.
    async logs() {
        if (this.engine !== "chromium") return null;
        return this.s("POST", "/se/log", { type: "browser" });
    }

    wait(condition, what, timeoutMs) {
        return waitFor(condition, what, timeoutMs);
    }

    // Chromium's DevTools commands, through chromedriver.
    cdp(cmd, params = {}) {
        if (this.engine !== "chromium") throw new Error("only Chromium has the DevTools protocol");
        return this.s("POST", "/goog/cdp/execute", { cmd, params });
    }
}
