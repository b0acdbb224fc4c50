// The web build in a real browser: Debian's Chromium, driven by playwright-core, on a phone's
// touch screen (390 × 844 CSS pixels, three device pixels each). It serves the built page on
// 127.0.0.1 and lets the page reach nothing else. It checks
// - the installed game: the manifest's addresses resolve to the site's root, and the start
//   address plays online, offline and on a network that hangs, on nginx under a path (under
//   its Content-Security-Policy) and on a naive host; with scripts off the page says why;
// - the first visit as nginx sends it, brotli and gzip: the figure make-dist.py prints;
// - the first visit: what it transfers (at most 1.5 MB); the time to its first frame is printed;
//   a notch's and a home bar's safe area reaches the UI;
// - play: a tap on the play button starts a stage, taps throw knives (the count drops), the
//   stage is cleared and the best stage goes up; sound runs once the player has tapped;
// - the game's screen has the page's aspect (no letterbox bars) and follows a resize; a phone
//   turned sideways pauses behind a card, a tablet plays on;
// - the sound is mixed in an audio worklet: no underrun while the main thread is blocked for
//   100 ms, and a tap's sound is heard within the output latency plus a frame;
// - a page hidden in play holds the game with its pause overlay up; shown, it lets the game go
//   on and the overlay resumes it;
// - the best stage is in the browser's storage as soon as it is set, and there after a reload,
//   and after the browser is closed and opened again;
// - a profile that blocks site data, a full storage, a storage that does not answer: the page
//   says so and the game still plays; the earlier build's store (a real one, web/fixtures) is
//   carried over once and is the store from then on;
// - a batch of writes (a payout and what it consumes) is kept whole or not at all;
// - a double tap neither zooms nor scrolls the page;
// - SHARE on the title hands the day's challenge result, with the page's own address, to the
//   share sheet, or to the clipboard where the browser has no sheet.
// It reads the game through window.rimshot (app/web/WebStateProbe.h) and waits on it, with
// time limits, never on fixed sleeps alone.
//
//   node browser-test.mjs SITE_DIR [--screenshot FILE]
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { check, kPhone, load, openBrowser, results, startServer, tapCanvas, waitFor } from './test/harness.mjs';
import { printFigures } from './test/figures.mjs';
import { checkFailedLoads } from './test/load-failures.mjs';
import { checkInstalled } from './test/installed.mjs';
import { checkFirstVisitTransfer } from './test/transfer.mjs';
import { checkNewVersion, checkOffline } from './test/offline.mjs';
import { checkTheShare } from './test/share.mjs';
import { checkTheSound } from './test/sound.mjs';
import { checkTheFolder, checkTheServer } from './test/site.mjs';
import { keepsABatchWhole, kStorageCases, playsWithStorageCase } from './test/storage.mjs';
import { checkOneTab } from './test/tabs.mjs';

const pageDir = process.argv[2];
const screenshotAt = process.argv.indexOf('--screenshot');
const screenshot = screenshotAt > 0 ? process.argv[screenshotAt + 1] : join(tmpdir(), 'rimshot-web.png');
if (!pageDir) {
  console.error('usage: node browser-test.mjs SITE_DIR [--screenshot FILE]');
  process.exit(2);
}

const kMaxTransferBytes = 1.0 * 1000 * 1000;
// The game's screen grows from 720 × 1280 to the page's aspect: 720 × 1558 on this phone,
// shown at 390 / 720 = 0.5417 with no bars, so it takes a notch and a home bar whole:
// 100 / 0.5417 = 184.6 and 34 / 0.5417 = 62.8 reference pixels.
const kScreenInsets = {top: 100, bottom: 34, left: 0, right: 0};
const kCanvasInsets = {top: 184.62, bottom: 62.77};

// The game's screen has the page's aspect: one side 720 or 1280, the other grown to match.
function fillsPage(screen, width, height) {
  const expected = width / height < 720 / 1280 ? [720, Math.round(720 * height / width)]
                                               : [Math.round(1280 * width / height), 1280];
  return screen.width === expected[0] && screen.height === expected[1];
}

