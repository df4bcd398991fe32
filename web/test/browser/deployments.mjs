// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

import { cpSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { serviceWorkerScript } from "../../build/site.mjs";
import { scratchFolder } from "../processes.mjs";

// The deployments the update cases serve: the site as built (A), the same
// with another title (B), and B with one file changed after its worker listed
// the hashes (a broken deployment).
export function makeDeployments(folder) {
    const root = scratchFolder("tollimar-deployments-");
    const workerSource = readFileSync(new URL("../../src/sw.js", import.meta.url), "utf8");
    const titleOf = (html) => html.match(/<title>([^<]*)<\/title>/)[1];
    const titleA = titleOf(readFileSync(join(folder, "index.html"), "utf8"));
    const titleB = `${titleA} B`;
    const b = join(root, "b");
    cpSync(folder, b, { recursive: true });
    const page = readFileSync(join(b, "index.html"), "utf8").replace(
        `<title>${titleA}</title>`,
        `<title>${titleB}</title>`,
    );
    writeFileSync(join(b, "index.html"), page);
    const files = new Map(readdirSync(b).map((name) => [name, readFileSync(join(b, name))]));
    writeFileSync(join(b, "sw.js"), serviceWorkerScript(files, workerSource));
    const broken = join(root, "broken");
    cpSync(b, broken, { recursive: true });
    writeFileSync(
        join(broken, "style.css"),
        readFileSync(join(b, "style.css"), "utf8") + "\n/* not this deployment's */\n",
    );
    return { root, a: folder, b, broken, titleA, titleB };
}
