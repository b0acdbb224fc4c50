// The first visit as the browser moves it, on nginx with brotli and with gzip only: the bodies
// the host sent from the page's request until the service worker has kept the site (the
// worker's own fetches included) are the figure make-dist.py printed, and of the icons made for
// installing only the one Chromium asks for at once (icon-192) is among them.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { check, openBrowser, waitFor } from './harness.mjs';
import { startNginx } from './hosts.mjs';
import { waitForTheWorker } from './offline.mjs';

// make-dist.py's figures, from the site's mark file: {brotli, gzip} in bytes.
function printedFigures(site) {
  const match = readFileSync(join(site, '.rimshot-dist'), 'utf8').match(/(\d+) bytes with brotli, (\d+) with gzip/);
  return {brotli: Number(match[1]), gzip: Number(match[2])};
}

async function firstVisitOn(site, encoding, expected, blocked) {
  const folder = mkdtempSync(join(tmpdir(), 'rimshot-transfer-'));
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-transfer-profile-'));
  const host = await startNginx(site, folder, {brotli: encoding === 'brotli'});
  // Unrouted: the worker takes the page's files from the browser's cache, as a phone's does.
  const context = await openBrowser(profile, host.base, blocked, {route: false});
  try {
    const page = context.pages()[0] || (await context.newPage());
    await page.goto(host.base);
    await waitFor(page, 'the game', () => window.rimshot && window.rimshot.play, 20000);
    const kept = await waitForTheWorker(page);
    const sent = host.sent();
    const bytes = sent.reduce((sum, answer) => sum + answer.bytes, 0);
    const icons = sent.filter((answer) => /(icon-512|icon-maskable|apple-touch|screenshot)/.test(answer.uri));
    check(kept && bytes === expected && icons.length === 0,
          `a first visit on a ${encoding} host moves what make-dist.py says, the worker's files included, and no installing icon but the one asked for`,
          `${bytes} bytes sent in ${sent.length} answers, ${expected} printed; ${icons.map((answer) => answer.uri).join(' ')}`);
    console.log(`figure: first visit on a ${encoding} host: ${(bytes / 1e6).toFixed(3)} MB as the browser moves it`);
  } finally {
    await context.close();
    await host.stop();
    rmSync(profile, {recursive: true, force: true});
    rmSync(folder, {recursive: true, force: true});
  }
}

export async function checkFirstVisitTransfer(site, blocked) {
  const printed = printedFigures(site);
  await firstVisitOn(site, 'brotli', printed.brotli, blocked);
  await firstVisitOn(site, 'gzip', printed.gzip, blocked);
}