// The rows of an 8-bit RGB or RGBA PNG (as the browser's screenshots are), unfiltered.
function pngRows(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  const channels = png[25] === 6 ? 4 : 3;
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    if (type === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels, rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (line[i] + predicted) & 255;
    }
    rows.push(line);
    previous = line;
  }
  return {rows, channels};
}

// The share of pure black pixels in the first and last rows of a screenshot: the letterbox
// bars the page would show if the game did not fill it.
function blackAtTopAndBottom(png) {
  const {rows, channels} = pngRows(png);
  let black = 0, all = 0;
  for (const row of [rows[0], rows[rows.length - 1]]) {
    for (let i = 0; i < row.length; i += channels, all++) black += row[i] + row[i + 1] + row[i + 2] === 0 ? 1 : 0;
  }
  return black / all;
}

async function firstVisit(page) {
  await page.waitForFunction(() => window.rimshot && window.rimshot.frame >= 1, null, {timeout: 15000, polling: 1});
  const state = await page.evaluate(() => window.rimshot);
  await waitFor(page, 'the game', () => window.rimshot && window.rimshot.phase === 'Prepare' && !!window.rimshot.play);
  const sounds = await waitFor(page, 'the sounds', () => window.rimshot.soundsMade, 5000).catch(() => ({}));
  const unmade = page.consoleLines.filter((line) => /no clip for/.test(line.text));
  check(!state.soundsMade && sounds.soundsMade && unmade.length === 0,
        'the sounds are made after the first frame, and every one of them',
        `frame ${state.frame}: ${state.soundsMade}, later ${sounds.soundsMade}; ${unmade.map((line) => line.text)}`);
  const transferred = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return entries.reduce((sum, entry) => sum + entry.transferSize, 0);
  });
  check(transferred > 0 && transferred <= kMaxTransferBytes, 'the first visit transfers at most 1.0 MB',
        `${(transferred / 1e6).toFixed(3)} MB`);
  const {screen, safeArea: safe} = await page.evaluate(() => window.rimshot);
  check(fillsPage(screen, kPhone.viewport.width, kPhone.viewport.height),
        'the game\'s screen grows to the page\'s aspect', `${screen.width} x ${screen.height}`);
  check(Math.abs(safe.top - kCanvasInsets.top) < 0.1 && Math.abs(safe.bottom - kCanvasInsets.bottom) < 0.1 &&
        safe.left === 0 && safe.right === 0, 'the screen\'s safe area reaches the UI whole', JSON.stringify(safe));
  // The time to the first frame is a figure to read, not a pass or fail: it depends on how
  // busy the machine is.
  console.log(`figure: first frame ${Math.round(state.firstFrameMs)} ms after the page began to load`);
}

