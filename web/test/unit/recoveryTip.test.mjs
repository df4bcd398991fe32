// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The recovery tip's display: a wait added to the clock and told in the
// template for its day. The wait comes from the calculations module; the
// last test runs the tip on the built module (build/wasm/web/), as the page
// does, and is skipped where it has not been built.

import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { test } from "node:test";

import { loadCalculations } from "../../src/calculations.js";
import { RecoveryTip, recoveryTipText } from "../../src/recoveryTip.js";

const templates = {
    sentence: "{hoursText} 小时 = {hours} 小时 {minutes} 分 {seconds} 秒，约 {at} 回满",
    today: "{hour}:{minute}",
    tomorrow: "明天 {hour}:{minute}",
    thisYear: "{month}月{day}日 {hour}:{minute}",
    otherYear: "{year}年{month}月{day}日 {hour}:{minute}",
};
const now = new Date(2026, 11, 20, 9, 5, 0);
const wait = (totalSeconds, hours, minutes, seconds) => ({ totalSeconds, hours, minutes, seconds });

test("the clock time reads today, tomorrow, a date, or a date with its year", () => {
    /** @type {[string, object, string][]} */
    const cases = [
        ["5.208333333333333", wait(18750, 5, 12, 30), "5.208333333333333 小时 = 5 小时 12 分 30 秒，约 14:17 回满"],
        // 14:54:59 is still 14:54: the clock time is cut to the minute, not rounded.
        ["5.833", wait(20999, 5, 49, 59), "5.833 小时 = 5 小时 49 分 59 秒，约 14:54 回满"],
        [
            "14.916666666666666",
            wait(53700, 14, 55, 0),
            "14.916666666666666 小时 = 14 小时 55 分 0 秒，约 明天 00:00 回满",
        ],
        ["48", wait(172800, 48, 0, 0), "48 小时 = 48 小时 0 分 0 秒，约 12月22日 09:05 回满"],
        ["300", wait(1080000, 300, 0, 0), "300 小时 = 300 小时 0 分 0 秒，约 2027年1月1日 21:05 回满"],
        ["2501999792983", wait(9007199254738800, 2501999792983, 0, 0), ""], // past the year 9999
        // The last year that the calendar writes in four digits.
        [
            "69890112",
            wait(251604403200, 69890112, 0, 0),
            "69890112 小时 = 69890112 小时 0 分 0 秒，约 9999年12月30日 09:05 回满",
        ],
    ];
    for (const [hours, given, sentence] of cases) {
        assert.equal(recoveryTipText(hours, given, templates, now), sentence, hours);
    }
});

test("no wait, no tip", () => {
    assert.equal(recoveryTipText("inf", null, templates, now), "");
});

// A field and a paragraph as the page has them, enough for RecoveryTip.
function pageField(value) {
    const listeners = [];
    return {
        value,
        addEventListener: (type, listener) => type === "input" && listeners.push(listener),
        type(text) {
            this.value = text;
            for (const listener of listeners) listener();
        },
    };
}

const modulePath = new URL("../../../build/wasm/web/calculations.wasm", import.meta.url);

test(
    "the tip follows its field through the built calculations",
    { skip: !existsSync(modulePath) && "no build/wasm/web/calculations.wasm" },
    async () => {
        const calculations = await loadCalculations(readFileSync(modulePath));
        const paragraph = { dataset: templates, textContent: "stale" };
        const field = pageField("2.722222222222222"); // typed before the module loaded
        new RecoveryTip(paragraph, field, calculations.readRecoveryWait, () => now);
        // 9799.999999999998 s: the whole time rounds once, to 2 h 43 min 20 s.
        assert.equal(paragraph.textContent, "2.722222222222222 小时 = 2 小时 43 分 20 秒，约 11:48 回满");
        field.type("0.0001388888888888889"); // half a second and a little: up
        assert.equal(paragraph.textContent, "0.0001388888888888889 小时 = 0 小时 0 分 1 秒，约 09:05 回满");
        for (const text of ["", "-1", " 5", "5h", "1e12"]) {
            field.type(text);
            assert.equal(paragraph.textContent, "", JSON.stringify(text));
        }
    },
);
