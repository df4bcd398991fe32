// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Runs the chosen cases in one engine, each once, and tells how each went:
// PASS, FAIL with what differed, or SKIP with the reason.

import { EngineRun } from "./engineRun.mjs";
import { Skip } from "./expect.mjs";
import { FirefoxBrowser } from "../firefox.mjs";
import { WebDriverBrowser } from "../webdriver.mjs";

async function startBrowser(engine) {
    if (engine === "firefox") return FirefoxBrowser.start({ width: 1280, height: 900 });
    return WebDriverBrowser.start({ engine: /** @type {"chromium" | "webkit"} */ (engine), width: 1280, height: 900 });
}

// Runs the chosen cases in one engine; resolves to its lines of output and counts.
export async function runEngine(engine, deployments, chosen) {
    const lines = [];
    const counts = { passed: 0, failed: 0, skipped: 0 };
    let browser;
    try {
        browser = await startBrowser(engine);
    } catch (error) {
        lines.push(`FAIL ${engine}: the browser did not start: ${error.message}`);
        counts.failed = chosen.length;
        return { engine, lines, counts, version: "" };
    }
    const t = new EngineRun(engine, browser, deployments);
    try {
        await t.startServer();
        for (const { name, run, skip } of chosen) {
            const reason = skip?.(t) ?? null;
            if (reason) {
                ++counts.skipped;
                lines.push(`SKIP ${engine}: ${name} (${reason})`);
                continue;
            }
            const started = Date.now();
            try {
                await run(t);
                ++counts.passed;
                lines.push(`PASS ${engine}: ${name} [${((Date.now() - started) / 1000).toFixed(1)} s]`);
            } catch (error) {
                if (error instanceof Skip) {
                    ++counts.skipped;
                    lines.push(`SKIP ${engine}: ${name} (${error.message})`);
                    continue;
                }
                ++counts.failed;
                lines.push(`FAIL ${engine}: ${name}\n    ${error.message}`);
                if (t.framed) await browser.enterFrame(null).catch(() => {});
                await t.wideViewport().catch(() => {});
            }
        }
    } finally {
        await t.stopServer();
        await browser.quit();
    }
    return { engine, lines, counts, version: browser.version };
}
