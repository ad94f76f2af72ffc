// Sound through Web Audio. The context starts suspended and is let run by
// resume() in the first pointerup (browsers allow no earlier); clips are
// fetched as WebM (Opus) and decoded once; effects each get a source of their
// own, so they sound over each other; a looping source (the scene's music,
// the water) loops its decoded buffer at the loop's length, seamlessly.
export class Sound {
    constructor(loops = {}, base = 'sound/') {
        this.loops = loops;  // clip → seconds of the loop
        this.base = base;
        this.ctx = null;
        this.buffers = new Map();  // clip → Promise of an AudioBuffer (null when it cannot be had)
        this.voices = new Map();   // source id → {clip, loop, volume, node, gain}
        this.played = 0;           // sources started
        this.hidden = false;
        this.resuming = false;     // the first pointerup's resume() is under way
        this.unlocked = false;     // the context has run once
        this.closed = false;
        try { this.ctx = new AudioContext(); } catch (e) { this.ctx = null; }
        if (this.ctx) this.ctx.onstatechange = () => { console.log(`sound: ${this.ctx.state}`); this.startWaiting(); };
    }

    get running() { return this.ctx?.state === 'running'; }
    // Running, or about to: a source started on a context that is resuming sounds once it runs.
    get audible() { return !this.hidden && !this.closed && (this.running || this.resuming); }

    // In a pointerup: the one moment a page may start its sound.
    unlock() {
        if (!this.ctx || this.running || this.hidden || this.closed) return;
        this.resuming = true;
        this.ctx.resume().catch(() => {}).finally(() => { this.resuming = false; });
    }

    // Silence while the page is out of sight; the sources go on where they were.
    setHidden(hidden) {
        this.hidden = hidden;
        if (!this.ctx || this.closed) return;
        if (hidden) this.ctx.suspend().catch(() => {});
        else if (this.unlocked) this.ctx.resume().catch(() => {});
    }

    // The game has quit: nothing sounds again, whatever the page does.
    close() {
        this.closed = true;
        this.ctx?.close().catch(() => {});
    }

    buffer(clip) {
        let b = this.buffers.get(clip);
        if (!b) {
            b = fetch(`${this.base}${clip}.webm`)
                .then((r) => { if (!r.ok) throw new Error(`${r.status}`); return r.arrayBuffer(); })
                .then((bytes) => this.ctx.decodeAudioData(bytes))
                .catch(() => null);
            this.buffers.set(clip, b);
        }
        return b;
    }

    // Decodes ahead, so an effect's first play costs nothing.
    prepare(clips) { if (this.ctx) for (const c of clips) this.buffer(c); }

    effect(clip, volume) {
        if (!this.audible) return;  // a phone plays nothing before the first tap either
        this.buffer(clip).then((buffer) => {
            if (!buffer || !this.audible) return;
            const node = this.ctx.createBufferSource(), gain = this.ctx.createGain();
            node.buffer = buffer;
            gain.gain.value = volume;
            node.connect(gain).connect(this.ctx.destination);
            node.start();
            this.played++;
        });
    }

    play(id, clip, loop, volume) {
        this.stop(id);
        const voice = { clip, loop, volume, node: null, gain: null };
        this.voices.set(id, voice);
        if (this.ctx) this.buffer(clip);
        this.start(id, voice);
    }

    start(id, voice) {
        if (!this.audible || voice.node) return;
        voice.node = 'starting';
        this.buffer(voice.clip).then((buffer) => {
            if (this.voices.get(id) !== voice) return;
            if (!buffer) { voice.node = null; return; }
            const node = this.ctx.createBufferSource(), gain = this.ctx.createGain();
            node.buffer = buffer;
            // A loop's file runs on past its end into its own start; the loop is its own length
            // from the first sample decoded, and a loop played once stops at its end.
            const seconds = this.loops[voice.clip];
            const length = seconds && seconds < buffer.duration ? seconds : undefined;
            if (voice.loop) {
                node.loop = true;
                if (length) { node.loopStart = 0; node.loopEnd = length; }
            }
            gain.gain.value = voice.volume;
            node.connect(gain).connect(this.ctx.destination);
            if (length && !voice.loop) node.start(0, 0, length);
            else node.start();
            this.played++;
            voice.node = node;
            voice.gain = gain;
        });
    }

    // Sources asked to play before the sound could start begin once it runs.
    startWaiting() {
        if (!this.running) return;
        this.unlocked = true;
        for (const [id, voice] of this.voices) this.start(id, voice);
    }

    stop(id) {
        const voice = this.voices.get(id);
        if (!voice) return;
        this.voices.delete(id);
        if (voice.node && voice.node !== 'starting') voice.node.stop();
    }

    volume(id, volume) {
        const voice = this.voices.get(id);
        if (!voice) return;
        voice.volume = volume;
        if (voice.gain) voice.gain.gain.value = volume;
    }
}
