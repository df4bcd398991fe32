// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The page's behaviour. It computes nothing itself: a button hands its
// window's field texts to the calculations module (the program's calc/ as
// WebAssembly) and writes back what the handler wrote. Enter in a field runs
// its default button, as on the desktop.

import { loadCalculations } from "./calculations.js";
import { WindowFields } from "./fields.js";
import { KeepOffline } from "./offline.js";
import { RecoveryTip } from "./recoveryTip.js";
import { FragmentOf, ReadFragment, ReplaceFragment } from "./share.js";
import { BindTabs } from "./tabs.js";

const status = document.getElementById("status");
const mainWindowName = document.querySelector("main.window").id;
const windows = new Map([...document.querySelectorAll(".window")].map((e) => [e.id, new WindowFields(e)]));
const tips = [];

const calculations = loadCalculations("calculations.wasm");
calculations.then(
    ({ readRecoveryWait }) => {
        // A tip tells its hours through the calculations, so it starts with them.
        for (const paragraph of document.querySelectorAll("p.tip")) {
            const fields = windows.get(paragraph.closest(".window").id);
            tips.push(new RecoveryTip(paragraph, fields.inputs.get(paragraph.dataset.for), readRecoveryWait));
        }
        document.body.dataset.calculations = "ready";
    },
    () => (status.textContent = status.dataset.calculationsFailed));

async function Run(fields, button) {
    const { run } = await calculations;
    const written = run(button.dataset.handler, fields.texts());
    fields.write(written);
    for (const tip of tips) if (fields.element.contains(tip.paragraph)) tip.update();
    const results = new Set(written.map(([name]) => name));
    const inputs = fields.fieldsOf(button.name).filter((input) => !results.has(input.name));
    ReplaceFragment(FragmentOf(fields.element.id, mainWindowName, inputs));
    // bench/web times a shared address from navigation to here.
    if (performance.getEntriesByName(FirstResult).length === 0) performance.mark(FirstResult);
}
const FirstResult = "tollimar:first-result";

const calculators = [];
for (const fields of windows.values()) {
    for (const button of fields.element.querySelectorAll("button[data-handler]")) {
        button.addEventListener("click", () => Run(fields, button));
        const names = new Set(fields.fieldsOf(button.name).map((input) => input.name));
        if (names.size > 0) calculators.push({ windowName: fields.element.id, button, names });
    }
    for (const input of fields.inputs.values()) {
        if (!input.dataset.default) continue;
        const button = fields.element.querySelector(`button[name="${CSS.escape(input.dataset.default)}"]`);
        input.addEventListener("keydown", (event) => {
            if (event.key !== "Enter" || event.isComposing) return;
            event.preventDefault();
            button.click();
        });
    }
}

for (const button of document.querySelectorAll("button[data-opens]")) {
    button.addEventListener("click", () => document.getElementById(button.dataset.opens).showModal());
}
for (const button of document.querySelectorAll("button[data-close]")) {
    button.addEventListener("click", () => button.closest("dialog").close());
}
for (const tablist of document.querySelectorAll('[role="tablist"]')) BindTabs(tablist);

// An address that carries a calculation fills its fields and runs it.
function OpenSharedCalculation() {
    const shared = ReadFragment(window.location.hash, mainWindowName, calculators);
    if (!shared) return;
    const { calculator, pairs } = shared;
    const fields = windows.get(calculator.windowName);
    for (const dialog of document.querySelectorAll("dialog[open]")) dialog.close();
    if (fields.element instanceof HTMLDialogElement) fields.element.showModal();
    for (const input of fields.fieldsOf(calculator.button.name)) input.value = "";
    fields.write(pairs);
    Run(fields, calculator.button);
}
OpenSharedCalculation();
window.addEventListener("hashchange", OpenSharedCalculation);

// The worker fetches every file; it waits until the page has loaded its own.
if (document.readyState === "complete") KeepOffline(status);
else window.addEventListener("load", () => KeepOffline(status), { once: true });