// Taps play, then throws whenever the path is clear until a stage is cleared; a lost stage
// is restarted. Answers the best stage once it has been saved.
async function clearAStage(page) {
  const before = await page.evaluate(() => window.rimshot);
  const audioState = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  const held = await audioState();
  await tapCanvas(page, before.play);
  let state = await waitFor(page, 'play to start', () => window.rimshot.phase === 'Playing');
  const running = await waitFor(page, 'the sound', () => Module.SDL2.audioContext.state === 'running', 3000)
    .then(() => true, () => false);
  check(held === 'suspended' && running, 'sound is held until the first tap and runs after it',
        `${held}, then ${await audioState()}`);
  let dropped = false;
  const deadline = Date.now() + 90000;
  while (Date.now() < deadline) {
    state = await waitFor(page, 'a clear throw or the stage to end',
                          () => ['FinishState', 'GameOver', 'Revive'].includes(window.rimshot.phase) ||
                                (window.rimshot.phase === 'Playing' && window.rimshot.throwClear) ||
                                window.rimshot.best > window.rimshot.stage);
    if (state.phase === 'FinishState' || state.best > before.best) break;
    if (state.phase === 'GameOver' && state.restart) {
      await tapCanvas(page, state.restart);
      await waitFor(page, 'the restart', () => window.rimshot.phase === 'Playing');
      continue;
    }
    if (state.phase !== 'Playing') continue;
    const left = state.knivesLeft;
    await tapCanvas(page, {x: state.screen.width / 2, y: state.screen.height * 0.85});
    state = await waitFor(page, 'the throw', (count) => window.rimshot.knivesLeft < count || window.rimshot.phase !== 'Playing',
                          3000, left);
    if (!dropped && state.knivesLeft < left) {
      dropped = check(true, 'a tap throws a knife', `${left} → ${state.knivesLeft}`);
      const black = blackAtTopAndBottom(await page.screenshot({path: screenshot}));  // a knife in the target
      console.log('screenshot: ' + screenshot);
      check(black === 0, 'the game fills the page: no black bar at its top or bottom',
            `${(black * 100).toFixed(1)} % black`);
    }
  }
  if (!dropped) check(false, 'a tap throws a knife');
  state = await waitFor(page, 'a stage cleared', (best) => window.rimshot.best > best, 20000, before.best);
  check(state.best > before.best, 'a stage is cleared and the best stage goes up', `${before.best} → ${state.best}`);
  const vibrations = await page.evaluate(() => window.vibrations);
  check(vibrations.includes(12), 'a stuck knife gives the phone a light tick', JSON.stringify(vibrations.slice(0, 8)));
  const kept = await page.evaluate(() => localStorage.getItem('rimshot.pref.HIGHESTSTATE'));
  check(kept === `i:${state.best}`, 'the best stage is in the browser\'s storage as soon as it is set', kept);
  return state;
}

// A double tap on the page and the page's own rules: it neither zooms, scrolls nor lets text
// be selected, and taps go straight to the game (no touch-action left for the browser).
async function staysPut(page) {
  await page.touchscreen.tap(20, 20);
  await page.touchscreen.tap(20, 20);
  const frame = (await page.evaluate(() => window.rimshot)).frame;
  await waitFor(page, 'frames after the double tap', (until) => window.rimshot.frame >= until, 5000, frame + 20);
  const view = await page.evaluate(() => {
    const canvas = getComputedStyle(document.getElementById('canvas'));
    return {scale: visualViewport.scale, scrollY: scrollY, touchAction: canvas.touchAction, userSelect: canvas.userSelect};
  });
  check(view.scale === 1 && view.scrollY === 0 && view.touchAction === 'none' && view.userSelect === 'none',
        'a double tap neither zooms nor scrolls; taps and selection stay with the game', JSON.stringify(view));
}

// The page's visibility as a browser reports it when the tab goes to the background (see
// emulateVisibility); answers the game's state as the change left it, before any later frame.
async function setHidden(page, hidden) {
  return page.evaluate((value) => window.setPageHidden(value), hidden);
}

