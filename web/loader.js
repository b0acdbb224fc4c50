// The page's loader (an ES module, so that the page runs no inline script and a strict
// Content-Security-Policy holds): it downloads the game's files (the wasm at once, beside the
// scripts), shows a bar while they come and while the game prepares, and takes the bar away at
// the game's first frame. Anything that stops the game is said in words with a button that
// retries (reloads); raw script errors go to the console only. It also reads the page's screen
// for the game, routes the game's log lines to the console's levels, holds sound while the page
// is hidden, and registers the service worker once the game runs. make-dist.py fills in the
// version, the wasm's size and the hashed names. The page's store and its mixer (modules of
// their own) are imported before the game's script is loaded, which waits for both.
const kFiles = {version: 'dev', wasm: 'rimshot.wasm', wasmBytes: 0, scripts: ['rimshot.js']};
const kStallMs = 15000;  // no byte or step of loading for this long: the load has failed
const kNoticeMs = 6000;  // a notice leaves by itself after this long
const kPhoneShortSide = 600;  // a touch screen whose shorter side is under this (CSS pixels) is a phone's
const canvas = document.getElementById('canvas');
const cover = document.getElementById('cover');
const barBox = document.getElementById('bar');
const bar = barBox.querySelector('div');
const message = document.getElementById('message');
const action = document.getElementById('action');
const notice = document.getElementById('notice');
let started = false;
let stopped = false;
let stall = 0;
let noticeTimer = 0;
let download = null;

function show(text, label, onAction) {
  cover.hidden = false;
  barBox.hidden = !!label;
  message.textContent = text;
  action.hidden = !label;
  action.textContent = label || '';
  action.onclick = onAction || null;
}

// The game cannot go on: the player is told why and may retry.
function fail(text, detail) {
  if (stopped) return;
  stopped = true;
  clearTimeout(stall);
  if (detail) console.error(detail);
  show(text, 'Retry', () => location.reload());
  if (window.Module && window.Module.pauseMainLoop) window.Module.pauseMainLoop();
  window.rimshotLoad = {failed: text};
}

function stalled() {
  fail('The game is taking too long to load. Check the connection, then retry.');
  if (download) download.abort();
}

function progress(fraction, text) {
  if (stopped) return;
  bar.style.width = `${Math.round(Math.min(fraction, 1) * 100)}%`;
  if (text && action.hidden) message.textContent = text;  // a question to the player stays
  clearTimeout(stall);
  if (!started) stall = setTimeout(stalled, kStallMs);
}

// A notice over the top of the game: it goes when tapped, or by itself after kNoticeMs.
function tell(text) {
  notice.querySelector('span').textContent = text;
  notice.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { notice.hidden = true; }, kNoticeMs);
  console.warn(text);
}

// The wasm's response, its bytes counted towards the bar as they arrive.
function counted(response) {
  if (!response.ok) throw new Error(`error ${response.status}`);
  if (!response.body || !kFiles.wasmBytes) return response;
  const reader = response.body.getReader();
  let received = 0;
  return new Response(new ReadableStream({
    async pull(controller) {
      const part = await reader.read();
      if (part.done) return controller.close();
      received += part.value.length;
      progress(0.85 * received / kFiles.wasmBytes);
      controller.enqueue(part.value);
    },
  }), {headers: {'Content-Type': 'application/wasm'}});
}

// Emscripten's instantiateWasm: the wasm asked for at once (`wasm`), compiled as it streams.
// A host that sends it under another type cannot stream it: it is compiled whole then.
async function instantiate(wasm, imports, receive) {
  let response;
  try {
    response = counted(await wasm);
  } catch (error) {
    return fail("The game's files could not be loaded. Check the connection, then retry.", error);
  }
  try {
    const streamed = response.headers.get('Content-Type') === 'application/wasm' && WebAssembly.instantiateStreaming;
    const result = streamed ? await WebAssembly.instantiateStreaming(response, imports)
                            : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
    progress(0.9, 'Preparing…');
    receive(result.instance, result.module);
  } catch (error) {
    fail("The game's files arrived damaged or cut short. Retry to load them again.", error);
  }
}

