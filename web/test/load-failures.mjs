// A load that fails, as a player's browser meets it: the page says what happened in words (no
// raw script error), offers Retry, and Retry loads the game once the fault has gone. A browser
// whose audio throws plays the game silent.
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { check, load, openBrowser, waitFor } from './harness.mjs';

const kUnreachable = /^The game's files could not be loaded\. Check the connection, then retry\.$/;
const kDamaged = /^The game's files arrived damaged or cut short\. Retry to load them again\.$/;
const kSlow = /^The game is taking too long to load\. Check the connection, then retry\.$/;
const kNoWasm = /^This browser does not run WebAssembly, which the game needs\./;

// Each case: the requests it spoils (a route handler, until Retry) or a script run before the
// page's own, and the message the page must show.
function cases(dist) {
  const wasm = readdirSync(join(dist, 'assets')).find((name) => name.endsWith('.wasm'));
  const bytes = readFileSync(join(dist, 'assets', wasm));
  return [
    {name: 'a wasm that is not found (404)', url: /\.wasm$/, message: kUnreachable,
     spoil: (route) => route.fulfill({status: 404, body: 'Not found'})},
    {name: 'a blocked wasm', url: /\.wasm$/, message: kUnreachable, spoil: (route) => route.abort('blockedbyclient')},
    {name: 'a wasm cut short', url: /\.wasm$/, message: kDamaged,
     spoil: (route) => route.fulfill({status: 200, contentType: 'application/wasm', body: bytes.subarray(0, bytes.length >> 1)})},
    {name: 'a wasm that never arrives', url: /\.wasm$/, message: kSlow, spoil: () => {}, wait: 25000},
    {name: 'a blocked script', url: /\/store\.[0-9a-f]+\.js$/, message: kUnreachable, spoil: (route) => route.abort('failed')},
    {name: 'a browser without WebAssembly', message: kNoWasm, script: () => { delete window.WebAssembly; }},
  ];
}

async function failsClearly(setup, base, blocked) {
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-load-'));
  const context = await openBrowser(profile, base, blocked);
  try {
    if (setup.script) await context.addInitScript(setup.script);
    if (setup.url) await context.route(setup.url, setup.spoil);
    const page = await load(context, base);
    const shown = await page.waitForFunction(() => window.rimshotLoad && window.rimshotLoad.failed, null,
                                             {timeout: setup.wait || 10000})
      .then(() => page.evaluate(() => [document.getElementById('message').textContent,
                                       document.getElementById('action').textContent,
                                       getComputedStyle(document.getElementById('cover')).display]),
            () => ['(nothing said)', '', '']);
    check(setup.message.test(shown[0]) && shown[1] === 'Retry' && shown[2] !== 'none',
          `${setup.name}: the page says so and offers Retry`, shown[0]);
    if (!setup.url) return;
    await context.unroute(setup.url);
    await page.click('#action');
    await waitFor(page, `the game after Retry (${setup.name})`, () => window.rimshot && window.rimshot.play, 20000)
      .then(() => check(true, `${setup.name}: Retry loads the game once the fault has gone`),
            (error) => check(false, error.message));
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

// Audio that throws as it is made: the game starts and plays without sound.
async function playsSilentWithBrokenAudio(base, blocked) {
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-audio-'));
  const context = await openBrowser(profile, base, blocked);
  try {
    await context.addInitScript(() => {
      window.AudioContext = window.webkitAudioContext = function () { throw new Error('audio is broken here'); };
    });
    const page = await load(context, base);
    const state = await waitFor(page, 'the game with broken audio', () => window.rimshot && window.rimshot.play)
      .catch((error) => ({error}));
    const failed = await page.evaluate(() => window.rimshotLoad && window.rimshotLoad.failed).catch(() => 'no page');
    check(!state.error && !failed, 'a browser whose audio throws starts the game silent', state.error ? state.error.message : '');
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

export async function checkFailedLoads(base, dist, blocked) {
  for (const setup of cases(dist)) await failsClearly(setup, base, blocked);
  await playsSilentWithBrokenAudio(base, blocked);
}
