// The page's side of the game's mixer (window.rimshotMixer): it loads the mixer's worklet
// (web/mixer-worklet.js) into the game's audio context and passes it what the game asks for
// (app/web/WorkletAudioBackend). It keeps what the game reads back at once: whether a
// source's main sound plays (until the worklet says it ended). It also keeps the worklet's
// figures: quanta rendered, underruns, and the context time at which each sound's first
// sample was rendered (by its serial). Where the browser has no AudioWorklet, available stays false and the game
// mixes its sound with SDL on the page.
const kKept = 64;  // sounds whose times are kept

export function makeMixer(audio, workletUrl) {
  let port = null;
  let serial = 0;
  const playing = new Map();  // source -> serial of its main sound
  const paused = new Set();
  const mixer = {
    available: false,
    quanta: 0,
    underruns: 0,
    started: new Map(),  // serial of a sound -> context time of its first sample
    last: 0,             // the serial of the latest sound asked for
    asked: new Map(),    // serial of a sound -> when the game asked for it: {time (the page's clock), frame}
    clip(id, frames, at, samples) {
      port.postMessage({kind: 'clip', clip: id, frames, at, samples}, [samples.buffer]);
    },
    play(source, clip, loop, volume, muted) {
      playing.set(source, ++serial);
      asked();
      paused.delete(source);
      port.postMessage({kind: 'play', source, clip, loop, volume, muted, serial});
    },
    oneShot(source, clip, scale, volume, muted) {
      ++serial;
      asked();
      port.postMessage({kind: 'oneShot', source, clip, scale, volume, muted, serial});
    },
    pause(source) {
      paused.add(source);
      port.postMessage({kind: 'pause', source});
    },
    resume(source) {
      paused.delete(source);
      port.postMessage({kind: 'resume', source});
    },
    stop(source) {
      playing.delete(source);
      port.postMessage({kind: 'stop', source});
    },
    release(source) {
      playing.delete(source);
      paused.delete(source);
      port.postMessage({kind: 'release', source});
    },
    mute: (source, muted) => port.postMessage({kind: 'mute', source, muted}),
    volume: (source, volume) => port.postMessage({kind: 'volume', source, volume}),
    hold: (held) => port.postMessage({kind: 'hold', held}),
    isPlaying: (source) => playing.has(source) && !paused.has(source),
  };
  const keep = (map, key, value) => {
    map.set(key, value);
    if (map.size > kKept) map.delete(map.keys().next().value);
  };
  const asked = () => {
    mixer.last = serial;
    keep(mixer.asked, serial, {time: performance.now(), frame: window.rimshot ? window.rimshot.frame : 0});
  };
  const hear = (message) => {
    if (message.kind === 'ended' && playing.get(message.source) === message.serial) playing.delete(message.source);
    else if (message.kind === 'started') keep(mixer.started, message.serial, message.time);
    else if (message.kind === 'report') Object.assign(mixer, {quanta: message.quanta, underruns: message.underruns});
  };
  mixer.ready = (async () => {
    if (!audio || !audio.audioWorklet || typeof AudioWorkletNode !== 'function') return;
    try {
      await audio.audioWorklet.addModule(workletUrl);
      const node = new AudioWorkletNode(audio, 'rimshot-mixer', {numberOfInputs: 0, outputChannelCount: [2]});
      node.connect(audio.destination);
      node.port.onmessage = (event) => hear(event.data);
      port = node.port;
      mixer.available = true;
    } catch (error) {
      console.warn(`The sound is mixed on the page: the audio worklet did not start (${error && error.message})`);
    }
  })();
  return mixer;
}
