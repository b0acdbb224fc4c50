// The installed game, as a phone's home screen opens it: the manifest's addresses resolved as a
// browser resolves them (against the manifest's own address, which is under assets/), and the
// start address opened from cold in a standalone app window (as a home screen opens it) that
// plays a stage, online and with the network cut, on nginx (the site under a path, its Content-Security-Policy sent) and on a naive host
// (at its root); on nginx also with the host hanging (it takes the connection and never
// answers), where the game must start as soon as offline. With scripts off the page says why
// it cannot play.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { check, openBrowser, tapCanvas, waitFor } from './harness.mjs';
import { startHangingHost, startNaiveHost, startNginx } from './hosts.mjs';
import { waitForTheWorker } from './offline.mjs';

// The hanging network's first frame may come this much after the offline one.
const kHangingAllowanceMs = 200;
const kStartsCompared = 3;

// The smallest of `count` answers of `start`, run one after another.
async function bestOf(count, start) {
  let best = Infinity;
  for (let i = 0; i < count; i++) best = Math.min(best, await start());
  return best;
}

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

// The browser started on the profile as the home screen starts the installed game: an app
// window (Chromium's --app, display-mode standalone) that opens `url` from cold, offline when
// asked. Answers the game's first frame (ms since the window began to load) once a tap on play
// has started a stage and a tap has thrown a knife, with the sound's worklet loaded and nothing
// refused by the page's Content-Security-Policy.
async function playsFrom(profile, base, blocked, url, {offline = false} = {}) {
  const context = await openBrowser(profile, base, blocked, {app: true});
  try {
    const page = context.pages()[0] || (await context.waitForEvent('page'));
    if (offline) await context.setOffline(true);
    await page.goto(url);
    let state = await waitFor(page, 'the installed game', () => window.rimshot && window.rimshot.play, 20000);
    const [standalone, mixer] = await page.evaluate(() => [matchMedia('(display-mode: standalone)').matches,
                                                           window.rimshotMixer.available]);
    if (!standalone) throw new Error('the window is not standalone');
    if (!mixer) throw new Error('the sound\'s worklet did not load');
    await tapCanvas(page, state.play);
    state = await waitFor(page, 'a clear throw', () => window.rimshot.phase === 'Playing' && window.rimshot.throwClear);
    await tapCanvas(page, {x: state.screen.width / 2, y: state.screen.height * 0.85});
    await waitFor(page, 'the throw', (count) => window.rimshot.knivesLeft < count, 3000, state.knivesLeft);
    const violations = await page.evaluate(() => window.policyViolations);
    if (violations.length) throw new Error(`the page broke its Content-Security-Policy: ${violations.join('; ')}`);
    return state.firstFrameMs;
  } finally {
    await context.close();
  }
}

// One host: the addresses, then play from the start address in a standalone window, online
// and offline; on a host with a port of its own (`hang`), also with the port answering nothing.
async function installsOn(host, name, blocked, hang) {
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-installed-'));
  try {
    const context = await openBrowser(profile, host.base, blocked);
    let manifest;
    try {
      const page = context.pages()[0] || (await context.newPage());
      await page.goto(host.base);
      await waitFor(page, 'the game', () => window.rimshot && window.rimshot.play, 20000);
      manifest = await resolvedManifest(page);
      check(manifest.start === host.base && manifest.scope === host.base &&
            manifest.id === new URL(host.base).origin + '/rimshot',
            `${name}: the manifest's start address and scope are the site's root, its id the game's`,
            `${manifest.start}, ${manifest.scope}, ${manifest.id}`);
      const shots = await page.evaluate(async (urls) => Promise.all(urls.map(async (url) => (await fetch(url)).status)),
                                        manifest.screenshots.map((shot) => shot.src));
      check(manifest.screenshots.length === 2 && shots.every((status) => status === 200),
            `${name}: the manifest's two screenshots are there`, shots.join(' '));
      check(await waitForTheWorker(page), `${name}: the service worker keeps the site`);
    } finally {
      await context.close();
    }
    const online = await playsFrom(profile, host.base, blocked, manifest.start);
    check(true, `${name}: the start address opens the game in a standalone window and plays`,
          `first frame ${Math.round(online)} ms`);
    // A cold start's time varies with the machine's load: offline and hanging starts are
    // compared by the best of a few.
    const starts = hang ? kStartsCompared : 1;
    const offline = await bestOf(starts, () => playsFrom(profile, host.base, blocked, manifest.start, {offline: true}));
    check(true, `${name}: offline, the start address opens the game and plays`, `first frame ${Math.round(offline)} ms`);
    let hanging = NaN;
    if (hang) {
      const stop = await hang();
      try {
        hanging = await bestOf(starts, () => playsFrom(profile, host.base, blocked, manifest.start));
      } finally {
        await stop();
      }
      check(hanging <= offline + kHangingAllowanceMs, `${name}: on a network that hangs the game starts as soon as offline`,
            `first frame ${Math.round(hanging)} ms against ${Math.round(offline)} ms offline`);
    }
    console.log(`figure: installed start (a cold app window) on ${name}: first frame ${Math.round(online)} ms online, ` +
                `${Math.round(offline)} ms offline` + (hang ? `, ${Math.round(hanging)} ms on a network that hangs` : ''));
  } catch (error) {
    check(false, `${name}: the installed game plays: ${error.message}`);
  } finally {
    rmSync(profile, {recursive: true, force: true});
  }
}

// With scripts off, the page says that the game needs them.
async function saysItNeedsScripts(base, blocked) {
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-noscript-'));
  const context = await openBrowser(profile, base, blocked, {javaScriptEnabled: false});
  try {
    const page = context.pages()[0] || (await context.newPage());
    await page.goto(base);
    const shown = await page.locator('#cover').innerText();
    check(/needs JavaScript/.test(shown), 'with scripts off the page says the game needs JavaScript', shown.replace(/\n+/g, ' / '));
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

export async function checkInstalled(site, blocked) {
  const folder = mkdtempSync(join(tmpdir(), 'rimshot-nginx-'));
  let nginx = await startNginx(site, folder);
  // nginx stopped, its port taken by a host that never answers; then nginx back on it.
  const hang = async () => {
    await nginx.stop();
    const hanging = await startHangingHost(nginx.port);
    return async () => {
      await hanging.stop();
      nginx = await startNginx(site, folder, {port: nginx.port, again: true});
    };
  };
  try {
    const page = (await fetch(nginx.base)).headers.get('content-security-policy');
    check(/script-src 'self' 'wasm-unsafe-eval'/.test(page) && !/unsafe-inline/.test(page),
          'nginx sends the page with a strict Content-Security-Policy', page);
    await installsOn(nginx, 'nginx under a path', blocked, hang);
    await saysItNeedsScripts(nginx.base, blocked);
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
