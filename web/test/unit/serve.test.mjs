// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The site's server on hostile addresses: each gets a 4xx, and the server
// keeps serving the site's files.

import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { longestAddress, serve } from "../../serve.mjs";

// One request as it is written on the wire, so that no client tidies the
// address first; the status of the answer.
function statusOf(port, target) {
    return new Promise((done, fail) => {
        const socket = connect(port, "127.0.0.1");
        let reply = "";
        socket.setTimeout(5000, () => socket.destroy(new Error(`no answer to ${target.slice(0, 40)}`)));
        socket.on("data", (chunk) => (reply += chunk.toString("latin1")));
        socket.on("end", () => done(Number(reply.split(" ")[1])));
        socket.on("error", fail);
        socket.write(`GET ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
    });
}

test("malformed, traversing and over-long addresses get a 4xx, and the site is still served", async (t) => {
    const parent = mkdtempSync(join(tmpdir(), "tollimar-serve-"));
    t.after(() => rmSync(parent, { recursive: true, force: true }));
    const site = join(parent, "site");
    mkdirSync(site);
    writeFileSync(join(site, "index.html"), "<!doctype html>");
    writeFileSync(join(parent, "secret.html"), "outside the site");
    const server = await serve(site);
    t.after(() => server.close());
    const { port } = /** @type {import("node:net").AddressInfo} */ (server.address());

    /** @type {[string, number][]} */
    const hostile = [
        ["/%E0%A4%A", 400], // a cut UTF-8 sequence
        ["/%", 400], // a cut escape
        ["/%ZZ.html", 400],
        ["/%00.html", 400],
        ["/../secret.html", 404], // what the address's own rules make of it: the site's /secret.html
        ["/%2e%2e/secret.html", 404],
        ["/..%2fsecret.html", 404],
        ["/a/%2e%2e/%2e%2e/secret.html", 404],
        ["/" + "a".repeat(longestAddress) + ".html", 414],
        ["/" + "%41".repeat(4000) + ".html", 414],
        ["/" + "a".repeat(20000), 431], // longer than node takes a request's head
    ];
    for (const [target, status] of hostile) {
        assert.equal(await statusOf(port, target), status, target.slice(0, 40));
    }
    assert.equal(await statusOf(port, "/"), 200);
    assert.equal(await statusOf(port, "/index.html?x=%E0%A4%A"), 200);
    assert.equal(await statusOf(port, "/missing.html"), 404);
});
