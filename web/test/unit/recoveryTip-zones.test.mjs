// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The tip's 明天 and dates are the player's own calendar's: the same moments
// read in the players' time zone (Asia/Shanghai) and in UTC, around local
// midnight. Each zone runs in a node of its own, since a process reads TZ once.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";

const tipModule = new URL("../../src/recoveryTip.js", import.meta.url).href;

// The clock time of `wait` seconds after each moment, as the tip writes it, in `zone`.
function tipsIn(zone, moments, wait) {
    const script = `
        import { fullAtText } from ${JSON.stringify(tipModule)};
        const templates = { today: "{hour}:{minute}", tomorrow: "明天 {hour}:{minute}",
                            thisYear: "{month}月{day}日 {hour}:{minute}", otherYear: "{year}年{month}月{day}日 {hour}:{minute}" };
        const texts = ${JSON.stringify(moments)}.map((at) => {
            const now = new Date(at);
            return fullAtText(templates, now, new Date(now.getTime() + ${wait} * 1000));
        });
        console.log(JSON.stringify(texts));`;
    const run = spawnSync(process.execPath, ["--input-type=module", "-e", script], {
        env: { ...process.env, TZ: zone },
        encoding: "utf8",
    });
    assert.equal(run.status, 0, run.stderr);
    return JSON.parse(run.stdout);
}

test("明天 and the dates follow the player's calendar, in Shanghai and in UTC", () => {
    const moments = [
        "2026-12-31T15:50:00Z", // 23:50 in Shanghai on the last day of the year
        "2026-12-31T16:05:00Z", // 00:05 in Shanghai, New Year's Day
        "2026-12-31T23:50:00Z", // 23:50 in UTC
    ];
    const twentyMinutes = 20 * 60;
    assert.deepEqual(tipsIn("Asia/Shanghai", moments, twentyMinutes), ["明天 00:10", "00:25", "08:10"]);
    assert.deepEqual(tipsIn("UTC", moments, twentyMinutes), ["16:10", "16:25", "明天 00:10"]);
    const twoDays = 48 * 3600;
    assert.deepEqual(tipsIn("Asia/Shanghai", moments, twoDays), ["2027年1月2日 23:50", "1月3日 00:05", "1月3日 07:50"]);
    assert.deepEqual(tipsIn("UTC", moments, twoDays), [
        "2027年1月2日 15:50",
        "2027年1月2日 16:05",
        "2027年1月2日 23:50",
    ]);
});
