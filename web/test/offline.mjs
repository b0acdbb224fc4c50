// Installable and offline: the service worker keeps the site on the first visit, so the page
// reloads and plays with the network cut; a new version put up is installed in the background
// and taken on the visit after, and said once; storage is asked to persist.
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, comesTrue, tapCanvas, waitFor } from './harness.mjs';

const kUpdated = 'Rimshot has been updated to a new version.';

// Once the worker controls the page and has kept every file of the version.
export async function waitForTheWorker(page) {
  return comesTrue(page, async () => {
    if (!navigator.serviceWorker.controller) return false;
    const names = await caches.keys();
    const kept = names.length ? await (await caches.open(names[0])).keys() : [];
    return kept.length >= 8;
  });
}

export async function checkOffline(context, page) {
  const load = await page.evaluate(() => window.rimshotLoad);
  check(load && typeof load.persisted === 'boolean', 'the page asks for its storage to persist', `granted ${load && load.persisted}`);
  check(await waitForTheWorker(page), 'the service worker keeps every file of the site on the first visit');
  await context.setOffline(true);
  try {
    await page.reload();
    const state = await waitFor(page, 'the game offline', () => window.rimshot && window.rimshot.play, 20000);
    await tapCanvas(page, state.play);
    await waitFor(page, 'play offline', () => window.rimshot.phase === 'Playing')
      .then(() => check(true, 'with the network cut the page reloads and plays'), (error) => check(false, error.message));
  } catch (error) {
    check(false, 'with the network cut the page reloads and plays: ' + error.message);
  } finally {
    await context.setOffline(false);
  }
}

// A new version on the site (`dist` is the served folder): the visit that finds it still
// starts from the cache, the next takes it and says so, the one after says nothing.
export async function checkNewVersion(page, dist) {
  const before = await page.evaluate(() => window.rimshotLoad.version);
  const version = 'f'.repeat(12);
  // The loader carries the version: the new one is a new hashed file that the page and the
  // worker name.
  const loader = readFileSync(join(dist, 'index.html'), 'utf8').match(/assets\/loader\.[0-9a-f]+\.js/)[0];
  const newLoader = `assets/loader.${version}.js`;
  writeFileSync(join(dist, newLoader), readFileSync(join(dist, loader), 'utf8').split(before).join(version));
  for (const name of ['index.html', 'sw.js']) {
    const path = join(dist, name);
    writeFileSync(path, readFileSync(path, 'utf8').split(before).join(version).split(loader).join(newLoader));
    for (const suffix of ['.br', '.gz']) rmSync(path + suffix);  // the server falls back to the file itself
  }
  // The visit after the update starts from the kept page; the new version installs beside it.
  await page.reload();
  await waitFor(page, 'the game before the update is taken', () => window.rimshot && window.rimshot.play);
  const kept = await page.evaluate(() => window.rimshotLoad.version);
  const installed = await comesTrue(page, async (name) => (await caches.keys()).join() === name, `rimshot-${version}`);
  check(kept === before && installed, 'the page comes from the cache while the new version installs beside it',
        `${kept}, new version kept: ${installed}`);
  const notices = [];
  for (let visit = 0; visit < 2; visit++) {
    await page.reload();
    await waitFor(page, 'the game after the update', () => window.rimshot && window.rimshot.play);
    await page.waitForFunction(() => window.rimshotLoad && window.rimshotLoad.version, null, {timeout: 5000});
    const seen = await page.evaluate(() => [window.rimshotLoad.version,
                                            document.getElementById('notice').hidden ? '' :
                                              document.querySelector('#notice span').textContent]);
    notices.push(seen);
    if (visit === 0) {
      const gone = await comesTrue(page, () => document.getElementById('notice').hidden, null, 10000);
      check(gone, 'the notice leaves by itself after a few seconds');
    }
  }
  check(notices[0][0] === version && notices[0][1] === kUpdated && notices[1][1] === '',
        'a new version is taken on the next visit and said once', JSON.stringify(notices));
}
