// The web build in a real browser: Debian's Chromium, driven by playwright-core, on a phone's
// touch screen (390 × 844 CSS pixels, three device pixels each). It serves the built page on
// 127.0.0.1 and lets the page reach nothing else. It checks
// - the first visit: what it transfers (at most 1.5 MB); the time to its first frame is printed;
//   a notch's and a home bar's safe area reaches the UI;
// - play: a tap on the play button starts a stage, taps throw knives (the count drops), the
//   stage is cleared and the best stage goes up; sound runs once the player has tapped;
// - the game's screen has the page's aspect (no letterbox bars) and follows a resize;
// - a page hidden in play holds the game with its pause overlay up; shown, it lets the game go
//   on and the overlay resumes it;
// - the best stage is in the browser's storage as soon as it is set, and there after a reload,
//   and after the browser is closed and opened again;
// - a profile that blocks site data, a full storage, a storage that does not answer: the page
//   says so and the game still plays; the earlier build's store (a real one, web/fixtures) is
//   carried over once and is the store from then on;
// - a double tap neither zooms nor scrolls the page.
// It reads the game through window.rimshot (app/web/WebStateProbe.h) and waits on it, with
// time limits, never on fixed sleeps alone.
//
//   node browser-test.mjs PAGE_DIR [--screenshot FILE]
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const pageDir = process.argv[2];
const screenshotAt = process.argv.indexOf('--screenshot');
const screenshot = screenshotAt > 0 ? process.argv[screenshotAt + 1] : join(tmpdir(), 'rimshot-web.png');
if (!pageDir) {
  console.error('usage: node browser-test.mjs PAGE_DIR [--screenshot FILE]');
  process.exit(2);
}

const kMaxTransferBytes = 1.5 * 1000 * 1000;
const kPhone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// The game's screen grows from 720 × 1280 to the page's aspect: 720 × 1558 on this phone,
// shown at 390 / 720 = 0.5417 with no bars, so it takes a notch and a home bar whole:
// 100 / 0.5417 = 184.6 and 34 / 0.5417 = 62.8 reference pixels.
const kScreenInsets = {top: 100, bottom: 34, left: 0, right: 0};
const kCanvasInsets = {top: 184.62, bottom: 62.77};

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}

function startServer() {
  const server = spawn('/usr/bin/python3', [join(here, 'serve.py'), pageDir, '--port', '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('the page server did not start')), 10000);
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const match = out.match(/Serving (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (match) {
        clearTimeout(timer);
        resolve({server, base: match[1]});
      }
    });
    server.on('exit', (code) => reject(new Error('the page server ended with ' + code)));
  });
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

// Headless Chromium lets any page play sound; a phone's browser holds a page's audio until
// the player touches it. Audio contexts here start held in the same way, so only a resume
// the page makes has them running.
function holdAudioUntilResumed() {
  const Real = window.AudioContext;
  window.AudioContext = window.webkitAudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      this.suspend();
    }
  };
}

// Hiding a page here only tells it so, and lets its animation frames run on; a phone's browser
// runs none for a hidden page, even those it asked for before it went. window.setPageHidden
// plays that out: it sets the page's visibility and tells the page, and frames that come due
// while it is hidden wait for its return.
function emulateVisibility() {
  const request = window.requestAnimationFrame.bind(window);
  const held = [];
  let hidden = false;
  window.requestAnimationFrame = (callback) => request((time) => (hidden ? held.push(callback) : callback(time)));
  window.setPageHidden = (value) => {
    hidden = value;
    Object.defineProperty(document, 'hidden', {value, configurable: true});
    Object.defineProperty(document, 'visibilityState', {value: value ? 'hidden' : 'visible', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
    if (!value) held.splice(0).forEach((callback) => window.requestAnimationFrame(callback));
    return JSON.parse(JSON.stringify(window.rimshot));
  };
}

async function openBrowser(profile, base, blocked) {
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args, ...kPhone});
  await context.addInitScript(holdAudioUntilResumed);
  await context.addInitScript(emulateVisibility);
  // Only the page's own server is reached; everything else is refused and counted.
  await context.route('**/*', (route) => {
    if (route.request().url().startsWith(base)) return route.continue();
    blocked.push(route.request().url());
    return route.abort();
  });
  return context;
}

// The game's exposed state, once `test` holds for it.
async function waitFor(page, what, test, timeout = 15000) {
  try {
    await page.waitForFunction(test, null, {timeout, polling: 'raf'});
  } catch (error) {
    const state = await page.evaluate(() => window.rimshot).catch(() => undefined);
    throw new Error(`waiting for ${what}: ${error.message.split('\n')[0]}; state ${JSON.stringify(state)}`);
  }
  return page.evaluate(() => window.rimshot);
}

