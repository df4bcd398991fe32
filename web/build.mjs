#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Makes the web site from the window tables (the build's web-data), the
// calculations module and web/src:
//
//   node web/build.mjs --data <build>/web-data --wasm <calculations.wasm> --out build/web
//
// The same inputs give the same bytes: files are written in name order and
// nothing of the machine, the time or the paths goes into them.

import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

import { colourRules, pageHtml } from "./build/page.mjs";
import { manifestText, serviceWorkerScript } from "./build/site.mjs";
import { webTexts } from "./texts.mjs";

const webDir = dirname(fileURLToPath(import.meta.url));
const sourceDir = resolve(webDir, "..");

const { values: args } = parseArgs({
    options: { data: { type: "string" }, wasm: { type: "string" }, out: { type: "string" } },
});
if (!args.data || !args.wasm || !args.out) {
    console.error("usage: node web/build.mjs --data <build>/web-data --wasm <calculations.wasm> --out <dir>");
    process.exit(2);
}

const tables = JSON.parse(readFileSync(join(args.data, "tables.json"), "utf8"));

// A picture box's caption is a resource path of the program (":/resources/author.gif"),
// which names a file of resources/; the page serves it under its own name.
function readPictures() {
    const pictures = new Map();
    for (const window of tables.windows) {
        for (const control of window.controls) {
            if (control.kind !== "PictureBox") continue;
            const path = control.caption.replace(/^:\//, "");
            const bytes = readFileSync(join(sourceDir, path));
            if (bytes.toString("latin1", 0, 6) !== "GIF89a") throw new Error(`${path} is no GIF89a`);
            const file = path.split("/").at(-1);
            pictures.set(control.caption, { file, bytes, width: bytes.readUInt16LE(6), height: bytes.readUInt16LE(8) });
        }
    }
    return pictures;
}

const files = new Map();
const pictures = readPictures();
const modules = readdirSync(join(webDir, "src"))
    .filter((name) => name.endsWith(".js") && name !== "sw.js")
    .sort();
// What each calculation writes, as it declares it (calc/'s fields headers,
// which the calculations' tests hold each calculation to).
const declarations = new Map(tables.calculations.map((calculation) => [calculation.name, calculation]));
function writtenBy(handler) {
    const declaration = declarations.get(handler);
    if (!declaration) throw new Error(`the tables declare no calculation ${handler}`);
    return declaration.writes.map(({ field }) => field);
}
files.set("index.html", Buffer.from(pageHtml(tables, webTexts, pictures, modules, writtenBy)));
for (const picture of pictures.values()) files.set(picture.file, picture.bytes);
const style = readFileSync(join(webDir, "src", "style.css"), "utf8");
// The theme, the gem's blue, comes with the tables, as the icons' does.
files.set(
    "style.css",
    Buffer.from(
        `:root { --theme: ${tables.themeColour}; }\n${style}\n/* The tables' text colours. */\n${colourRules(tables)}\n`,
    ),
);
for (const name of modules) files.set(name, readFileSync(join(webDir, "src", name)));
files.set("calculations.wasm", readFileSync(args.wasm));
for (const icon of ["icon-192.png", "icon-maskable-512.png"]) {
    files.set(icon, readFileSync(join(args.data, icon)));
}
files.set("manifest.webmanifest", Buffer.from(manifestText(tables, webTexts)));
files.set("sw.js", Buffer.from(serviceWorkerScript(files, readFileSync(join(webDir, "src", "sw.js"), "utf8"))));

rmSync(args.out, { recursive: true, force: true });
mkdirSync(args.out, { recursive: true });
for (const name of [...files.keys()].sort()) writeFileSync(join(args.out, name), files.get(name));
console.log(resolve(args.out));
