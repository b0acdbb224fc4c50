// The installed game, as a phone's home screen opens it: the manifest's addresses resolved as a
// browser resolves them (against the manifest's own address, which is under assets/), and the
// start address opened in a window of its own (as a home screen opens it: the only window of the
// site, from a cold start) that plays a stage, online and with the network
// cut, on nginx (the site under a path) and on a naive host (at its root).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { check, openBrowser, tapCanvas, waitFor } from './harness.mjs';
import { startNaiveHost, startNginx } from './hosts.mjs';
import { waitForTheWorker } from './offline.mjs';

// The manifest as the page links it, with its addresses resolved.
async function resolvedManifest(page) {
  return page.evaluate(async () => {
    const address = new URL(document.querySelector('link[rel=manifest]').href, location.href);
    const manifest = await (await fetch(address)).json();
    const resolve = (url) => new URL(url, address).href;
    const start = resolve(manifest.start_url);
    return {start, scope: resolve(manifest.scope), id: new URL(manifest.id, new URL(start).origin).href,
            screenshots: manifest.screenshots.map((shot) => ({...shot, src: resolve(shot.src)}))};
  });
}

// A window opened on `url` as the installed app, the only one of the site. Answers the game's
// first frame (ms since the window began to load) once a tap on play has started a stage and a
// tap has thrown a knife.
async function playsFrom(context, url) {
  const page = await context.newPage();
  try {
    await page.goto(url);
    let state = await waitFor(page, 'the installed game', () => window.rimshot && window.rimshot.play, 20000);
    await tapCanvas(page, state.play);
    state = await waitFor(page, 'a clear throw', () => window.rimshot.phase === 'Playing' && window.rimshot.throwClear);
    await tapCanvas(page, {x: state.screen.width / 2, y: state.screen.height * 0.85});
    await waitFor(page, 'the throw', `window.rimshot.knivesLeft < ${state.knivesLeft}`, 3000);
    return state.firstFrameMs;
  } finally {
    await page.close();
  }
}

// One host: the addresses, then play from the start address online and offline.
async function installsOn(host, name, blocked) {
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-installed-'));
  const context = await openBrowser(profile, host.base, blocked);
  try {
    const page = context.pages()[0] || (await context.newPage());
    await page.goto(host.base);
    await waitFor(page, 'the game', () => window.rimshot && window.rimshot.play, 20000);
    const manifest = await resolvedManifest(page);
    check(manifest.start === host.base && manifest.scope === host.base && manifest.id === new URL(host.base).origin + '/rimshot',
          `${name}: the manifest's start address and scope are the site's root, its id the game's`,
          `${manifest.start}, ${manifest.scope}, ${manifest.id}`);
    const shots = await page.evaluate(async (urls) => Promise.all(urls.map(async (url) => (await fetch(url)).status)),
                                      manifest.screenshots.map((shot) => shot.src));
    check(manifest.screenshots.length === 2 && shots.every((status) => status === 200),
          `${name}: the manifest's two screenshots are there`, shots.join(' '));
    check(await waitForTheWorker(page), `${name}: the service worker keeps the site`);
    await page.close();  // the game plays in one tab at a time
    const online = await playsFrom(context, manifest.start);
    check(true, `${name}: the start address opens the game and plays`, `first frame ${Math.round(online)} ms`);
    await context.setOffline(true);
    const offline = await playsFrom(context, manifest.start);
    await context.setOffline(false);
    check(true, `${name}: offline, the start address opens the game and plays`, `first frame ${Math.round(offline)} ms`);
    console.log(`figure: installed start on ${name}: first frame ${Math.round(online)} ms online, ` +
                `${Math.round(offline)} ms offline`);
  } catch (error) {
    check(false, `${name}: the installed game plays: ${error.message}`);
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

export async function checkInstalled(site, blocked) {
  const folder = mkdtempSync(join(tmpdir(), 'rimshot-nginx-'));
  const nginx = await startNginx(site, folder);
  try {
    await installsOn(nginx, 'nginx under a path', blocked);
  } finally {
    await nginx.stop();
    rmSync(folder, {recursive: true, force: true});
  }
  const naive = await startNaiveHost(site);
  try {
    await installsOn(naive, 'a naive host', blocked);
  } finally {
    await naive.stop();
  }
}
