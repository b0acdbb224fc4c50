// What every part of the browser test shares: its checks and their tally, the page's server,
// a browser opened on a phone-sized touch screen that reaches nothing but that server, and
// waits and taps on the game through window.rimshot (app/web/WebStateProbe.h).
import { spawn, execFileSync } from 'node:child_process';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const kPhone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const results = {passed: 0, failed: 0};
export function check(ok, what, detail = '') {
  if (ok) results.passed++;
  else results.failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}

// Serves the site in `dir` (web/serve.py) on a free port of 127.0.0.1.
export function startServer(dir) {
  const server = spawn('/usr/bin/python3', [join(here, '..', 'serve.py'), dir, '--port', '0'],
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
// window.audioCallbacks counts the calls of the page's audio processing: the render quanta
// of the mixer's worklet, or the calls of a script processor.
function holdAudioUntilResumed() {
  const Real = window.AudioContext;
  let scriptCalls = 0;
  Object.defineProperty(window, 'audioCallbacks',
                        {get: () => scriptCalls + (window.rimshotMixer ? window.rimshotMixer.quanta : 0)});
  window.AudioContext = window.webkitAudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      this.suspend();
    }
    createScriptProcessor(...args) {
      const node = super.createScriptProcessor(...args);
      node.addEventListener('audioprocess', () => scriptCalls++);
      return node;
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

// The phone's vibrations the page asks for, in window.vibrations (the pattern of each call).
function recordVibrations() {
  window.vibrations = [];
  navigator.vibrate = (pattern) => window.vibrations.push(pattern) > 0;
}

// What the page's Content-Security-Policy refuses, in window.policyViolations.
function recordPolicyViolations() {
  window.policyViolations = [];
  document.addEventListener('securitypolicyviolation',
                            (event) => window.policyViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
}

// `options` go to the browser's context (javaScriptEnabled: false turns scripts off), but for
// route: false, which leaves the requests alone (a routed browser keeps no HTTP cache), and
// app: true, which opens the browser as an app window (display-mode standalone) on a blank page
// (without the mobile emulation, under which Chromium reports every window as a browser's).
export async function openBrowser(profile, base, blocked, {route = true, app = false, ...options} = {}) {
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  if (app) args.push('--app=data:text/html,');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args, ...kPhone, ...(app ? {isMobile: false} : {}), ...options});
  await context.addInitScript(holdAudioUntilResumed);
  await context.addInitScript(emulateVisibility);
  await context.addInitScript(recordVibrations);
  await context.addInitScript(recordPolicyViolations);
  if (!route) return context;
  // Only the page's own server is reached; everything else is refused and counted.
  await context.route('**/*', (route) => {
    if (route.request().url().startsWith(base)) return route.continue();
    blocked.push(route.request().url());
    return route.abort();
  });
  return context;
}

// The game's exposed state, once `test` (a function of the page, given `arg`) holds for it. A
// test is never a string: the page's Content-Security-Policy refuses to evaluate one.
export async function waitFor(page, what, test, timeout = 15000, arg = null) {
  try {
    await page.waitForFunction(test, arg, {timeout, polling: 'raf'});
  } catch (error) {
    const state = await page.evaluate(() => window.rimshot).catch(() => undefined);
    throw new Error(`waiting for ${what}: ${error.message.split('\n')[0]}; state ${JSON.stringify(state)}`);
  }
  return page.evaluate(() => window.rimshot);
}

// Whether `test` (an async function of the page, given `arg`) comes to answer true within
// `timeout` ms. (waitForFunction would take the promise an async test answers as true.)
export async function comesTrue(page, test, arg = null, timeout = 20000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    if (await page.evaluate(test, arg).catch(() => false)) return true;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  return false;
}

// A point of the game's screen (window.rimshot.screen, fitted into the page as SDL shows it)
// in CSS pixels.
export async function tapCanvas(page, point) {
  const [width, height, screen] = await page.evaluate(() => [innerWidth, innerHeight, window.rimshot.screen]);
  const scale = Math.min(width / screen.width, height / screen.height);
  const x = (width - screen.width * scale) / 2 + point.x * scale;
  const y = (height - screen.height * scale) / 2 + point.y * scale;
  await page.touchscreen.tap(x, y);
}

// The first tab of the browser (or a new one) on the site; `screenInsets` emulate a notch.
// page.consoleLines collects what the page writes to the console: {type, text}.
export async function load(context, base, screenInsets) {
  const page = context.pages()[0] || (await context.newPage());
  if (!page.consoleLines) {
    page.consoleLines = [];
    page.on('console', (message) => page.consoleLines.push({type: message.type(), text: message.text()}));
    page.on('pageerror', (error) => console.log('page error: ' + error.message));
  }
  if (screenInsets) {
    const devtools = await context.newCDPSession(page);
    await devtools.send('Emulation.setSafeAreaInsetsOverride', {insets: screenInsets});
  }
  await page.goto(base);
  return page;
}

