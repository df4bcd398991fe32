// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// A box as wide as its text, and never narrower than the page made it, where
// the engine does not size a box by its content (style.css's field-sizing).
function fitToText(input, leastSize) {
    input.size = Math.max(leastSize, input.value.length + 1);
}

// A window's fields by control name, as the calculations see them: the
// visible inputs of its element, and its hidden scratch fields, which live
// only here, as texts, for the steps of a calculation to hand on.
export class WindowFields {
    constructor(element) {
        this.element = element;
        /** @type {Map<string, HTMLInputElement>} */
        this.inputs = new Map();
        for (const input of element.querySelectorAll("input[name]")) {
            const field = /** @type {HTMLInputElement} */ (input);
            this.inputs.set(field.name, field);
            const size = field.size;
            field.addEventListener("input", () => fitToText(field, size));
            if (field.readOnly) {
                // One tap takes the whole result, for the system's copy (by
                // a range, which WebKit keeps once the tap's mouseup is its
                // own; it undoes a select()).
                const whole = () => field.setSelectionRange(0, field.value.length);
                field.addEventListener("focus", whole);
                field.addEventListener("mouseup", (event) => {
                    event.preventDefault();
                    whole();
                });
            }
        }
        this.sizes = new Map([...this.inputs].map(([name, input]) => [name, input.size]));
        this.scratch = new Map();
        for (const name of (element.dataset.scratch ?? "").split(" ").filter(Boolean)) this.scratch.set(name, "");
    }

    // Every field's current text, {controlName: text}.
    texts() {
        const texts = {};
        for (const [name, input] of this.inputs) texts[name] = input.value;
        for (const [name, text] of this.scratch) texts[name] = text;
        return texts;
    }

    text(name) {
        return this.inputs.get(name)?.value ?? this.scratch.get(name);
    }

    // Writes what a calculation returned, [[controlName, text], ...], in its
    // order; a name the window does not have is left alone.
    write(pairs) {
        for (const [name, text] of pairs) {
            const input = this.inputs.get(name);
            if (input) {
                input.value = text;
                fitToText(input, this.sizes.get(name));
                input.scrollLeft = 0; // a long result shows its leading digits, as on the desktop
            } else if (this.scratch.has(name)) {
                this.scratch.set(name, text);
            }
        }
    }

    // The visible fields whose Enter runs `buttonName`: a calculator's inputs.
    /** @returns {HTMLInputElement[]} */
    fieldsOf(buttonName) {
        return [...this.inputs.values()].filter((input) => input.dataset.default === buttonName);
    }
}
