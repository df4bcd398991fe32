// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The recovery hours told again as hours, minutes and seconds and the clock
// time at which the points are full, in the desktop tip's words (the
// templates come from its code through the build). The wait itself, the
// hours rounded once to whole seconds and split, is the calculations
// module's (readRecoveryWait, the desktop's own code); the page adds it to
// its clock and fills the templates in.

function fillTemplate(template, slots) {
    return template.replace(/\{(\w+)\}/g, (whole, slot) => (slot in slots ? String(slots[slot]) : whole));
}

function dayNumber(date) {
    return Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / 86400000;
}

// The clock time `full`, in the template for its day as seen from `now`.
export function fullAtText(templates, now, full) {
    const days = dayNumber(full) - dayNumber(now);
    const slots = {
        hour: String(full.getHours()).padStart(2, "0"),
        minute: String(full.getMinutes()).padStart(2, "0"),
        month: full.getMonth() + 1,
        day: full.getDate(),
        year: full.getFullYear(),
    };
    if (days === 0) return fillTemplate(templates.today, slots);
    if (days === 1) return fillTemplate(templates.tomorrow, slots);
    return fillTemplate(full.getFullYear() === now.getFullYear() ? templates.thisYear : templates.otherYear, slots);
}

// The whole sentence for the hours' text and its wait (from
// readRecoveryWait), or "" where the desktop shows no tip: no wait, or a
// clock time past the year 9999.
export function recoveryTipText(hoursText, wait, templates, now) {
    if (!wait) return "";
    const full = new Date(now.getTime() + wait.totalSeconds * 1000);
    if (Number.isNaN(full.getTime()) || full.getFullYear() > 9999) return "";
    return fillTemplate(templates.sentence, {
        hoursText,
        hours: wait.hours,
        minutes: wait.minutes,
        seconds: wait.seconds,
        at: fullAtText(templates, now, full),
    });
}

// Keeps a tip paragraph (its templates in its data- attributes) in step
// with its field; readWait is the calculations' readRecoveryWait.
export class RecoveryTip {
    constructor(paragraph, input, readWait, clock = () => new Date()) {
        this.paragraph = paragraph;
        this.input = input;
        this.readWait = readWait;
        this.clock = clock;
        const d = paragraph.dataset;
        this.templates = {
            sentence: d.sentence,
            today: d.today,
            tomorrow: d.tomorrow,
            thisYear: d.thisYear,
            otherYear: d.otherYear,
        };
        input.addEventListener("input", () => this.update());
        this.update(); // for what was typed while the calculations loaded
    }

    update() {
        const text = this.input.value;
        this.paragraph.textContent = recoveryTipText(text, this.readWait(text), this.templates, this.clock());
    }
}
