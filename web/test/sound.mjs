// The page's sound through the mixer's worklet: it plays on while the main thread is blocked
// for 100 ms (no underrun, and the audio thread renders through the block), and a tap's
// throw sound reaches the output within the browser's output latency plus the frame that takes
// the tap: the game asks for it in the frame after the tap (within two of the game's frame
// periods, as measured on the page), and from there it is heard within the output and base
// latency and one render quantum (the context's output timestamps map its render time to the
// page's clock).
import { check, tapCanvas, waitFor } from './harness.mjs';

const kBlockMs = 100;

export async function checkTheSound(page) {
  await waitFor(page, 'running sound', () => window.rimshotMixer && window.rimshotMixer.available &&
                Module.SDL2.audioContext.state === 'running' && window.rimshotMixer.quanta > 0, 5000)
    .catch(() => {});
  const available = await page.evaluate(() => !!(window.rimshotMixer && window.rimshotMixer.available));
  check(available, 'the sound is mixed in an audio worklet');
  if (!available) return;
  await new Promise((resolve) => setTimeout(resolve, 1000));  // the tune under way
  const blocked = await page.evaluate(async (ms) => {
    const mixer = window.rimshotMixer, context = Module.SDL2.audioContext;
    const before = {underruns: mixer.underruns, time: context.currentTime};
    const end = performance.now() + ms;
    while (performance.now() < end) {}  // the main thread blocked
    const during = context.currentTime - before.time;
    await new Promise((resolve) => setTimeout(resolve, 300));
    return {underruns: mixer.underruns - before.underruns, during, total: mixer.underruns};
  }, kBlockMs);
  check(blocked.underruns === 0 && blocked.during >= 0.8 * kBlockMs / 1000,
        `the sound plays on through a ${kBlockMs} ms block of the main thread`,
        `${blocked.underruns} underruns, the audio thread rendered ${(blocked.during * 1000).toFixed(0)} ms during it`);
  console.log(`figure: underruns with the main thread blocked ${kBlockMs} ms: ${blocked.underruns} (${blocked.total} in the run)`);

  const frameMs = await page.evaluate(async () => {
    const from = [window.rimshot.frame, performance.now()];
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return (performance.now() - from[1]) / (window.rimshot.frame - from[0]);
  });
  const state = await waitFor(page, 'a clear throw', () => window.rimshot.phase === 'Playing' && window.rimshot.throwClear);
  await page.evaluate(() => {
    window.lastTouch = 0;
    window.addEventListener('touchstart', (event) => {
      window.lastTouch = event.timeStamp;
      window.touchFrame = window.rimshot.frame;
    }, {capture: true, once: true});
    window.soundsBefore = window.rimshotMixer.last;
  });
  await tapCanvas(page, {x: state.screen.width / 2, y: state.screen.height * 0.85});
  const heard = await page.waitForFunction(() => {
    const mixer = window.rimshotMixer;
    for (let serial = window.soundsBefore + 1; serial <= mixer.last; serial++) if (mixer.started.has(serial)) return true;
    return false;
  }, null, {timeout: 3000}).then(() => true, () => false);
  const latency = await page.evaluate(() => {
    const mixer = window.rimshotMixer, context = Module.SDL2.audioContext;
    let first = window.soundsBefore + 1;
    while (first < mixer.last && !mixer.started.has(first)) first++;
    const stamp = context.getOutputTimestamp();
    const heardAt = stamp.performanceTime + (mixer.started.get(first) - stamp.contextTime) * 1000;
    return {ms: heardAt - window.lastTouch, asked: mixer.asked.get(first).time - window.lastTouch,
            frames: mixer.asked.get(first).frame - window.touchFrame, output: (context.outputLatency || 0) * 1000, base: context.baseLatency * 1000,
            quantum: 128 / context.sampleRate * 1000};
  });
  const path = latency.ms - latency.asked, pathBound = latency.output + latency.base + latency.quantum;
  check(heard && latency.frames <= 1 && path <= pathBound,
        'a tap\'s sound is asked for in the frame after the tap and heard within the output latency of that',
        `asked ${latency.asked.toFixed(1)} ms after the tap, ${latency.frames} frames on (a frame is ${frameMs.toFixed(1)} ms here), heard ` +
        `${path.toFixed(1)} ms after that against ${pathBound.toFixed(1)} (output ${latency.output.toFixed(1)}, ` +
        `base ${latency.base.toFixed(1)}, a quantum ${latency.quantum.toFixed(1)})`);
  console.log(`figure: tap to sound ${latency.ms.toFixed(1)} ms, the game asking for it ${latency.asked.toFixed(1)} ms after the tap, ` +
              `at ${frameMs.toFixed(1)} ms a frame ` +
              `(the browser's output latency ${latency.output.toFixed(1)} ms, ` +
              `base latency ${latency.base.toFixed(1)} ms)`);
}
