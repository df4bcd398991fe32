// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// A tab control's pages: a tab shows its page and hides the others. Every tab
// is on the Tab key's way and Enter or a tap selects it; the arrow keys move
// between tabs as well.
export function bindTabs(tablist) {
    const tabs = [...tablist.querySelectorAll('[role="tab"]')];
    const select = (chosen) => {
        for (const tab of tabs) {
            const selected = tab === chosen;
            tab.setAttribute("aria-selected", selected ? "true" : "false");
            document.getElementById(tab.getAttribute("aria-controls")).hidden = !selected;
        }
    };
    tabs.forEach((tab, at) => {
        tab.addEventListener("click", () => select(tab));
        tab.addEventListener("keydown", (event) => {
            const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
            if (!step) return;
            const next = tabs[(at + step + tabs.length) % tabs.length];
            next.focus();
            select(next);
            event.preventDefault();
        });
    });
}
