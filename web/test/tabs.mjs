// One tab plays: a second tab of the site says the game is open in another tab and offers to
// play there; taking it over stops the first tab (no more frames, nothing more written), which
// then offers the same.
import { check, waitFor } from './harness.mjs';

const kWaiting = 'The game is open in another tab.';
const kStopped = 'The game is now open in another tab. Nothing more is saved here.';

function cover(page) {
  return page.evaluate(() => ({
    shown: getComputedStyle(document.getElementById('cover')).display !== 'none',
    message: document.getElementById('message').textContent,
    action: document.getElementById('action').textContent,
  }));
}

async function framesAdvance(page) {
  await page.bringToFront();
  const before = await page.evaluate(() => window.rimshot && window.rimshot.frame);
  await new Promise((resolve) => setTimeout(resolve, 400));
  return (await page.evaluate(() => window.rimshot && window.rimshot.frame)) > before;
}

// `first` plays on the site; the check opens a second tab of the same browser.
export async function checkOneTab(context, first, base) {
  const second = await context.newPage();
  await second.goto(base);
  await second.waitForFunction((text) => document.getElementById('message').textContent === text, kWaiting,
                               {timeout: 10000}).catch(() => {});
  let shown = await cover(second);
  check(shown.shown && shown.message === kWaiting && shown.action === 'Play here' && !(await second.evaluate(() => window.rimshot)),
        'a second tab says the game is open in another tab and does not start it', shown.message);
  // A tab in the background runs no frames; the first one is still the one that plays.
  const firstPlays = await first.evaluate(() => !window.rimshotStore.stopped &&
                                                getComputedStyle(document.getElementById('cover')).display === 'none');
  check(firstPlays, 'the first tab plays on meanwhile');

  await second.click('#action');
  await waitFor(second, 'the game in the second tab', () => window.rimshot && window.rimshot.play);
  await first.waitForFunction((text) => document.getElementById('message').textContent === text, kStopped,
                              {timeout: 5000}).catch(() => {});
  shown = await cover(first);
  const written = await first.evaluate(() => {
    window.rimshotStore.set('TAB_PROBE', 'i:1');
    return localStorage.getItem('rimshot.pref.TAB_PROBE');
  });
  check(shown.shown && shown.message === kStopped && written === null && !(await framesAdvance(first)),
        'playing there stops the first tab: no more frames, nothing more written', shown.message);

  await first.click('#action');
  await waitFor(first, 'the game back in the first tab', () => window.rimshot && window.rimshot.play);
  await second.waitForFunction((text) => document.getElementById('message').textContent === text, kStopped,
                               {timeout: 5000}).catch(() => {});
  shown = await cover(second);
  check(shown.message === kStopped, 'the first tab can take the game back', shown.message);
  await second.close();
}
