// SHARE on the title hands the day's challenge result to the browser: its share sheet
// (navigator.share) where it has one, else its clipboard (navigator.clipboard.writeText). Both
// are stubbed in the page's context, keeping what reached them; the day's challenge is in the
// page's storage as cleared with nine knives before the game starts. The text names the day,
// the result and, on its last line, the page's own address.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { check, load, openBrowser, tapCanvas, waitFor } from './harness.mjs';

// In the page, before its scripts: the stubs, and today's challenge (a local day, as the game
// counts days since 1970) stored as cleared.
function stubTheShareAndClearToday(withSheet) {
  window.sharedTexts = [];
  const keep = (where) => (text) => {
    window.sharedTexts.push({where, text});
    return Promise.resolve();
  };
  const share = withSheet ? (data) => keep('sheet')(data.text) : undefined;
  Object.defineProperty(Navigator.prototype, 'share', {value: share, configurable: true, writable: true});
  Object.defineProperty(Navigator.prototype, 'clipboard', {value: {writeText: keep('clipboard')}, configurable: true});
  const now = new Date();
  const day = Math.floor(Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / 86400000);
  const stored = {CHALLENGE_DAY: day, CHALLENGE_CLEARED: 1, CHALLENGE_KNIVES: 9, CHALLENGE_PAID_DAY: day};
  for (const [key, value] of Object.entries(stored)) localStorage.setItem('rimshot.pref.' + key, 'i:' + value);
}

export async function checkTheShare(base, blocked) {
  for (const withSheet of [true, false]) {
    const where = withSheet ? 'sheet' : 'clipboard';
    const profile = mkdtempSync(join(tmpdir(), 'rimshot-share-'));
    const context = await openBrowser(profile, base, blocked);
    try {
      await context.addInitScript(stubTheShareAndClearToday, withSheet);
      const page = await load(context, base);
      const state = await waitFor(page, 'SHARE on the title', () => window.rimshot && !!window.rimshot.share);
      await tapCanvas(page, state.share);
      await waitFor(page, 'the shared text', () => window.sharedTexts.length > 0, 5000).catch(() => {});
      const shared = await page.evaluate(() => window.sharedTexts);
      const {address, date} = await page.evaluate(() => {
        const now = new Date();
        const pad = (n) => String(n).padStart(2, '0');
        return {address: location.origin + location.pathname,
                date: `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`};
      });
      const expected = `Rimshot daily ${date}: cleared with 9 knives\n${address}`;
      check(shared.length === 1 && shared[0].where === where && shared[0].text === expected,
            `SHARE on the title hands the day's result and the page's address to the ${where}` +
            (withSheet ? '' : ' where the browser has no share sheet'), JSON.stringify(shared));
    } finally {
      await context.close();
      rmSync(profile, {recursive: true, force: true});
    }
  }
}
