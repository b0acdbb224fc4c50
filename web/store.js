// The page's preference store, window.rimshotStore, made ready before the game's main() (an
// ES module, which the loader imports before it loads the game):
// - one tab plays: the tab holds the Web Lock "rimshot-play" while it plays; a second tab
//   waits for the player to choose to play there, which takes the lock from the first, and
//   the first then stops writing;
// - the values live in the browser's localStorage, one item per preference ("rimshot.pref."
//   and the key), an integer as "i:<decimal>" and a text as "s:<text>", each written at once
//   by set(), so it is kept when the call returns;
// - a store kept by the earlier build (Emscripten's IndexedDB file system: database
//   "/persistent", object store "FILE_DATA", the SQLite file prefs.sqlite3 and its WAL
//   journal) is read once, by OldStoreReader, into an empty new store.
// Where the browser keeps nothing for the page, or its storage does not answer in time,
// the game plays on values kept in memory: kept is false and problem says why.
// The page (window.rimshotPage) hears what the player should know: tell(text), waiting(playHere)
// when another tab plays (playHere() takes the game over), stopped() when another tab took it.
import { read as readOldStore } from './old-store-reader.js';

const kPrefix = 'rimshot.pref.';
const kCarriedOver = 'rimshot.carried-over';
const kLock = 'rimshot-play';
const kTakeOver = 'rimshot-take-over';  // sessionStorage: this tab was told to play here
const kOldDatabase = '/persistent';
const kOldFiles = ['/persistent/prefs.sqlite3', '/persistent/prefs.sqlite3-wal'];
const kAnswerMs = 4000;

function page(name) {
  const hooks = window.rimshotPage || {};
  return hooks[name] || (() => {});
}
function tell(text) { page('tell')(text); }

// What the player is told of a storage error; anything else goes to the console only.
function describe(error) {
  if (error && error.name === 'QuotaExceededError') return "the browser's storage for this page is full";
  if (error && error.name === 'SecurityError') return 'the browser does not let this page keep data';
  if (error && error.name === 'TimeoutError') return "the browser's storage did not answer in time";
  console.warn(`Storage: ${(error && (error.stack || error.message)) || error}`);
  return "the browser's storage does not work";
}

const store = window.rimshotStore = {
  kept: false,
  problem: '',
  playing: false,      // this tab holds the lock (or the browser has no locks)
  stopped: false,      // another tab took the game over
  carriedOver: 0,      // values read from the earlier build's store on this visit
  ready: null,         // resolves when the game may read the store
  failedWrites: 0,
  entries() {
    const list = [];
    if (!store.kept) return list;
    for (let i = 0; i < localStorage.length; i++) {
      const name = localStorage.key(i);
      if (name && name.startsWith(kPrefix)) list.push([name.slice(kPrefix.length), localStorage.getItem(name)]);
    }
    return list;
  },
  // '' once kept (or when nothing is kept: no storage, or another tab plays); otherwise
  // why it failed.
  set(key, encoded) {
    if (store.stopped || !store.kept) return '';
    try {
      localStorage.setItem(kPrefix + key, encoded);
      return '';
    } catch (error) {
      if (store.failedWrites++ === 0) tell(`Progress could not be saved: ${describe(error)}.`);
      return describe(error);
    }
  },
  remove(key) {
    if (!store.stopped && store.kept) localStorage.removeItem(kPrefix + key);
  },
  // Writes [key, encoded] pairs (encoded null removes the key) all or none: a failure puts
  // back what the batch had written. '' once kept; otherwise why none was.
  setMany(batch) {
    if (store.stopped || !store.kept) return '';
    const before = [];
    try {
      for (const [key, encoded] of batch) {
        const name = kPrefix + key;
        before.push([name, localStorage.getItem(name)]);
        if (encoded === null) localStorage.removeItem(name);
        else localStorage.setItem(name, encoded);
      }
      return '';
    } catch (error) {
      for (const [name, old] of before.reverse()) {
        if (old === null) localStorage.removeItem(name);
        else localStorage.setItem(name, old);
      }
      if (store.failedWrites++ === 0) tell(`Progress could not be saved: ${describe(error)}.`);
      return describe(error);
    }
  },
  // A tab that was stopped plays here again: it reloads and takes the game over.
  playHereAfterReload() {
    try { sessionStorage.setItem(kTakeOver, '1'); } catch (error) {}
    location.reload();
  },
};

