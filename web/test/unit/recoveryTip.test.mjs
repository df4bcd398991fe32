// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The recovery tip's display arithmetic, beside the desktop's own cases
// (ui/controls/RecoveryTip.h): one rounding to whole seconds, exact parts,
// and the clock time in the template for its day.

import assert from "node:assert/strict";
import { test } from "node:test";

import { ReadWait, RecoveryTipText } from "../../src/recoveryTip.js";

test("hours are read as the program writes numbers and rounded once", () => {
    const cases = [
        ["5.208333333333333", [18750, 5, 12, 30]],
        // 9799.999999999998 s: the whole time rounds up, not each part.
        ["2.722222222222222", [9800, 2, 43, 20]],
        ["0.0001388888888888889", [1, 0, 0, 1]], // half a second and a little: up
        ["1e-05", [0, 0, 0, 0]],
        ["-0", [0, 0, 0, 0]],
    ];
    for (const [text, [total, hours, minutes, seconds]] of cases) {
        const wait = ReadWait(text);
        assert.deepEqual([wait.totalSeconds, Number(wait.hours), Number(wait.minutes), Number(wait.seconds)],
            [total, hours, minutes, seconds], text);
    }
    // Just below 2^53 seconds the parts stay exact, where a double division would not.
    const huge = ReadWait("2501999792983");
    assert.equal(huge.totalSeconds, 9007199254738800);
    assert.deepEqual([huge.hours, huge.minutes, huge.seconds], [2501999792983n, 0n, 0n]);
});

test("no wait for what is no finite, non-negative number of hours", () => {
    for (const text of ["", "inf", "nan", "-1", "+5", " 5", "5 ", "5h", "１", "1e400", "0x10", "2501999792984"]) {
        assert.equal(ReadWait(text), null, JSON.stringify(text));
    }
});

test("the clock time reads today, tomorrow, a date, or a date with its year", () => {
    const templates = {
        sentence: "{hoursText} 小时 = {hours} 小时 {minutes} 分 {seconds} 秒，约 {at} 回满",
        today: "{hour}:{minute}", tomorrow: "明天 {hour}:{minute}",
        thisYear: "{month}月{day}日 {hour}:{minute}", otherYear: "{year}年{month}月{day}日 {hour}:{minute}",
    };
    const now = new Date(2026, 11, 20, 9, 5, 0);
    const cases = [
        ["5.208333333333333", "5.208333333333333 小时 = 5 小时 12 分 30 秒，约 14:17 回满"],
        ["15", "15 小时 = 15 小时 0 分 0 秒，约 明天 00:05 回满"],
        ["48", "48 小时 = 48 小时 0 分 0 秒，约 12月22日 09:05 回满"],
        ["300", "300 小时 = 300 小时 0 分 0 秒，约 2027年1月1日 21:05 回满"],
        ["", ""],
        ["1e12", ""], // past the year 9999
    ];
    for (const [hours, sentence] of cases) assert.equal(RecoveryTipText(hours, templates, now), sentence, hours);
});