// A tab hidden in play: before the page goes, the game holds its time and sound and puts up
// its pause overlay, and no frame runs while it is away; back, time and sound are let go, the
// overlay waits for the player, and a tap on its resume button plays on.
async function pausesInTheBackground(page) {
  await waitFor(page, 'a stage in play', () => window.rimshot.phase === 'Playing');
  const audio = () => page.evaluate(() => [Module.SDL2.audioContext.state, window.audioCallbacks]);
  const hidden = await setHidden(page, true);
  check(hidden.paused && hidden.soundPaused && hidden.menuPaused,
        'hiding the page in play pauses the game and its sound and shows the pause overlay',
        `paused ${hidden.paused}, sound ${hidden.soundPaused}, overlay ${hidden.menuPaused}`);
  await new Promise((resolve) => setTimeout(resolve, 200));  // a callback already queued may still come
  const quiet = await audio();
  await new Promise((resolve) => setTimeout(resolve, 500));
  const frame = (await page.evaluate(() => window.rimshot)).frame;
  check(frame === hidden.frame, 'no frame runs while the page is hidden', `${hidden.frame} → ${frame}`);
  const later = await audio();
  check(quiet[0] === 'suspended' && later[1] === quiet[1], 'the hidden page\'s audio is suspended: no audio callback runs',
        `${quiet[0]}, callbacks ${quiet[1]} → ${later[1]}`);
  await setHidden(page, false);
  const shown = await waitFor(page, 'the game to come back',
                              () => window.rimshot.paused === false && window.rimshot.soundPaused === false, 3000)
    .catch((error) => ({error}));
  check(!shown.error && shown.menuPaused && shown.phase === 'Playing',
        'showing the page lets time and sound go and keeps the pause overlay up',
        shown.error ? shown.error.message : `overlay ${shown.menuPaused}, ${shown.phase}`);
  const back = await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, {timeout: 3000})
    .then(() => audio(), () => audio());
  await new Promise((resolve) => setTimeout(resolve, 300));
  check(back[0] === 'running' && (await audio())[1] > back[1], 'its audio resumes with the page', back[0]);
  const {rows, channels} = pngRows(await page.screenshot());
  const row = rows[Math.round(rows.length * 0.2)], x = Math.round(row.length / channels / 2) * channels;
  const under = [...row.subarray(x, x + 3)];
  check(under.some((channel) => channel > 0), 'the pause overlay dims the game under it rather than hiding it',
        `${under} above the panel`);
  // The resume button is 10 reference pixels below the middle of the screen.
  await tapCanvas(page, {x: shown.screen.width / 2, y: shown.screen.height / 2 + 10});
  await waitFor(page, 'the resume', () => window.rimshot.menuPaused === false, 3000)
    .then(() => check(true, 'the overlay\'s resume button plays on'), (error) => check(false, error.message));
}

// A turn of the phone or a resized window: the game's screen follows the page's new aspect.
async function followsTheResize(page) {
  const size = {width: 360, height: 800};
  await page.setViewportSize(size);
  await waitFor(page, 'the new screen', (height) => window.rimshot.screen.height === height,
                3000, Math.round(720 * size.height / size.width))
    .then((state) => check(fillsPage(state.screen, size.width, size.height), 'the game\'s screen follows a resized page',
                           `${state.screen.width} x ${state.screen.height}`),
          (error) => check(false, error.message));
}

// A phone turned sideways in play: the game pauses behind the card that asks for it upright;
// turned back, the card goes and the game's pause overlay waits. A tablet held sideways
// plays on in its wider field.
async function turnsSideways(page) {
  const seen = () => page.evaluate(() => ({card: !document.getElementById('turn').hidden, ...window.rimshot}));
  await waitFor(page, 'play', () => window.rimshot.phase === 'Playing' && !window.rimshot.menuPaused);
  await page.setViewportSize({width: kPhone.viewport.height, height: kPhone.viewport.width});
  const sideways = await waitFor(page, 'the pause', () => window.rimshot.paused, 3000).then(seen, seen);
  check(sideways.card && sideways.paused && sideways.menuPaused, 'a phone turned sideways pauses the game behind a card',
        `card ${sideways.card}, paused ${sideways.paused}, overlay ${sideways.menuPaused}`);
  await page.setViewportSize(kPhone.viewport);
  const upright = await waitFor(page, 'the return', () => !window.rimshot.paused, 3000).then(seen, seen);
  check(!upright.card && !upright.paused && upright.menuPaused, 'turned upright, the card goes and the pause overlay waits',
        `card ${upright.card}, paused ${upright.paused}, overlay ${upright.menuPaused}`);
  await tapCanvas(page, {x: upright.screen.width / 2, y: upright.screen.height / 2 + 10});
  await waitFor(page, 'the resume', () => window.rimshot.menuPaused === false, 3000);
  await page.setViewportSize({width: 1024, height: 768});
  await new Promise((resolve) => setTimeout(resolve, 300));
  const tablet = await seen();
  check(!tablet.card && !tablet.paused && tablet.screen.width > tablet.screen.height,
        'a tablet held sideways plays on in its wider field', `card ${tablet.card}, ${tablet.screen.width} x ${tablet.screen.height}`);
  await page.setViewportSize(kPhone.viewport);
}