// The page's size and safe-area insets in CSS pixels, read again whenever they may change.
const screenReading = {width: 0, height: 0, left: 0, top: 0, right: 0, bottom: 0, changes: 0};
function readScreen() {
  const style = getComputedStyle(document.getElementById('safe-area'));
  screenReading.width = canvas.clientWidth;
  screenReading.height = canvas.clientHeight;
  screenReading.left = parseFloat(style.paddingLeft) || 0;
  screenReading.top = parseFloat(style.paddingTop) || 0;
  screenReading.right = parseFloat(style.paddingRight) || 0;
  screenReading.bottom = parseFloat(style.paddingBottom) || 0;
  screenReading.changes++;
}

// A phone held sideways would play on a field too wide for it: the game is paused behind a
// card that asks for the phone to be turned upright, as a page out of focus is (the game's
// pause overlay waits when the card goes). A tablet or a desktop plays on in its wider field.
// The page's blur and focus are what the game hears as the loss and the return of focus.
const turnCard = document.getElementById('turn');
let turned = false;
function isPhone() {
  return matchMedia('(pointer: coarse)').matches && Math.min(screen.width, screen.height) < kPhoneShortSide;
}
function followTheTurn() {
  const sideways = isPhone() && innerWidth > innerHeight;
  if (sideways === turned) return;
  turned = sideways;
  turnCard.hidden = !turned;
  window.dispatchEvent(new FocusEvent(turned ? 'blur' : 'focus'));
}

// The game's audio context, made here so that a browser whose audio throws leaves the game
// silent (SDL then finds no audio) rather than stopped.
function makeAudio() {
  try {
    const Context = window.AudioContext || window.webkitAudioContext;
    return Context ? new Context() : null;
  } catch (error) {
    console.warn(`No sound: the browser's audio failed (${error && error.message})`);
    window.AudioContext = window.webkitAudioContext = undefined;
    return null;
  }
}

// Browsers start sound only from a tap or a key: the first one resumes it. While the page is
// hidden the context is suspended, so no audio callback runs; it resumes with the page.
function holdSoundWithThePage(audio) {
  let heldForHiddenPage = false;
  const resume = () => {
    if (audio.state === 'suspended' && !document.hidden && !stopped) audio.resume();
  };
  for (const type of ['touchend', 'mouseup', 'keydown']) window.addEventListener(type, resume, {capture: true, passive: true});
  document.addEventListener('visibilitychange', () => {
    if (document.hidden && audio.state === 'running') {
      heldForHiddenPage = true;
      audio.suspend();
    } else if (!document.hidden && heldForHiddenPage) {
      heldForHiddenPage = false;
      resume();
    }
  });
}

// The game's log lines ("rimshot info: …") at the console's levels.
function logLine(text) {
  if (/^\w+ info: /.test(text)) console.log(text);
  else if (/^\w+ error: /.test(text)) console.error(text);
  else console.warn(text);
}

// Once the game runs: the service worker (which keeps the site for offline play), storage
// asked to persist (so the browser does not clear the progress), and a new version said once.
async function keepOffline() {
  const load = window.rimshotLoad = {version: kFiles.version, persisted: null, worker: null};
  try {
    const seen = localStorage.getItem('rimshot.version');
    if (seen && seen !== kFiles.version) tell('Rimshot has been updated to a new version.');
    if (seen !== kFiles.version) localStorage.setItem('rimshot.version', kFiles.version);
  } catch (error) {}  // a page that keeps no data has no versions to compare
  const registering = (async () => {
    if (!('serviceWorker' in navigator) || !window.isSecureContext || kFiles.version === 'dev') return;
    try {
      await navigator.serviceWorker.register('sw.js');
      load.worker = 'registered';
    } catch (error) {
      load.worker = 'failed';
      console.warn(error);
    }
  })();
  if (navigator.storage && navigator.storage.persist) {
    try {
      load.persisted = await navigator.storage.persist();
    } catch (error) {
      load.persisted = false;
    }
  }
  await registering;
}

