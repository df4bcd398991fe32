// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The page's side of the bridge, web/src/calculations.js, on the built module:
//   node calculations-js.test.mjs MODULE.wasm
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { loadCalculations } from '../../web/src/calculations.js';

const bytes = readFileSync(process.argv[2]);
const calculations = await loadCalculations(bytes);

test('the handlers are the five of the window tables', () => {
    assert.deepEqual(calculations.handlers, ['CalculateRecoveryTime', 'CalculateGemSynthesis',
                                             'ClearMainFields', 'CalculateGemBatch', 'ClearBatchFields']);
});

test('a click gives every write in order, and a handler reads back what it wrote', () => {
    // 编辑框10 and 编辑框11 are scratch fields that the later steps read.
    assert.deepEqual(calculations.run('CalculateRecoveryTime', { 编辑框1: '600', 编辑框2: '100' }),
                     [['编辑框10', '500'], ['编辑框11', '8'], ['编辑框3', '5.208333333333333']]);
    const gems = calculations.run('CalculateGemSynthesis', { 编辑框4: '８', 编辑框5: '\u30001.5' });
    assert.deepEqual(gems.filter(([control]) => ['编辑框6', '编辑框8', '编辑框9', '编辑框7'].includes(control)),
                     [['编辑框7', '128'], ['编辑框8', '192'], ['编辑框9', '250'], ['编辑框6', '2470']]);
});

test('a click keeps nothing from the one before', async () => {
    const fresh = await loadCalculations(bytes);
    const empty = fresh.run('CalculateRecoveryTime', {});
    calculations.run('CalculateRecoveryTime', { 编辑框1: '600', 编辑框2: '100' });
    // Fields not given are empty, not what an earlier click left in them.
    assert.deepEqual(calculations.run('CalculateRecoveryTime', {}), empty);
    assert.notDeepEqual(empty, calculations.run('CalculateRecoveryTime', { 编辑框1: '600', 编辑框2: '100' }));
});

test('the module loads from bytes in any wrapping, and from a Response', async () => {
    const sources = [bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length),
                     new Uint8Array(bytes), new WebAssembly.Module(bytes)];
    if (typeof Response === 'function') {
        sources.push(new Response(bytes, { headers: { 'Content-Type': 'application/wasm' } }),
                     new Response(bytes, { headers: { 'Content-Type': 'application/octet-stream' } }));
    }
    for (const source of sources) {
        const loaded = await loadCalculations(source);
        assert.deepEqual(loaded.run('ClearMainFields', {}).length, 12);
    }
    if (typeof Response === 'function') {
        await assert.rejects(loadCalculations(new Response('gone', { status: 404 })), /404/);
    }
    await assert.rejects(loadCalculations(42), TypeError);
});

test('hostile input computes or is refused, and breaks nothing', () => {
    assert.throws(() => calculations.run('constructor', {}), /no handler/);
    assert.throws(() => calculations.run('__proto__', {}), /no handler/);
    const odd = { 编辑框1: '\u0000600', 编辑框2: '\ud800100', '': 'x', '编辑框1\u0000': '7',
                  ['编辑框'.repeat(1000)]: '1'.repeat(100000) };
    const written = calculations.run('CalculateRecoveryTime', odd);
    assert.deepEqual(written.map(([control]) => control), ['编辑框10', '编辑框11', '编辑框3']);
    // Values that are no strings are taken as their text.
    assert.deepEqual(calculations.run('CalculateRecoveryTime', { 编辑框1: 600, 编辑框2: 100 }),
                     calculations.run('CalculateRecoveryTime', { 编辑框1: '600', 编辑框2: '100' }));
    assert.throws(() => calculations.run('CalculateRecoveryTime', { 编辑框1: 'x'.repeat(17 << 20) }), RangeError);
    // Still whole afterwards.
    assert.equal(calculations.run('CalculateRecoveryTime', { 编辑框1: '600', 编辑框2: '100' })[2][1],
                 '5.208333333333333');
});