// A point of the game's screen (window.rimshot.screen, fitted into the page as SDL shows it)
// in CSS pixels.
async function tapCanvas(page, point) {
  const [width, height, screen] = await page.evaluate(() => [innerWidth, innerHeight, window.rimshot.screen]);
  const scale = Math.min(width / screen.width, height / screen.height);
  const x = (width - screen.width * scale) / 2 + point.x * scale;
  const y = (height - screen.height * scale) / 2 + point.y * scale;
  await page.touchscreen.tap(x, y);
}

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

async function load(context, base, screenInsets) {
  const page = context.pages()[0] || (await context.newPage());
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
  if (screenInsets) {
    const devtools = await context.newCDPSession(page);
    await devtools.send('Emulation.setSafeAreaInsetsOverride', {insets: screenInsets});
  }
  await page.goto(base);
  return page;
}

async function firstVisit(page) {
  const state = await waitFor(page, 'the first frame', () => window.rimshot && window.rimshot.frame >= 1);
  await waitFor(page, 'the game', () => window.rimshot && window.rimshot.phase === 'Prepare' && !!window.rimshot.play);
  const transferred = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return entries.reduce((sum, entry) => sum + entry.transferSize, 0);
  });
  check(transferred > 0 && transferred <= kMaxTransferBytes, 'the first visit transfers at most 1.5 MB',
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
    state = await waitFor(page, 'the throw', `window.rimshot.knivesLeft < ${left} || window.rimshot.phase !== 'Playing'`,
                          3000);
    if (!dropped && state.knivesLeft < left) {
      dropped = check(true, 'a tap throws a knife', `${left} → ${state.knivesLeft}`);
      const black = blackAtTopAndBottom(await page.screenshot({path: screenshot}));  // a knife in the target
      console.log('screenshot: ' + screenshot);
      check(black === 0, 'the game fills the page: no black bar at its top or bottom',
            `${(black * 100).toFixed(1)} % black`);
    }
  }
  if (!dropped) check(false, 'a tap throws a knife');
  state = await waitFor(page, 'a stage cleared', `window.rimshot.best > ${before.best}`, 20000);
  check(state.best > before.best, 'a stage is cleared and the best stage goes up', `${before.best} → ${state.best}`);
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
  await waitFor(page, 'frames after the double tap', `window.rimshot.frame >= ${frame + 20}`, 5000);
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
  const hidden = await setHidden(page, true);
  check(hidden.paused && hidden.soundPaused && hidden.menuPaused,
        'hiding the page in play pauses the game and its sound and shows the pause overlay',
        `paused ${hidden.paused}, sound ${hidden.soundPaused}, overlay ${hidden.menuPaused}`);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const frame = (await page.evaluate(() => window.rimshot)).frame;
  check(frame === hidden.frame, 'no frame runs while the page is hidden', `${hidden.frame} → ${frame}`);
  await setHidden(page, false);
  const shown = await waitFor(page, 'the game to come back',
                              () => window.rimshot.paused === false && window.rimshot.soundPaused === false, 3000)
    .catch((error) => ({error}));
  check(!shown.error && shown.menuPaused && shown.phase === 'Playing',
        'showing the page lets time and sound go and keeps the pause overlay up',
        shown.error ? shown.error.message : `overlay ${shown.menuPaused}, ${shown.phase}`);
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
  await waitFor(page, 'the new screen', `window.rimshot.screen.height === ${Math.round(720 * size.height / size.width)}`,
                3000)
    .then((state) => check(fillsPage(state.screen, size.width, size.height), 'the game\'s screen follows a resized page',
                           `${state.screen.width} x ${state.screen.height}`),
          (error) => check(false, error.message));
}

// A profile whose site data the browser blocks (as a player's "block all cookies and site
// data" setting does): the page's storage throws SecurityError of itself.
function blockSiteData(profile) {
  mkdirSync(join(profile, 'Default'), {recursive: true});
  writeFileSync(join(profile, 'Default', 'Preferences'),
                JSON.stringify({profile: {default_content_setting_values: {cookies: 2}}}));
}

// Fills the site's storage to the last byte, so every later write fails as a full disk's would.
function fillStorage() {
  let chunk = 'x'.repeat(1 << 20);
  for (let i = 0; chunk.length > 0; i++) {
    try {
      localStorage.setItem('filler-' + i, chunk);
    } catch (error) {
      chunk = chunk.slice(0, chunk.length >> 1);
    }
  }
}

// The earlier build's store (web/fixtures: its SQLite file and WAL journal, as that build left
// them after three stages were cleared) put back where that build kept it: Emscripten's
// IndexedDB file system, database "/persistent" at its version 21, object store FILE_DATA by
// path, the file's bytes as that build held them (an Int8Array for the file it made first).
function plantOldStore(files) {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('/persistent', 21);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
      for (const [path, bytes] of Object.entries(files))
        transaction.objectStore('FILE_DATA').put(
          {timestamp: new Date(), mode: 33188, contents: path.endsWith('3') ? new Int8Array(bytes) : new Uint8Array(bytes)},
          path);
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
    };
  });
}
const kOldStore = {best: 3, nextBoss: 5};