// The browser's storage for the page, or null when it keeps none (blocked site data).
function localStorageOrNull() {
  try {
    const storage = window.localStorage;
    storage.getItem(kCarriedOver);
    return storage;
  } catch (error) {
    store.problem = describe(error);
    return null;
  }
}

async function withTimeLimit(promise, ms) {
  let timer = 0;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new DOMException('no answer', 'TimeoutError')), ms);
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

// The earlier build's files as IDBFS kept them: {path: Uint8Array}; none when that build
// never ran here. Opening creates no database where there was none.
function readOldFiles() {
  return new Promise((resolve, reject) => {
    if (!window.indexedDB) return resolve({});
    const request = indexedDB.open(kOldDatabase);
    let fresh = false;
    request.onupgradeneeded = () => {
      fresh = true;
      request.transaction.abort();
    };
    request.onerror = (event) => {
      if (fresh) {
        event.preventDefault();
        return resolve({});
      }
      reject(request.error);
    };
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        return resolve({});
      }
      const files = {};
      const transaction = db.transaction(['FILE_DATA'], 'readonly');
      const objects = transaction.objectStore('FILE_DATA');
      for (const path of kOldFiles) {
        objects.get(path).onsuccess = (event) => {
          const entry = event.target.result;
          const bytes = entry && entry.contents;
          if (bytes) files[path] = new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        };
      }
      transaction.oncomplete = () => {
        db.close();
        resolve(files);
      };
      transaction.onerror = () => {
        db.close();
        reject(transaction.error);
      };
    };
  });
}

function storedForm(value) {
  return typeof value === 'number' ? `i:${value}` : `s:${value}`;
}

// Once per browser: the earlier build's values into a store that holds none yet.
async function carryOver(storage) {
  if (storage.getItem(kCarriedOver)) return;
  const files = await withTimeLimit(readOldFiles(), kAnswerMs);
  const main = files[kOldFiles[0]];
  if (main && store.entries().length === 0) {
    const rows = readOldStore(main, files[kOldFiles[1]]);
    for (const [key, value] of rows) storage.setItem(kPrefix + key, storedForm(value));
    store.carriedOver = rows.length;
    console.log(`Carried ${rows.length} saved values over from the earlier store`);
  }
  try {
    storage.setItem(kCarriedOver, main ? 'from-indexeddb' : 'nothing-to-carry');
  } catch (error) {
    console.warn(`The carry-over could not be marked done: ${describe(error)}`);  // it is tried again
  }
}

async function openValues() {
  const storage = localStorageOrNull();
  if (!storage) return;
  store.kept = true;
  try {
    await carryOver(storage);
  } catch (error) {
    // The old store may still hold progress: this session keeps nothing, the next one tries again.
    store.kept = false;
    store.problem = describe(error);
    console.warn(`The earlier store could not be read: ${error && (error.stack || error)}`);
  }
}

// Resolves once this tab may play.
function holdTheGame() {
  if (!navigator.locks) {
    store.playing = true;  // no locks (not a secure context): nothing to check against
    return Promise.resolve();
  }
  return new Promise((resolve) => {
    const held = (lock) => {
      if (!lock) return false;
      store.playing = true;
      resolve();
      return new Promise(() => {});  // held for the life of the page
    };
    const lost = (error) => {
      if (!store.playing) {
        // No locks for a page that may keep no data: it writes nothing another tab reads.
        console.log(`This tab plays without asking other tabs: ${describe(error)}`);
        store.playing = true;
        return resolve();
      }
      store.playing = false;
      store.stopped = true;
      console.log('Another tab took the game over: this one keeps nothing more');
      page('stopped')();
    };
    const takeOver = async () => {
      try {
        await navigator.locks.request(kLock, {steal: true}, held);
      } catch (error) {
        lost(error);
      }
    };
    let told = false;
    try {
      told = sessionStorage.getItem(kTakeOver) === '1';
      sessionStorage.removeItem(kTakeOver);
    } catch (error) {}
    if (told) return takeOver();
    (async () => {
      try {
        const result = await navigator.locks.request(kLock, {ifAvailable: true}, held);
        if (result !== false || store.playing) return;
        console.log('The game is open in another tab');
        page('waiting')(takeOver);
      } catch (error) {
        lost(error);
      }
    })();
  });
}

store.ready = (async () => {
  await holdTheGame();
  await openValues();
  if (store.problem) tell(`Progress will not be kept: ${store.problem}.`);
})();