// The bar goes at the game's first frame; then the page may be taken offline and kept.
function watchForTheFirstFrame() {
  if (!(window.rimshot && window.rimshot.frame >= 1)) return requestAnimationFrame(watchForTheFirstFrame);
  started = true;
  clearTimeout(stall);
  progress(1);
  cover.hidden = true;
  if (turned) window.dispatchEvent(new FocusEvent('blur'));  // sideways from the start
  keepOffline();
}

// The scripts, in order, each said so if it does not come.
function loadScripts() {
  for (const source of kFiles.scripts) {
    const script = document.createElement('script');
    script.src = source;
    script.async = false;
    script.addEventListener('error', () => fail("The game's files could not be loaded. Check the connection, then retry.", source));
    script.addEventListener('load', () => progress(parseFloat(bar.style.width || '0') / 100));
    document.body.appendChild(script);
  }
}

async function start() {
  document.getElementById('stuck').remove();
  show('Loading…');
  stall = setTimeout(stalled, kStallMs);
  notice.querySelector('button').addEventListener('click', () => { notice.hidden = true; });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser does not run WebAssembly, which the game needs. It may be turned off: on an iPhone, ' +
         'Lockdown Mode turns it off for websites. Allow it for this site, or use another browser, then retry.');
    return;
  }
  window.addEventListener('error', (event) => {
    fail(started ? 'The game stopped because of an error. Retry to play on.' : 'The game could not start. Retry to try again.',
         event.error || event.message);
  });
  window.addEventListener('unhandledrejection', (event) => {
    if (started) console.warn(event.reason);
    else fail('The game could not start. Retry to try again.', event.reason);
  });
  download = typeof AbortController === 'function' ? new AbortController() : null;
  const wasm = fetch(kFiles.wasm, {credentials: 'same-origin', signal: download && download.signal});
  wasm.catch(() => {});  // a failure is told where the wasm is compiled, not as an unhandled rejection
  for (const type of ['resize', 'orientationchange']) {
    window.addEventListener(type, readScreen);
    window.addEventListener(type, followTheTurn);
  }
  readScreen();
  followTheTurn();
  const audio = makeAudio();
  if (audio) holdSoundWithThePage(audio);

  const Module = window.Module = {
    canvas,
    rimshotScreen: screenReading,
    SDL2: audio ? {audioContext: audio} : undefined,
    instantiateWasm: (imports, receive) => {
      instantiate(wasm, imports, receive);
      return {};
    },
    notice: tell,
    fail: (text) => fail(text),
    print: (text) => console.log(text),
    printErr: logLine,
    onAbort: (what) => fail('The game stopped because of an error. Retry to play on.', what),
    monitorRunDependencies: (left) => { if (!left) progress(0.95, 'Preparing…'); },
  };

  // What the store (web/store.js) has the page say.
  window.rimshotPage = {
    tell,
    waiting: (playHere) => {
      show('The game is open in another tab.', 'Play here', () => {
        show('Loading…');
        playHere();
      });
    },
    stopped: () => {
      stopped = true;
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      if (audio) audio.suspend();
      show('The game is now open in another tab. Nothing more is saved here.', 'Play here',
           window.rimshotStore.playHereAfterReload);
    },
  };
  watchForTheFirstFrame();
  try {
    const [, {makeMixer}] = await Promise.all([import('./store.js'), import('./mixer.js')]);
    window.rimshotMixer = makeMixer(audio, 'mixer-worklet.js');
  } catch (error) {
    return fail("The game's files could not be loaded. Check the connection, then retry.", error);
  }
  loadScripts();
}

start();