// A storage that never answers: IndexedDB's open request stays pending for ever (a browser's
// storage can hang so, which no setting of a real profile brings about).
function hangIndexedDb() {
  IDBFactory.prototype.open = function () { return {}; };
}

// Each case: how the browser is set up before the page loads, what the page must say (null:
// nothing), and what the stored best stage must read after play begins.
const kStorageCases = [
  {name: 'with site data blocked', profile: blockSiteData,
   notice: /^Progress will not be kept: the browser does not let this page keep data\.$/},
  {name: 'with full storage', before: fillStorage,
   notice: /^Progress could not be saved: the browser's storage for this page is full\.$/},
  {name: 'with storage that does not answer', script: hangIndexedDb,
   notice: /^Progress will not be kept: the browser's storage did not answer in time\.$/},
  {name: 'after the earlier build', before: plantOldStore, notice: null, best: kOldStore.best},
];

async function playsWithStorageCase(setup, base, blocked) {
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-storage-'));
  if (setup.profile) setup.profile(profile);
  const context = await openBrowser(profile, base, blocked);
  try {
    if (setup.script) await context.addInitScript(setup.script);
    const page = context.pages()[0] || (await context.newPage());
    if (setup.before) {
      await page.goto(base + 'robots.txt');  // the site's origin, without the game
      const fixture = setup.before === plantOldStore ? oldStoreFiles() : undefined;
      await page.evaluate(setup.before, fixture);
    }
    await load(context, base);
    let state = await waitFor(page, `the game ${setup.name}`, () => window.rimshot && window.rimshot.play);
    const notice = setup.notice &&
      (await page.waitForFunction(() => document.getElementById('notice').textContent, null, {timeout: 8000})
         .then(() => page.locator('#notice').textContent(), () => ''));
    if (setup.notice) check(setup.notice.test(notice), `${setup.name} the page says so`, notice);
    else check(await page.locator('#notice').isHidden(), `${setup.name} the page has nothing to say`);
    if (setup.best !== undefined) {
      check(state.best === setup.best, `${setup.name} the stored progress is carried over`, `best ${state.best}`);
      await page.reload();
      state = await waitFor(page, 'the reloaded game', () => window.rimshot && window.rimshot.play);
      const carried = await page.evaluate(() => [localStorage.getItem('rimshot.carried-over'),
                                                 localStorage.getItem('rimshot.pref.BOSS_SAVED_STATE')]);
      check(state.best === setup.best && carried[0] === 'from-indexeddb' && carried[1] === `i:${kOldStore.nextBoss}`,
            `${setup.name} the carried-over store is the store from then on`, `best ${state.best}, ${carried}`);
    }
    await tapCanvas(page, state.play);
    await waitFor(page, `play ${setup.name}`, () => window.rimshot.phase === 'Playing')
      .then(() => check(true, `${setup.name} the game plays`), (error) => check(false, error.message));
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

function oldStoreFiles() {
  const files = {};
  for (const name of ['prefs.sqlite3', 'prefs.sqlite3-wal'])
    files['/persistent/' + name] = [...readFileSync(join(here, 'fixtures', name))];
  return files;
}

async function main() {
  const {server, base} = await startServer();
  const blocked = [];
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-profile-'));
  const started = Date.now();
  try {
    let context = await openBrowser(profile, base, blocked);
    let page = await load(context, base, kScreenInsets);
    await firstVisit(page);
    const {best} = await clearAStage(page);
    await pausesInTheBackground(page);
    await followsTheResize(page);

    await page.reload();
    let state = await waitFor(page, 'the reloaded game', () => window.rimshot && window.rimshot.play);
    check(state.best === best, 'the best stage is kept across a reload', `${state.best}`);
    await staysPut(page);
    await context.close();

    context = await openBrowser(profile, base, blocked);
    page = await load(context, base);
    state = await waitFor(page, 'the game in a new browser', () => window.rimshot && window.rimshot.play);
    check(state.best === best, 'the best stage is kept after the browser is closed', `${state.best}`);
    await context.close();

    for (const setup of kStorageCases) await playsWithStorageCase(setup, base, blocked);
    check(blocked.length === 0, 'the page asks for nothing but its own server', blocked.join(' '));
  } catch (error) {
    check(false, error.message);
  } finally {
    server.kill();
    rmSync(profile, {recursive: true, force: true});
  }
  console.log(`browser test took ${((Date.now() - started) / 1000).toFixed(1)} s`);
  console.log(`browser: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
