// The figures of a visit, printed (not checked: they depend on how busy the machine is), for a
// cold first visit and a warm second one, at 1x CPU, at 4x CPU throttling and on a slow 4G
// link (Chromium's DevTools protocol: 562.5 ms round trip, 180 KB/s down, 84 KB/s up):
// - the bytes transferred (the page and every file, as the browser's resource timing counts
//   them: compressed as sent, nothing for what the service worker answers);
// - the first frame, in ms since the page began to load;
// - the game's own work before its first frame: from main()'s start to the end of the first
//   frame, less the browser's creation of the WebGL context (timed around getContext);
// - the longest main-thread task (the browser's long-task timing; none means under 50 ms).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, waitFor } from './harness.mjs';

const kSlow4G = {offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375};
const kProfiles = [
  {name: '1x CPU', rate: 1},
  {name: '4x CPU', rate: 4},
  {name: 'slow 4G', rate: 1, network: kSlow4G},
];

function timeTheStart() {
  window.contextMs = 0;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const start = performance.now();
    try {
      return getContext.apply(this, args);
    } finally {
      if (/webgl/.test(args[0])) window.contextMs += performance.now() - start;
    }
  };
  window.longestTask = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.longestTask = Math.max(window.longestTask, entry.duration);
  }).observe({type: 'longtask', buffered: true});
}

async function visit(page) {
  await page.goto(page.url() === 'about:blank' ? page.base : page.url());
  await waitFor(page, 'the first frame', () => window.rimshot && window.rimshot.frame >= 1 && !!window.rimshot.play, 60000);
  await new Promise((resolve) => setTimeout(resolve, 500));  // long tasks are reported after they end
  return page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return {
      transfer: entries.reduce((sum, entry) => sum + entry.transferSize, 0),
      firstFrame: window.rimshot.firstFrameMs,
      ownWork: window.rimshot.firstFrameMs - window.rimshot.mainMs - window.contextMs,
      context: window.contextMs,
      longestTask: window.longestTask,
    };
  });
}

function line(profile, kind, figures) {
  const task = figures.longestTask ? `${Math.round(figures.longestTask)} ms` : 'none over 50 ms';
  console.log(`figure: ${profile.name}, ${kind}: ${(figures.transfer / 1000).toFixed(1)} kB transferred, ` +
              `first frame ${Math.round(figures.firstFrame)} ms, the game's own work before it ${Math.round(figures.ownWork)} ms ` +
              `(WebGL context ${Math.round(figures.context)} ms apart), longest task ${task}`);
}

export async function printFigures(base, blocked) {
  for (const profile of kProfiles) {
    const folder = mkdtempSync(join(tmpdir(), 'rimshot-figures-'));
    const context = await openBrowser(folder, base, blocked);
    try {
      await context.addInitScript(timeTheStart);
      const page = context.pages()[0] || (await context.newPage());
      page.base = base;
      const devtools = await context.newCDPSession(page);
      await devtools.send('Emulation.setCPUThrottlingRate', {rate: profile.rate});
      if (profile.network) {
        await devtools.send('Network.enable');
        await devtools.send('Network.emulateNetworkConditions', profile.network);
      }
      const cold = await visit(page);
      line(profile, 'first visit', cold);
      // The worker takes the site once the game runs; the second visit is the one after it.
      await page.waitForFunction(() => navigator.serviceWorker.controller, null, {timeout: 30000}).catch(() => {});
      line(profile, 'second visit', await visit(page));
    } finally {
      await context.close();
      rmSync(folder, {recursive: true, force: true});
    }
  }
}
