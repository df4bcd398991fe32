// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The page's behaviour. It computes nothing itself: a button hands its
// window's field texts to the calculations module (the program's calc/ as
// WebAssembly) and writes back what the handler wrote. Enter in a field runs
// its default button, as on the desktop. Whatever fails inside a click ends
// on the status line, in the page's words.

import { loadCalculations } from "./calculations.js";
import { WindowFields } from "./fields.js";
import { keepOffline } from "./offline.js";
import { RecoveryTip } from "./recoveryTip.js";
import { addressWith, fragmentOf, readFragment, replaceFragment, shareAddress } from "./share.js";
import { bindTabs } from "./tabs.js";

const status = document.getElementById("status");
const say = (text) => (status.textContent = text);
const mainWindowName = document.querySelector("main.window").id;
const windows = new Map(
    [...document.querySelectorAll(".window")].map((e) => [e.id, new WindowFields(/** @type {HTMLElement} */ (e))]),
);
/** @type {RecoveryTip[]} */
const tips = [];

const loading = loadCalculations("calculations.wasm");
loading.then(
    ({ readRecoveryWait }) => {
        // A tip tells its hours through the calculations, so it starts with them.
        for (const paragraph of document.querySelectorAll("p.tip")) {
            const fields = windows.get(paragraph.closest(".window").id);
            const tip = /** @type {HTMLElement} */ (paragraph);
            tips.push(new RecoveryTip(tip, fields.inputs.get(tip.dataset.for), readRecoveryWait));
        }
        document.body.dataset.calculations = "ready";
    },
    () => say(status.dataset.calculationsFailed),
);

// bench/web times a shared address from navigation to its first result.
const firstResultMark = "tollimar:first-result";

// A calculator: its button, the inputs whose Enter clicks it, the share
// button beside it and the address of its last calculation.
/**
 * @typedef {object} Calculator
 * @property {string} windowName
 * @property {HTMLButtonElement} button
 * @property {Set<string>} names
 * @property {HTMLButtonElement | null} share
 * @property {string} fragment
 */

// What a screen reader hears once a calculation has written its results:
// each result's name, text and unit, and the recovery tip, in one message.
function announce(fields, results) {
    const announcer = /** @type {HTMLElement} */ (fields.element.querySelector(":scope > .announce"));
    const said = [];
    for (const input of results) {
        if (input.value === "") continue;
        const unit = document.getElementById(`${input.id}-unit`)?.textContent ?? "";
        said.push(`${input.getAttribute("aria-label")} ${input.value}${unit}`);
    }
    for (const tip of tips) {
        if (fields.element.contains(tip.paragraph) && tip.paragraph.textContent) said.push(tip.paragraph.textContent);
    }
    announcer.textContent = said.join(announcer.dataset.separator);
}

// The first result of the calculation that is off the screen comes into view,
// with those after it below it (style.css keeps a margin above it).
function revealFirstResult(results) {
    const hidden = results.find((input) => {
        const box = input.getBoundingClientRect();
        return box.width > 0 && (box.top < 0 || box.bottom > window.innerHeight);
    });
    hidden?.scrollIntoView({ block: "start" });
}

/**
 * @param {WindowFields} fields
 * @param {HTMLButtonElement} button
 * @param {Calculator | undefined} calculator
 */
async function runHandler(fields, button, calculator) {
    let calculations;
    try {
        calculations = await loading;
        await calculations.ready();
    } catch (error) {
        console.error(error);
        say(status.dataset.calculationsFailed);
        return;
    }
    try {
        const written = calculations.run(button.dataset.handler, fields.texts());
        fields.write(written);
        for (const tip of tips) if (fields.element.contains(tip.paragraph)) tip.update();
        const inputs = calculator ? fields.fieldsOf(button.name) : [];
        const fragment = fragmentOf(fields.element.id, mainWindowName, inputs);
        replaceFragment(fragment);
        if (calculator) {
            calculator.fragment = fragment;
            if (calculator.share) calculator.share.hidden = fragment === "";
            // Its results, in the page's order.
            const names = new Set(written.map(([name]) => name));
            const results = [...fields.inputs.values()].filter((input) => input.readOnly && names.has(input.name));
            announce(fields, results);
            revealFirstResult(results);
        } else {
            // A clear leaves nothing to share.
            for (const share of fields.element.querySelectorAll("button.share")) share.setAttribute("hidden", "");
        }
        if (performance.getEntriesByName(firstResultMark).length === 0) performance.mark(firstResultMark);
    } catch (error) {
        console.error(error);
        say(status.dataset.clickFailed);
    }
}