// The page's console: the game's info lines at the log level, its warnings as warnings, and
// nothing of the advertising stand-in's start-up, a debug line.
function logsAtTheirLevels(page) {
  const lines = page.consoleLines.filter((line) => /^rimshot (info|warning|error): /.test(line.text));
  const misplaced = lines.filter((line) => line.type !== {info: 'log', warning: 'warning', error: 'error'}[line.text.split(' ')[1].slice(0, -1)]);
  const started = page.consoleLines.filter((line) => line.text.includes('Advertising SDK initialized')).length;
  check(lines.length > 0 && misplaced.length === 0, 'the game\'s log lines reach the console at their levels',
        misplaced.map((line) => `${line.type}: ${line.text}`).join('; ') || `${lines.length} lines`);
  check(started === 0, 'the advertising stand-in\'s start-up stays out of the console', `${started} times`);
}

// With the sound switched off (as the settings keep it), a stuck knife gives no tick.
async function quietWhenMuted(base, blocked) {
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-muted-'));
  const context = await openBrowser(profile, base, blocked);
  try {
    const page = await load(context, base + 'robots.txt');
    await page.evaluate(() => localStorage.setItem('rimshot.pref.MutePreference', 'i:1'));
    await page.goto(base);
    let state = await waitFor(page, 'the muted game', () => window.rimshot && window.rimshot.play);
    await tapCanvas(page, state.play);
    state = await waitFor(page, 'a clear throw', () => window.rimshot.phase === 'Playing' && window.rimshot.throwClear);
    await tapCanvas(page, {x: state.screen.width / 2, y: state.screen.height * 0.85});
    await waitFor(page, 'the throw', (count) => window.rimshot.knivesLeft < count, 3000, state.knivesLeft);
    await new Promise((resolve) => setTimeout(resolve, 500));  // the knife's flight
    const vibrations = await page.evaluate(() => window.vibrations);
    check(vibrations.length === 0, 'with the sound off a stuck knife gives no tick', JSON.stringify(vibrations));
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

async function main() {
  const site = mkdtempSync(join(tmpdir(), 'rimshot-site-'));
  cpSync(pageDir, site, {recursive: true});  // the new-version check changes the site
  const {server, base} = await startServer(site);
  const blocked = [];
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-profile-'));
  const started = Date.now();
  try {
    checkTheFolder(site);
    await checkTheServer(base, site);
    await checkInstalled(site, blocked);
    await checkFirstVisitTransfer(site, blocked);

    let context = await openBrowser(profile, base, blocked);
    let page = await load(context, base, kScreenInsets);
    await firstVisit(page);
    const {best} = await clearAStage(page);
    await checkTheSound(page);
    logsAtTheirLevels(page);
    await pausesInTheBackground(page);
    await followsTheResize(page);
    await turnsSideways(page);

    await page.reload();
    let state = await waitFor(page, 'the reloaded game', () => window.rimshot && window.rimshot.play);
    check(state.best === best, 'the best stage is kept across a reload', `${state.best}`);
    await staysPut(page);
    await checkOneTab(context, page, base);
    await checkOffline(context, page);
    await checkNewVersion(page, site);
    await context.close();

    context = await openBrowser(profile, base, blocked);
    page = await load(context, base);
    state = await waitFor(page, 'the game in a new browser', () => window.rimshot && window.rimshot.play);
    check(state.best === best, 'the best stage is kept after the browser is closed', `${state.best}`);
    await context.close();

    await quietWhenMuted(base, blocked);
    await checkTheShare(base, blocked);
    await keepsABatchWhole(base, blocked);
    for (const setup of kStorageCases) await playsWithStorageCase(setup, base, blocked);
    await checkFailedLoads(base, site, blocked);
    check(blocked.length === 0, 'the page asks for nothing but its own server', blocked.join(' '));
    await printFigures(base, blocked);
  } catch (error) {
    check(false, error.stack);
  } finally {
    server.kill();
    rmSync(profile, {recursive: true, force: true});
    rmSync(site, {recursive: true, force: true});
  }
  console.log(`browser test took ${((Date.now() - started) / 1000).toFixed(1)} s`);
  console.log(`browser: ${results.passed} passed, ${results.failed} failed`);
  process.exit(results.failed === 0 ? 0 : 1);
}

main();
