// The game's mixer, on the browser's audio thread (an AudioWorklet module): it holds the
// clips' samples and mixes every sound there, so a busy or blocked main thread neither
// starves the sound nor delays it: a sound asked for starts at the next render quantum. The
// page's mixer (web/mixer.js) sends it the clips and what to play; it answers with the main
// sounds that ended, when each sound's first sample was rendered, the quanta it has rendered
// and its underruns (a quantum in which a sound
// had to be played from samples that had not arrived yet, which is silence in that sound).
// Clips are interleaved 16-bit stereo at 44,100 Hz, played at the context's rate.
const kClipRate = 44100;
const kReportEvery = 16;  // quanta between reports

class Mixer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.clips = new Map();    // id -> {left, right, arrived, frames}
    this.sources = new Map();  // id -> {volume, muted, paused, main, shots: []}
    this.held = false;
    this.quanta = 0;
    this.underruns = 0;
    this.port.onmessage = (event) => this.take(event.data);
  }

  source(id) {
    let source = this.sources.get(id);
    if (!source) {
      source = {volume: 1, muted: false, paused: false, main: null, shots: []};
      this.sources.set(id, source);
    }
    return source;
  }

  // One message of the page's mixer.
  take(message) {
    switch (message.kind) {
      case 'clip': {
        let clip = this.clips.get(message.clip);
        if (!clip) {
          clip = {left: new Float32Array(message.frames), right: new Float32Array(message.frames), arrived: 0,
                  frames: message.frames};
          this.clips.set(message.clip, clip);
        }
        const samples = message.samples;
        for (let i = 0; i < samples.length / 2; i++) {
          clip.left[message.at + i] = samples[2 * i] / 32768;
          clip.right[message.at + i] = samples[2 * i + 1] / 32768;
        }
        clip.arrived = Math.max(clip.arrived, message.at + samples.length / 2);
        break;
      }
      case 'play': {
        const source = this.source(message.source);
        Object.assign(source, {volume: message.volume, muted: message.muted, paused: false});
        source.main = {clip: message.clip, loop: message.loop, at: 0, serial: message.serial, scale: 1};
        break;
      }
      case 'oneShot': {
        const source = this.source(message.source);
        Object.assign(source, {volume: message.volume, muted: message.muted});
        source.shots.push({clip: message.clip, loop: false, at: 0, scale: message.scale, serial: message.serial});
        break;
      }
      case 'pause': this.source(message.source).paused = true; break;
      case 'resume': this.source(message.source).paused = false; break;
      case 'stop': this.source(message.source).main = null; break;
      case 'mute': this.source(message.source).muted = message.muted; break;
      case 'volume': this.source(message.source).volume = message.volume; break;
      case 'release': this.sources.delete(message.source); break;
      case 'hold': this.held = message.held; break;
    }
  }

  // Adds `voice` into the quantum (left, right); false once it has ended.
  mix(voice, gain, left, right) {
    const clip = this.clips.get(voice.clip);
    if (!clip) return !this.counted(voice);
    const step = kClipRate / sampleRate;
    for (let i = 0; i < left.length; i++) {
      if (voice.at >= clip.frames) {
        if (!voice.loop) return false;
        voice.at -= clip.frames;
      }
      const frame = Math.floor(voice.at);
      if (frame >= clip.arrived) return !this.counted(voice);
      left[i] += clip.left[frame] * gain;
      right[i] += clip.right[frame] * gain;
      voice.at += step;
    }
    return true;
  }

  // Plays the voice into the quantum, saying when its first sample is heard; false once it
  // has ended (a voice waiting for its samples has not).
  play(voice, gain, left, right) {
    const first = voice.at === 0;
    const going = this.mix(voice, gain * voice.scale, left, right);
    if (first && voice.at > 0) this.port.postMessage({kind: 'started', serial: voice.serial, time: currentTime});
    return going || voice.at < (this.clips.get(voice.clip) || {frames: 0}).frames;
  }

  // A sound that had to play from samples not there: one underrun per quantum it happens in.
  counted(voice) {
    if (voice.starved !== this.quanta) this.underruns++;
    voice.starved = this.quanta;
    return false;
  }

  process(inputs, outputs) {
    const [left, right] = outputs[0];
    this.quanta++;
    if (!this.held) {
      for (const [id, source] of this.sources) {
        const gain = source.muted ? 0 : source.volume;
        const main = source.main;
        if (main && !source.paused && !this.play(main, gain, left, right)) {
          this.port.postMessage({kind: 'ended', source: id, serial: main.serial});
          source.main = null;
        }
        source.shots = source.shots.filter((shot) => this.play(shot, gain, left, right));
      }
    }
    if (this.quanta % kReportEvery === 0) this.port.postMessage({kind: 'report', quanta: this.quanta, underruns: this.underruns});
    return true;
  }
}

registerProcessor('rimshot-mixer', Mixer);
