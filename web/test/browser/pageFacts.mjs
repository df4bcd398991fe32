// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// What the cases know of the page, read from what the page is made from: the
// window tables' JSON (a native build's web-data/tables.json), with the
// calculations' declarations, and the site's own calculations module, which
// gives the texts of every field a worked example shows. A case names a
// window, a field, a button or a caption only through these.

import { readFileSync } from "node:fs";
import { join } from "node:path";

import { loadCalculations } from "../../src/calculations.js";
import { workedExamples } from "./examples.mjs";

/**
 * @typedef {{ name: string, kind: string, container: string, left: number, top: number, width: number,
 *   height: number, caption: string, visible: boolean, handler: string | null, accessibleName: string,
 *   namedBy: string[], page: number, defaultButton: string, recoveryTip: boolean }} Control
 * @typedef {{ name: string, caption: string, controls: Control[] }} WindowTable
 * @typedef {{ name: string, window: string, inputs: string[], writes: { field: string, form: string }[] }} Declaration
 * @typedef {{ left: number, top: number, width: number, height: number }} Rect
 * @typedef {{ name: string, handler: string, window: string, pairs: [string, string][],
 *   fragment: string, results: Record<string, string> }} Example
 */

export const fieldSelector = (window, name) => `#${window} input[name="${name}"]`;
export const buttonSelector = (window, name) => `#${window} button[name="${name}"]`;

// The address fragment of a calculation's inputs, as a shared address
// carries it: the window first where it is not the main one.
export function fragmentOfPairs(pairs, window = null) {
    return "#" + new URLSearchParams(window ? [["window", window], ...pairs] : pairs);
}

export class PageFacts {
    /**
     * @param {{ windows: WindowTable[], calculations: Declaration[], recoveryTip: Record<string, string> }} tables
     * @param {{ run: (handler: string, texts: object) => [string, string][] }} calculations
     */
    constructor(tables, calculations) {
        this.tables = tables;
        this.calculations = calculations;
        // The page makes the first window its main one.
        this.mainName = tables.windows[0].name;
    }

    /** @returns {WindowTable} */
    window(name) {
        const window = this.tables.windows.find((w) => w.name === name);
        if (!window) throw new Error(`the tables have no window ${name}`);
        return window;
    }

    /** @returns {Control} */
    control(windowName, name) {
        const control = this.window(windowName).controls.find((c) => c.name === name);
        if (!control) throw new Error(`${windowName} has no control ${name}`);
        return control;
    }

    /** @returns {Declaration} */
    declaration(handler) {
        const declaration = this.tables.calculations.find((c) => c.name === handler);
        if (!declaration) throw new Error(`the tables declare no calculation ${handler}`);
        return declaration;
    }

    windowOf(handler) {
        return this.declaration(handler).window;
    }

    // The window holding a control of `kind` (the tabs, the picture).
    windowWith(kind) {
        const window = this.tables.windows.find((w) => w.controls.some((c) => c.kind === kind));
        if (!window) throw new Error(`no window has a ${kind}`);
        return window.name;
    }

    // The edit boxes a window shows, in its table's order.
    shownFields(windowName) {
        return this.window(windowName)
            .controls.filter((c) => c.kind === "EditBox" && c.visible)
            .map((c) => c.name);
    }

    // The hidden scratch fields of a window, which only the calculations see.
    scratchFields(windowName) {
        return this.window(windowName)
            .controls.filter((c) => c.kind === "EditBox" && !c.visible)
            .map((c) => c.name);
    }

    // The fields a calculation writes that its window shows, in step order.
    shownWrites(handler) {
        const shown = new Set(this.shownFields(this.windowOf(handler)));
        return this.declaration(handler)
            .writes.map(({ field }) => field)
            .filter((field) => shown.has(field));
    }

    inputsOf(handler) {
        return this.declaration(handler).inputs;
    }

    // The one button of the window bound to `handler`.
    buttonFor(windowName, handler) {
        const buttons = this.window(windowName).controls.filter((c) => c.kind === "Button" && c.handler === handler);
        if (buttons.length !== 1) throw new Error(`${windowName} has ${buttons.length} buttons bound to ${handler}`);
        return buttons[0].name;
    }

    // The main window's button that opens `windowName`.
    openerOf(windowName) {
        return this.buttonFor(this.mainName, `Open${windowName}`);
    }

    // The buttons the page shows (it has no program to end).
    shownButtons(windowName) {
        return this.window(windowName)
            .controls.filter((c) => c.kind === "Button" && c.visible && c.handler !== "ExitProgram")
            .map((c) => c.name);
    }

    // The windows other than the main one, in the tables' order.
    otherWindows() {
        return this.tables.windows.slice(1).map((w) => w.name);
    }

    // Each calculator's button (the one Enter in its inputs clicks), with its
    // handler, the caption it shows, the heading it stands under (its group
    // box's, or its window's where it stands in none) and the name a screen
    // reader gives it: the heading, then the caption.
    calculateButtons() {
        return this.tables.windows.flatMap((window) => {
            const defaults = new Set(window.controls.map((c) => c.defaultButton).filter(Boolean));
            return window.controls
                .filter((c) => defaults.has(c.name))
                .map((c) => {
                    const group = this.enclosing(window.name, c, "GroupBox");
                    const heading = group ? group.caption : window.caption;
                    const { name, handler, caption } = c;
                    return {
                        window: window.name,
                        name,
                        handler,
                        caption,
                        heading,
                        accessibleName: `${heading} ${caption}`,
                    };
                });
        });
    }

