// The browser's storage as players' browsers have it: blocked site data (a real profile
// setting), a full storage, a storage that does not answer, and the earlier build's store.
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { check, load, openBrowser, tapCanvas, waitFor } from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));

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
export const kStorageCases = [
  {name: 'with site data blocked', profile: blockSiteData,
   notice: /^Progress will not be kept: the browser does not let this page keep data\.$/},
  {name: 'with full storage', before: fillStorage,
   notice: /^Progress could not be saved: the browser's storage for this page is full\.$/},
  {name: 'with storage that does not answer', script: hangIndexedDb,
   notice: /^Progress will not be kept: the browser's storage did not answer in time\.$/},
  {name: 'after the earlier build', before: plantOldStore, notice: null, best: kOldStore.best},
];

export async function playsWithStorageCase(setup, base, blocked) {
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
    const noticeText = () => page.evaluate(() => document.getElementById('notice').hidden ? '' :
                                                 document.querySelector('#notice span').textContent);
    const notice = setup.notice &&
      (await page.waitForFunction(() => !document.getElementById('notice').hidden, null, {timeout: 8000})
         .then(noticeText, () => ''));
    if (setup.notice) {
      check(setup.notice.test(notice), `${setup.name} the page says so`, notice);
      const box = await page.locator('#notice').boundingBox();
      await page.click('#notice button');
      const gone = await page.evaluate(() => document.getElementById('notice').hidden);
      check(box && box.y + box.height < page.viewportSize().height * 0.2 && gone,
            `${setup.name} the notice sits above the field and goes when dismissed`, JSON.stringify(box));
    }
    else check((await noticeText()) === '', `${setup.name} the page has nothing to say`);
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
    files['/persistent/' + name] = [...readFileSync(join(here, '..', 'fixtures', name))];
  return files;
}


// The page's store keeps a batch of writes (the game's WriteTogether: a payout and what it
// consumes) whole or not at all: one whose last write the storage cannot hold leaves none of
// it, the values before it included; one it can hold is kept, a removal in it too.
export async function keepsABatchWhole(base, blocked) {
  const profile = mkdtempSync(join(tmpdir(), 'rimshot-batch-'));
  const context = await openBrowser(profile, base, blocked);
  try {
    const page = await load(context, base);
    await waitFor(page, 'the game', () => window.rimshot && window.rimshot.play);
    const got = await page.evaluate(() => {
      const store = window.rimshotStore;
      const read = () => ['BATCH_A', 'BATCH_B', 'BATCH_C'].map((key) => localStorage.getItem('rimshot.pref.' + key));
      store.set('BATCH_C', 'i:7');
      const refused = store.setMany([['BATCH_A', 'i:1'], ['BATCH_C', null], ['BATCH_B', 's:' + 'x'.repeat(12 << 20)]]);
      const afterRefused = read();
      const kept = store.setMany([['BATCH_A', 'i:2'], ['BATCH_C', null]]);
      return {refused, afterRefused, kept, afterKept: read()};
    });
    check(got.refused !== '' && JSON.stringify(got.afterRefused) === JSON.stringify([null, null, 'i:7']) &&
          got.kept === '' && JSON.stringify(got.afterKept) === JSON.stringify(['i:2', null, null]),
          'a batch of writes the storage cannot hold keeps none of them; one it can keeps all', JSON.stringify(got));
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
}
