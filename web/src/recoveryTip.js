// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The recovery hours told again as hours, minutes and seconds and the clock
// time at which the points are full, in the desktop tip's words (the
// templates come from its code through the build). This is display only:
// the hours are the calculation's own text; the page rounds them once to
// whole seconds, splits those exactly, and adds them to the clock.

// A number as the program writes one, and nothing around it.
const NumberSyntax = /^-?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;
// Below 2^53 every whole second is a double of its own.
const MostSeconds = 2 ** 53;

// {totalSeconds, hours, minutes, seconds}, or null for a text that is no
// finite, non-negative number of hours.
export function ReadWait(text) {
    if (!NumberSyntax.test(text)) return null;
    const hours = Number(text);
    if (!Number.isFinite(hours) || hours < 0) return null;
    const seconds = Math.floor(hours * 3600 + 0.5); // the nearest second, halves up
    if (!(seconds < MostSeconds)) return null;
    const total = BigInt(seconds);
    return {
        totalSeconds: seconds,
        hours: total / 3600n,
        minutes: (total / 60n) % 60n,
        seconds: total % 60n,
    };
}

function Fill(template, slots) {
    return template.replace(/\{(\w+)\}/g, (whole, slot) => (slot in slots ? String(slots[slot]) : whole));
}

function DayNumber(date) {
    return Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / 86400000;
}

// The clock time `full`, in the template for its day as seen from `now`.
export function FullAtText(templates, now, full) {
    const days = DayNumber(full) - DayNumber(now);
    const slots = {
        hour: String(full.getHours()).padStart(2, "0"),
        minute: String(full.getMinutes()).padStart(2, "0"),
        month: full.getMonth() + 1,
        day: full.getDate(),
        year: full.getFullYear(),
    };
    if (days === 0) return Fill(templates.today, slots);
    if (days === 1) return Fill(templates.tomorrow, slots);
    return Fill(full.getFullYear() === now.getFullYear() ? templates.thisYear : templates.otherYear, slots);
}

// The whole sentence for the hours' text, or "" where the desktop shows no tip.
export function RecoveryTipText(hoursText, templates, now) {
    const wait = ReadWait(hoursText);
    if (!wait) return "";
    const full = new Date(now.getTime() + wait.totalSeconds * 1000);
    if (Number.isNaN(full.getTime()) || full.getFullYear() > 9999) return "";
    return Fill(templates.sentence, {
        hoursText,
        hours: wait.hours,
        minutes: wait.minutes,
        seconds: wait.seconds,
        at: FullAtText(templates, now, full),
    });
}

// Keeps a tip paragraph (its templates in its data- attributes) in step
// with its field.
export class RecoveryTip {
    constructor(paragraph, input, clock = () => new Date()) {
        this.paragraph = paragraph;
        this.input = input;
        this.clock = clock;
        const d = paragraph.dataset;
        this.templates = { sentence: d.sentence, today: d.today, tomorrow: d.tomorrow, thisYear: d.thisYear, otherYear: d.otherYear };
        input.addEventListener("input", () => this.update());
    }

    update() {
        this.paragraph.textContent = RecoveryTipText(this.input.value, this.templates, this.clock());
    }
}