// navigator.share where the engine has it (a phone's share sheet, also in
// the installed app, which has no address bar), else the clipboard.
async function share(calculator) {
    const address = addressWith(calculator.fragment);
    try {
        if (await shareAddress(address, document.title)) return;
        say(status.dataset.shareCopied);
    } catch (error) {
        console.error(error);
        say(status.dataset.shareFailed);
    }
}

/** @type {Calculator[]} */
const calculators = [];
for (const fields of windows.values()) {
    for (const element of fields.element.querySelectorAll("button[data-handler]")) {
        const button = /** @type {HTMLButtonElement} */ (element);
        const names = new Set(fields.fieldsOf(button.name).map((input) => input.name));
        /** @type {Calculator | undefined} */
        let calculator;
        if (names.size > 0) {
            const shareButton = fields.element.querySelector(`button[data-share-for="${CSS.escape(button.name)}"]`);
            const share = /** @type {HTMLButtonElement | null} */ (shareButton);
            calculator = { windowName: fields.element.id, button, names, share, fragment: "" };
            calculators.push(calculator);
        }
        button.addEventListener("click", () => runHandler(fields, button, calculator));
    }
    for (const input of fields.inputs.values()) {
        if (input.readOnly) continue;
        const button = fields.element.querySelector(`button[name="${CSS.escape(input.dataset.default)}"]`);
        input.addEventListener("keydown", (event) => {
            // An Enter that ends an input method's composition only ends it
            // (Safari says so by key code 229 alone).
            if (event.key !== "Enter" || event.isComposing || event.keyCode === 229) return;
            event.preventDefault();
            /** @type {HTMLButtonElement} */ (button).click();
        });
    }
}
for (const calculator of calculators) calculator.share?.addEventListener("click", () => share(calculator));

for (const element of document.querySelectorAll("button[data-opens]")) {
    const button = /** @type {HTMLButtonElement} */ (element);
    const dialog = /** @type {HTMLDialogElement} */ (document.getElementById(button.dataset.opens));
    button.addEventListener("click", () => dialog.showModal());
}
for (const button of document.querySelectorAll("button[data-close]")) {
    button.addEventListener("click", () => button.closest("dialog").close());
}
for (const tablist of document.querySelectorAll('[role="tablist"]')) bindTabs(tablist);

// An address that carries a calculation fills its fields and runs it, over
// whatever window is open and whatever its calculator held.
function openSharedCalculation() {
    const shared = readFragment(window.location.hash, mainWindowName, calculators);
    if (!shared) return;
    const { calculator, pairs } = shared;
    const fields = windows.get(calculator.windowName);
    for (const dialog of document.querySelectorAll("dialog[open]")) /** @type {HTMLDialogElement} */ (dialog).close();
    if (fields.element instanceof HTMLDialogElement) fields.element.showModal();
    fields.write(fields.fieldsOf(calculator.button.name).map((input) => [input.name, ""]));
    fields.write(pairs);
    runHandler(fields, calculator.button, calculator);
}
openSharedCalculation();
window.addEventListener("hashchange", openSharedCalculation);

// The worker fetches every file; it waits until the page has loaded its own.
const update = /** @type {HTMLElement} */ (document.getElementById("update"));
if (document.readyState === "complete") keepOffline(status, update);
else window.addEventListener("load", () => keepOffline(status, update), { once: true });
