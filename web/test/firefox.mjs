// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Debian's Firefox ESR driven over WebDriver BiDi through puppeteer-core
// (pinned in web/package-lock.json, which downloads no browser), with the
// same commands as the WebDriver client of webdriver.mjs, so that every
// browser case runs unchanged on it.

import puppeteer from "puppeteer-core";

import { removeScratch, scratchFolder, waitFor } from "./processes.mjs";

// WebDriver's key codes, as the cases write them, by puppeteer's names.
const keyNames = { "\uE007": "Enter", "\uE004": "Tab", "\uE008": "Shift", "\uE00C": "Escape" };

// A function body written for WebDriver's execute (arguments[i], return),
// as one expression for the page.
function call(script, args, asynchronous) {
    const list = JSON.stringify(args);
    if (!asynchronous) return `(function () {\n${script}\n}).apply(null, ${list})`;
    return `new Promise((done) => (function () {\n${script}\n}).apply(null, [...${list}, done]))`;
}

export class FirefoxBrowser {
    /** @param {{ width?: number, height?: number }} options */
    static async start({ width = 360, height = 640 } = {}) {
        const profile = scratchFolder("tollimar-firefox-");
        const browser = await puppeteer.launch({
            browser: "firefox",
            executablePath: "/usr/bin/firefox-esr",
            headless: true,
            userDataDir: profile,
            // The clipboard read back without the paste prompt a person answers.
            extraPrefsFirefox: { "dom.events.testing.asyncClipboard": true },
        });
        const firefox = new FirefoxBrowser(browser, profile);
        try {
            firefox.page = (await browser.pages())[0] ?? (await browser.newPage());
            firefox.page.on("console", (message) => {
                if (message.type() === "error") firefox.errors.push(message.text());
            });
            firefox.page.on("pageerror", (error) => firefox.errors.push(String(error)));
            firefox.version = (await browser.version()).replace(/^firefox\//, "");
            await firefox.setWindow(width, height);
        } catch (error) {
            await firefox.quit();
            throw error;
        }
        return firefox;
    }

    constructor(browser, profile) {
        this.engine = "firefox";
        this.browser = browser;
        this.profile = profile;
        /** @type {import("puppeteer-core").Page} */
        this.page = null;
        /** @type {import("puppeteer-core").Frame | null} */
        this.frame = null;
        /** @type {string[]} */
        this.errors = [];
        this.version = "";
    }

    get context() {
        return this.frame ?? this.page.mainFrame();
    }

    async quit() {
        await this.browser.close().catch(() => this.browser.process()?.kill("SIGKILL"));
        removeScratch(this.profile);
    }

    async go(url) {
        this.frame = null;
        await this.page.goto(url);
    }

    run(script, ...args) {
        return this.context.evaluate(call(script, args, false));
    }

    runAsync(script, ...args) {
        return this.context.evaluate(call(script, args, true));
    }

    async type(css, text) {
        const element = await this.context.$(css);
        if (!element) throw new Error(`no element ${css}`);
        // As WebDriver does: the focus in the field, the caret at its end.
        await element.evaluate((e) => {
            const input = /** @type {HTMLInputElement} */ (e);
            input.focus();
            if (typeof input.value === "string") input.setSelectionRange?.(input.value.length, input.value.length);
        });
        for (const part of text.split(/([\uE000-\uF8FF])/u)) {
            if (part === "") continue;
            if (keyNames[part]) await this.page.keyboard.press(keyNames[part]);
            else await this.page.keyboard.type(part);
        }
    }

    async click(css) {
        const element = await this.context.$(css);
        if (!element) throw new Error(`no element ${css}`);
        await element.click();
    }

    async keys(...pressed) {
        for (const key of pressed) await this.page.keyboard.press(keyNames[key] ?? key);
    }

    value(css) {
        return this.run("return document.querySelector(arguments[0]).value;", css);
    }

    async setWindow(width, height) {
        await this.page.setViewport({ width, height });
    }

    async screenshot() {
        return Buffer.from(await this.page.screenshot({ type: "png" }));
    }

    async elementScreenshot(css) {
        const element = await this.page.$(css);
        return Buffer.from(await element.screenshot({ type: "png" }));
    }

    async enterFrame(css) {
        if (css === null) {
            this.frame = null;
            return;
        }
        const element = await this.page.$(css);
        this.frame = await element.contentFrame();
    }

    async logs() {
        const messages = this.errors.map((message) => ({ level: "SEVERE", message }));
        this.errors = [];
        return messages;
    }

    wait(condition, what, timeoutMs) {
        return waitFor(condition, what, timeoutMs);
    }

    cdp() {
        throw new Error("only Chromium has the DevTools protocol");
    }
}