    // The nearest control of `kind` that holds `control`, or null.
    enclosing(windowName, control, kind) {
        for (let c = control; c.container !== "";) {
            c = this.control(windowName, c.container);
            if (c.kind === kind) return c;
        }
        return null;
    }

    /** @returns {Rect} */
    rectOf(windowName, control) {
        let { left, top } = control;
        for (let c = control; c.container !== "";) {
            c = this.control(windowName, c.container);
            left += c.left;
            top += c.top;
        }
        return { left, top, width: control.width, height: control.height };
    }

    // What a screen reader calls a field, made from its labels' captions.
    accessibleName(windowName, field) {
        return this.control(windowName, field).accessibleName;
    }

    // The caption of the label that stands just before a field (the last of
    // those it is named by), or null.
    captionBefore(windowName, field) {
        const label = this.control(windowName, field).namedBy.at(-1);
        return label ? this.control(windowName, label).caption : null;
    }

    // A field's unit: the label nearest to its right on its line, before any
    // other field there, where that label names no field; "" for none.
    unitOf(windowName, field) {
        const controls = this.window(windowName).controls.filter((c) => c.visible);
        const naming = new Set(controls.flatMap((c) => c.namedBy));
        const own = this.rectOf(windowName, this.control(windowName, field));
        const onItsLine = (r) => r.top < own.top + own.height && r.top + r.height > own.top;
        const toTheRight = controls
            .filter((c) => c.kind === "Label" || (c.kind === "EditBox" && c.name !== field))
            .map((c) => ({ c, r: this.rectOf(windowName, c) }))
            .filter(({ r }) => onItsLine(r) && r.left > own.left + own.width / 2)
            .sort((a, b) => a.r.left - b.r.left);
        const next = toTheRight[0]?.c;
        return next && next.kind === "Label" && !naming.has(next.name) ? next.caption : "";
    }

    // The field of `windowName` whose tip tells the recovery hours.
    tipField(windowName) {
        const fields = this.window(windowName).controls.filter((c) => c.recoveryTip);
        if (fields.length !== 1) throw new Error(`${windowName} has ${fields.length} fields with the recovery tip`);
        return fields[0].name;
    }

    // The tip's sentence for a wait, in the desktop tip's wording, with a
    // clock time of today or tomorrow.
    tipPattern({ hoursText, hours, minutes, seconds }) {
        const { sentence, today, tomorrow } = this.tables.recoveryTip;
        const escape = (text) => text.replace(/[.*+?^$()|[\]\\]/g, "\\$&");
        const clock = (template) => escape(template).replace(/\{(hour|minute)\}/g, "\\d\\d");
        const slots = {
            hoursText: escape(hoursText),
            hours,
            minutes,
            seconds,
            at: `(?:${clock(today)}|${clock(tomorrow)})`,
        };
        return new RegExp(`^${escape(sentence).replace(/\{(\w+)\}/g, (_, slot) => slots[slot])}$`);
    }

    // What `handler` shows after the fields `pairs` were filled in, every
    // other one empty: {field: text} for each field it writes that its window
    // shows, from the site's module.
    resultsFor(handler, pairs) {
        const written = new Map(this.calculations.run(handler, Object.fromEntries(pairs)));
        return Object.fromEntries(this.shownWrites(handler).map((field) => [field, written.get(field)]));
    }

    // A worked example of examples.mjs, its texts in the calculation's
    // inputs, and the texts of every field it shows. An example that names a
    // field the calculation does not show, or a text the module does not
    // write there, stops the suite before any browser starts.
    /** @returns {Example} */
    example(name) {
        const { handler, typed, shows } = workedExamples[name];
        const inputs = this.inputsOf(handler);
        if (typed.length > inputs.length)
            throw new Error(`examples.mjs: ${name} types ${typed.length} texts, ${handler} reads ${inputs.length}`);
        /** @type {[string, string][]} */
        const pairs = typed.map((text, at) => [inputs[at], text]);
        const results = this.resultsFor(handler, pairs);
        for (const [field, text] of Object.entries(shows)) {
            if (!(field in results))
                throw new Error(`examples.mjs: ${name} shows ${field}, which ${handler} does not write where it shows`);
            if (results[field] !== text)
                throw new Error(`examples.mjs: ${name} shows ${text} in ${field}, the module writes ${results[field]}`);
        }
        const window = this.windowOf(handler);
        const fragment = fragmentOfPairs(pairs, window === this.mainName ? null : window);
        return { name, handler, window, pairs, fragment, results };
    }
}

// The facts of the page built from the tables at `tablesPath` into `site`.
export async function pageFacts(tablesPath, site) {
    const tables = JSON.parse(readFileSync(tablesPath, "utf8"));
    const calculations = await loadCalculations(readFileSync(join(site, "calculations.wasm")));
    return new PageFacts(tables, calculations);
}
