"""The game's sound effects: each function returns mono or stereo float
samples at 44.1 kHz. Mechanical sounds (reels, clicks, whooshes, coins,
glass) are synthesized here; the musical ones (stingers, bells, the band's
hits, the hostess's hums) are played by General MIDI instruments through
FluidSynth, so they sit in the same room as the music."""
import numpy as np

from midi import Song, DRUMS, CRASH, SPLASH, SNARE, KICK, pitch, voicing
from render import RATE, fluidsynth, frames, trim_tail, cut_loop

RNG_SEED = 1234


def rng(seed):
    return np.random.default_rng(seed)


def t_axis(sec):
    return np.arange(frames(sec)) / RATE


def env(sec, attack=0.005, decay=0.2, curve=1.0):
    t = t_axis(sec)
    a = np.minimum(1.0, t / max(attack, 1e-4))
    d = np.exp(-np.maximum(0.0, t - attack) / max(decay, 1e-4) * curve)
    return a * d


def bandpass(x, lo, hi):
    """Brick-wall band filter in the frequency domain, softened at the edges."""
    n = len(x)
    spec = np.fft.rfft(x)
    f = np.fft.rfftfreq(n, 1.0 / RATE)
    w = np.clip((f - lo * 0.8) / (lo * 0.2 + 1e-9), 0, 1) * np.clip((hi * 1.25 - f) / (hi * 0.25 + 1e-9), 0, 1)
    return np.fft.irfft(spec * w, n)


def noise(sec, seed):
    return rng(seed).standard_normal(frames(sec))


def sine_sweep(f0, f1, sec, curve="exp"):
    t = t_axis(sec)
    if curve == "exp":
        f = f0 * (f1 / f0) ** (t / sec)
    else:
        f = f0 + (f1 - f0) * t / sec
    return np.sin(2 * np.pi * np.cumsum(f) / RATE)


def mix(*parts):
    """Adds mono or stereo parts of any lengths: (samples, offset seconds, gain)."""
    length = max(frames(off) + len(p) for p, off, _ in parts)
    stereo = any(p.ndim == 2 for p, _, _ in parts)
    out = np.zeros((length, 2)) if stereo else np.zeros(length)
    for p, off, g in parts:
        s = frames(off)
        q = p * g
        if stereo and q.ndim == 1:
            q = np.stack([q, q], axis=1)
        out[s:s + len(q)] += q
    return out


def stereo(x, width=0.0):
    if x.ndim == 2:
        return x
    return np.stack([x * (1 - width), x * (1 + width)], axis=1)


def midi(build, end_beats, bpm=120, seed=1):
    song = Song(bpm, seed)
    build(song)
    import os
    import tempfile
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "clip.mid")
        song.write(path, end_beats)
        return trim_tail(fluidsynth(path), -50.0, 0.05)


# ---- reels -----------------------------------------------------------------------------


def reel_start():
    """The reels let go: a latch clack and a motor spinning up."""
    clack = bandpass(noise(0.03, 1), 1500, 6000) * env(0.03, 0.001, 0.006)
    body = np.sin(2 * np.pi * 180 * t_axis(0.06)) * env(0.06, 0.001, 0.02)
    whir = bandpass(noise(0.45, 2), 300, 2400) * env(0.45, 0.12, 0.25) * 0.25
    hum = sine_sweep(70, 150, 0.45) * env(0.45, 0.08, 0.3) * 0.35
    return mix((clack, 0, 0.9), (body, 0, 0.6), (whir, 0.01, 1.0), (hum, 0.0, 1.0))


def reel_stop(seed=3, pitch_hz=110):
    """One reel stops: a padded wooden thunk with a short rattle."""
    thump = np.sin(2 * np.pi * pitch_hz * t_axis(0.16) * (1 + 0.3 * np.exp(-t_axis(0.16) / 0.01))) * env(0.16, 0.001, 0.045)
    knock = bandpass(noise(0.05, seed), 600, 3500) * env(0.05, 0.0005, 0.008)
    wood = np.sin(2 * np.pi * 420 * t_axis(0.08)) * env(0.08, 0.001, 0.018)
    return mix((thump, 0, 0.8), (knock, 0, 0.5), (wood, 0, 0.25))


def wild_stop():
    """A wild lands: the thunk under a bright vibraphone and celesta stab."""
    def build(s):
        s.program(0, 11, volume=120, reverb=70)
        s.program(1, 8, volume=110, reverb=70)
        for p in voicing("Fmaj7", 76):
            s.note(0, p, 0, 1.2, 118)
        for k, p in enumerate([pitch("C6"), pitch("F6"), pitch("A6")]):
            s.note(1, p, 0.05 + k * 0.12, 0.8, 110)
    return mix((stereo(reel_stop(5, 95)), 0, 1.0), (midi(build, 3, 140), 0, 1.0))


def scatter_stop(n):
    """The n-th scatter lands: bells climbing a step higher each time, the
    third with the harp running up and a choir."""
    def build(s):
        s.program(0, 9, volume=120, reverb=80)   # glockenspiel
        s.program(1, 46, volume=110, reverb=80)  # harp
        s.program(2, 52, volume=90, reverb=90)   # choir
        base = pitch("G5") + [0, 0, 4, 7][n]
        for k in range(n + 1):
            s.note(0, base + [0, 4, 7, 12][k], k * 0.18, 1.0, 112)
        if n >= 2:
            for k in range(10):
                s.note(1, pitch("G4") + [0, 2, 4, 7, 9][k % 5] + 12 * (k // 5), 0.1 + k * 0.05, 0.6, 90)
        if n == 3:
            for p in voicing("Gmaj7", 70):
                s.note(2, p, 0.3, 1.6, 84)
    return mix((stereo(reel_stop(7, 120)), 0, 0.7), (midi(build, 4, 120), 0, 1.0))


def shepard(sec, octaves_per_loop, base_hz=110.0, voices=7, pulse_hz=0.0, direction=1):
    """A Shepard-Risset glissando: a tone that keeps rising and never
    arrives, cut so it loops."""
    total = sec + 0.05
    t = t_axis(total)
    out = np.zeros(len(t))
    span = voices
    for k in range(voices):
        pos = (k + direction * t / sec * octaves_per_loop) % span  # octave position 0..span
        f = base_hz * 2 ** pos
        amp = np.exp(-0.5 * ((pos - span / 2) / (span / 5)) ** 2)
        phase = 2 * np.pi * np.cumsum(f) / RATE
        out += amp * np.sin(phase)
    if pulse_hz:
        out *= 0.6 + 0.4 * (0.5 + 0.5 * np.cos(2 * np.pi * pulse_hz * t))
    out /= np.max(np.abs(out))
    return out


def tease_loop(level):
    """The slow reels' tease: a rising Shepard tone with a pulse that gets
    faster, brighter and more insistent with each level; a two-second loop."""
    sec = 2.0
    tone = shepard(sec, 1.0, base_hz=80 + 20 * level, pulse_hz=4.0 * (level + 1), voices=6)
    air = bandpass(noise(sec + 0.05, 10 + level), 2000, 8000) * 0.08 * (0.5 + 0.5 * np.linspace(0, 1, len(tone)))
    sig = tone * 0.8 + air
    st = stereo(sig)
    return cut_loop(st, 0, frames(sec), fade=0.04)


def tease_start(level):
    """The tease begins: a cymbal swelling backwards into the loop."""
    sec = 0.8
    n = noise(sec, 20 + level)
    rise = np.linspace(0, 1, len(n)) ** 3
    swish = bandpass(n, 3000, 12000) * rise * 0.5
    glide = sine_sweep(200 + 60 * level, 800 + 200 * level, sec) * rise * 0.3
    return mix((swish, 0, 1.0), (glide, 0, 1.0))


def tease_resolve():
    """The long tease ends: a low hit and a crash."""
    def build(s):
        s.program(0, 47, volume=120, reverb=60)  # timpani
        s.program(1, 55, volume=100, reverb=70)  # orchestra hit
        s.program(DRUMS, 0, volume=110)
        s.note(0, pitch("D2"), 0, 1, 120)
        s.note(1, pitch("D4"), 0, 0.6, 100)
        s.note(DRUMS, CRASH, 0, 2, 100)
    return midi(build, 4, 120)


def heart_notice():
    """The heart notice: a heartbeat, lub-dub, and a sparkle."""
    def beat(f):
        return np.sin(2 * np.pi * f * t_axis(0.18)) * env(0.18, 0.004, 0.05)
    def build(s):
        s.program(0, 8, volume=110, reverb=80)
        for k, p in enumerate([pitch("E6"), pitch("B6"), pitch("G#6"), pitch("E7")]):
            s.note(0, p, 1.1 + k * 0.09, 0.8, 96)
    return mix((stereo(beat(62)), 0, 0.9), (stereo(beat(55)), 0.16, 0.7), (stereo(beat(62)), 0.55, 0.9),
               (stereo(beat(55)), 0.71, 0.7), (midi(build, 4, 120), 0, 0.9))


def rewind_start():
    """The reel is pulled back: a tape rewinding, pitch falling."""
    sec = 0.6
    tone = sine_sweep(1400, 180, sec) * env(sec, 0.01, 0.4)
    grit = bandpass(noise(sec, 30), 800, 5000) * env(sec, 0.01, 0.3) * 0.3
    return mix((tone, 0, 0.6), (grit, 0, 1.0))


def rewind_loop():
    """The reel turns backwards: a rising warble over fast ticks; loops."""
    sec = 1.5
    tone = shepard(sec, 1.0, base_hz=140, pulse_hz=12.0, voices=6)
    ticks = np.zeros(len(tone))
    click = bandpass(noise(0.01, 31), 2000, 7000) * env(0.01, 0.0005, 0.002)
    for k in range(int(sec * 16)):
        s = frames(k / 16)
        ticks[s:s + len(click)] += click
    sig = tone * 0.6 + ticks * 0.5
    return cut_loop(stereo(sig), 0, frames(sec), fade=0.03)


def rewind_alert():
    """An alert: three rising two-tone calls on muted brass."""
    def build(s):
        s.program(0, 59, volume=120, reverb=50)
        s.program(1, 61, volume=100, reverb=50)
        for k in range(3):
            s.note(0, pitch("E5") + k * 2, k * 0.5, 0.22, 110)
            s.note(0, pitch("B5") + k * 2, k * 0.5 + 0.25, 0.22, 116)
        for p in voicing("E7", 66):
            s.note(1, p, 1.5, 0.5, 110)
    return midi(build, 4, 120)


def cut_in():
    """A cut-in: an orchestra hit with a brass stab and a crash."""
    def build(s):
        s.program(0, 55, volume=110, reverb=70)
        s.program(1, 61, volume=110, reverb=60)
        s.program(DRUMS, 0, volume=110)
        s.note(DRUMS, SNARE, 0, 0.1, 80)
        s.note(DRUMS, SNARE, 0.125, 0.1, 96)
        s.note(DRUMS, SNARE, 0.25, 0.1, 110)
        for p in (pitch("C4"), pitch("G4"), pitch("C5")):
            s.note(0, p, 0.5, 0.6, 116)
        for p in voicing("C7#9", 66):
            s.note(1, p, 0.5, 0.8, 112)
        s.note(DRUMS, CRASH, 0.5, 2, 110)
        s.note(DRUMS, KICK, 0.5, 0.3, 110)
    whoosh = bandpass(noise(0.3, 40), 1000, 7000) * np.linspace(0, 1, frames(0.3)) ** 2 * 0.4
    return mix((stereo(whoosh), 0, 1.0), (midi(build, 4, 120), 0, 1.0))


def whoosh(sec=0.35, seed=41, f0=3000, f1=600):
    n = noise(sec, seed)
    out = np.zeros(len(n))
    steps = 12
    for k in range(steps):
        a, b = k * len(n) // steps, (k + 1) * len(n) // steps
        f = f0 * (f1 / f0) ** (k / steps)
        seg = bandpass(n, f * 0.6, f * 1.6)[a:b]
        out[a:b] = seg
    shape = np.sin(np.pi * np.linspace(0, 1, len(n))) ** 1.5
    return out * shape


def dart_hit():
    """A dart sinks into sisal: a dry thock and the board's small ring."""
    thock = bandpass(noise(0.04, 43), 400, 4000) * env(0.04, 0.0005, 0.006)
    body = np.sin(2 * np.pi * 160 * t_axis(0.1)) * env(0.1, 0.001, 0.025)
    wire = np.sin(2 * np.pi * 2300 * t_axis(0.3)) * env(0.3, 0.001, 0.08) * 0.15
    return mix((thock, 0, 1.0), (body, 0, 0.6), (wire, 0.002, 1.0))


def dart_miss():
    """The dart hits the wall and drops: a flat knock, a clatter."""
    knock = bandpass(noise(0.06, 47), 200, 1800) * env(0.06, 0.001, 0.015)
    clatter = bandpass(noise(0.25, 48), 1500, 6000) * env(0.25, 0.002, 0.04)
    return mix((knock, 0, 1.0), (clatter, 0.18, 0.5), (clatter * 0.6, 0.3, 0.4))


def hit_wild():
    """The hostess's dart strikes a wild: the hit and a rising sparkle."""
    def build(s):
        s.program(0, 9, volume=120, reverb=80)
        s.program(1, 11, volume=110, reverb=70)
        for k, p in enumerate([pitch("C6"), pitch("E6"), pitch("G6"), pitch("C7")]):
            s.note(0, p, 0.05 + k * 0.07, 0.6, 110)
        for p in voicing("Cmaj7", 72):
            s.note(1, p, 0.3, 1.0, 100)
    return mix((stereo(dart_hit()), 0, 1.0), (midi(build, 3, 120), 0, 0.9))


def long_tease():
    """The long tease: strings tremolo and a timpani roll growing for three
    seconds into a hit."""
    def build(s):
        s.program(0, 44, volume=127, reverb=70)  # tremolo strings
        s.program(1, 47, volume=120, reverb=60)
        s.program(DRUMS, 0, volume=110)
        s.ramp(0, 11, 30, 127, 0, 5.5)
        for p in voicing("D7b9", 62) + [pitch("D3")]:
            s.note(0, p, 0, 6, 100)
        for k in range(24):
            s.note(1, pitch("D2"), k * 0.25, 0.25, 50 + k * 3)
        s.note(1, pitch("D2"), 6, 1, 124)
        s.note(DRUMS, CRASH, 6, 2, 110)
    return midi(build, 9, 120)


def reel_tease(reel):
    """Reel 4 or 5 keeps turning: a heartbeat under a rising string line."""
    def build(s):
        s.program(0, 48, volume=120, reverb=60)
        s.program(1, 47, volume=110, reverb=50)
        s.ramp(0, 11, 50, 127, 0, 2.5)
        base = pitch("A4") + (3 if reel == 5 else 0)
        for k in range(6):
            s.note(0, base + k, k * 0.5, 0.5, 90 + k * 4)
            s.note(0, base + k - 12, k * 0.5, 0.5, 80 + k * 4)
        for k in range(6):
            s.note(1, pitch("A1") + (3 if reel == 5 else 0), k * 0.5, 0.3, 80 + k * 6)
    return midi(build, 4, 120)


def wild_expand(size):
    """A wild stretches over its reel: a harp running up with a whoosh,
    the three-high one with a choir over it."""
    def build(s):
        s.program(0, 46, volume=120, reverb=80)
        s.program(1, 52, volume=100, reverb=90)
        s.program(2, 11, volume=110, reverb=70)
        steps = 10 if size == 2 else 16
        for k in range(steps):
            s.note(0, pitch("C4") + [0, 2, 4, 7, 9][k % 5] + 12 * (k // 5), k * 0.04, 0.8, 80 + k * 2)
        for p in voicing("Cmaj7", 74):
            s.note(2, p, steps * 0.04, 1.2, 104)
        if size == 3:
            for p in voicing("Cmaj7", 68):
                s.note(1, p, 0.2, 1.8, 90)
    return mix((stereo(whoosh(0.5, 50, 800, 5000)), 0, 0.4), (midi(build, 4, 120), 0, 1.0))


def frame_effect(colour):
    """The frame notices: blue a soft vibraphone shimmer, green a brighter
    marimba run, red the brass swelling with a tremolo: rising in promise."""
    def build(s):
        if colour == "blue":
            s.program(0, 11, volume=110, reverb=80)
            for k, p in enumerate(voicing("Dmaj7", 72) * 2):
                s.note(0, p + (12 if k >= 4 else 0), k * 0.06, 0.9, 90)
        elif colour == "green":
            s.program(0, 12, volume=120, reverb=70)
            for k in range(10):
                s.note(0, pitch("E5") + [0, 4, 7, 11, 14][k % 5] + 12 * (k // 5), k * 0.05, 0.5, 100)
        else:
            s.program(0, 61, volume=120, reverb=60)
            s.program(1, 44, volume=110, reverb=60)
            s.ramp(0, 11, 50, 127, 0, 1.0)
            for p in voicing("F7#9", 66):
                s.note(0, p, 0, 1.2, 110)
                s.note(1, p - 12, 0, 1.4, 100)
    return midi(build, 4, 120)


def coin(seed, f=None):
    """One medal landing on a pile: a few inharmonic partials that ring."""
    r = rng(seed)
    f = f or r.uniform(2600, 4200)
    sec = 0.25
    t = t_axis(sec)
    out = np.zeros(len(t))
    for ratio, amp, dec in ((1.0, 1.0, 0.06), (1.52, 0.6, 0.05), (2.31, 0.4, 0.035), (3.1, 0.25, 0.025)):
        out += amp * np.sin(2 * np.pi * f * ratio * t + r.uniform(0, 6.28)) * np.exp(-t / dec)
    out += bandpass(r.standard_normal(len(t)), 3000, 9000) * np.exp(-t / 0.004) * 0.5
    return out * np.minimum(1, t / 0.0005)


def coin_shower(count, sec, seed=60):
    """Medals pouring: `count` coins scattered over `sec`, thinning out."""
    r = rng(seed)
    parts = []
    for k in range(count):
        at = sec * (r.uniform(0, 1) ** 1.6)
        pan = r.uniform(-0.6, 0.6)
        c = coin(seed + k + 1)
        parts.append((np.stack([c * (1 - pan), c * (1 + pan)], axis=1), at, r.uniform(0.3, 0.7)))
    return mix(*parts)


def count_ticks(sec, rate, seed=70, loop=False):
    """The count: light ticks, `rate` a second; a loop when asked."""
    tick = coin(seed, 5200)[:frames(0.05)] * env(0.05, 0.0005, 0.012)
    n = frames(sec)
    out = np.zeros(n + frames(0.06))
    k = 0
    while k / rate < sec - 1e-9:
        s = frames(k / rate)
        out[s:s + len(tick)] += tick * (0.8 + 0.2 * (k % 2))
        k += 1
    out = stereo(out)
    return cut_loop(out, 0, n, fade=0.002) if loop else out


def hostess(phrase, sec_beats=120):
    """The hostess hums a phrase (voice 'oohs')."""
    def build(s):
        s.program(0, 53, volume=120, reverb=80)
        s.program(1, 4, volume=80, reverb=70)
        t = 0.0
        for p, d in phrase:
            s.note(0, pitch(p), t, d * 0.95, 104)
            t += d
        for p in voicing("Fmaj7", 64):
            s.note(1, p, 0, t, 56)
    return midi(build, sum(d for _, d in phrase) + 4, sec_beats)


def dart_joy():
    """The crowd is pleased: a cheer of many voices and a brass 'ta-da'."""
    sec = 1.3
    crowd = np.zeros(frames(sec))
    r = rng(80)
    for k in range(14):
        f = r.uniform(250, 700)
        v = bandpass(r.standard_normal(frames(sec)), f, f * 2.5) * (0.5 + 0.5 * np.sin(2 * np.pi * r.uniform(3, 7) * t_axis(sec)))
        crowd += v * env(sec, 0.08, 0.5)
    crowd /= np.max(np.abs(crowd))

    def build(s):
        s.program(0, 61, volume=110, reverb=60)
        s.note(0, pitch("C5"), 0, 0.2, 100)
        for p in voicing("Fmaj7", 70):
            s.note(0, p, 0.25, 0.9, 112)
    return mix((stereo(crowd), 0.05, 0.35), (midi(build, 3, 120), 0, 1.0))


def sad_trombone():
    """Not this time: the trombone's falling wah-wah-wah-waaah."""
    def build(s):
        s.program(0, 57, volume=120, reverb=50)
        notes = [pitch("D4"), pitch("C#4"), pitch("C4"), pitch("B3")]
        for k, p in enumerate(notes):
            s.note(0, p, k * 0.5, 0.45 if k < 3 else 1.4, 100)
        for k in range(12):  # the last note wobbles
            s.bend(0, 400 * np.sin(k * 1.6), 1.5 + k * 0.1)
        s.bend(0, 0, 2.9)
    return midi(build, 5, 120)


def card_win():
    def build(s):
        s.program(0, 9, volume=120, reverb=80)
        s.program(1, 61, volume=110, reverb=60)
        for k, p in enumerate([pitch("C6"), pitch("E6"), pitch("G6"), pitch("C7"), pitch("E7"), pitch("G7")]):
            s.note(0, p, k * 0.08, 0.8, 110)
        for p in voicing("Cmaj7", 68):
            s.note(1, p, 0.5, 1.0, 110)
    return midi(build, 4, 120)


def soft_fall(notes, program=12, bpm=120):
    def build(s):
        s.program(0, program, volume=110, reverb=60)
        for k, p in enumerate(notes):
            s.note(0, pitch(p), k * 0.5, 0.5, 96 - k * 8)
    return midi(build, len(notes) * 0.5 + 3, bpm)


def glass_pick():
    """A glass picked up off the bar: a bright clink and its ring."""
    sec = 0.9
    t = t_axis(sec)
    out = np.zeros(len(t))
    for f, a, d in ((2350, 1.0, 0.35), (3620, 0.6, 0.25), (5110, 0.35, 0.15), (6900, 0.2, 0.08)):
        out += a * np.sin(2 * np.pi * f * t) * np.exp(-t / d) * (1 + 0.02 * np.sin(2 * np.pi * 5 * t))
    out += bandpass(noise(sec, 90), 4000, 12000) * np.exp(-t / 0.003) * 0.6
    return out * np.minimum(1, t / 0.0005)


def glass_reveal():
    """A glass turned over: a clink and a rising shimmer under it."""
    def build(s):
        s.program(0, 8, volume=110, reverb=80)
        for k, p in enumerate([pitch("G5"), pitch("B5"), pitch("D6"), pitch("G6")]):
            s.note(0, p, 0.1 + k * 0.06, 0.6, 96)
    return mix((stereo(glass_pick()), 0, 0.8), (midi(build, 3, 120), 0, 0.9))


def wood_tick(seed=95, f=1800):
    t = t_axis(0.06)
    return (np.sin(2 * np.pi * f * t) * np.exp(-t / 0.012) + bandpass(noise(0.06, seed), 1500, 6000) * np.exp(-t / 0.002) * 0.3)


def panel_stop():
    """A bonus panel locks: a click, a thunk and a bell."""
    def build(s):
        s.program(0, 14, volume=110, reverb=70)  # tubular bell
        s.note(0, pitch("G5"), 0.02, 1.0, 100)
    return mix((stereo(reel_stop(96, 150)), 0, 0.8), (midi(build, 3, 120), 0, 0.8))


def chain_step():
    """The bonus chain moves on a step: a vibraphone arpeggio climbing."""
    def build(s):
        s.program(0, 11, volume=120, reverb=70)
        for k, p in enumerate([pitch("Eb5"), pitch("G5"), pitch("Bb5"), pitch("D6"), pitch("F6")]):
            s.note(0, p, k * 0.07, 0.6, 96 + k * 4)
    return mix((stereo(whoosh(0.4, 97, 700, 4000)), 0, 0.25), (midi(build, 3, 120), 0, 1.0))


def bonus_award():
    def build(s):
        s.program(0, 61, volume=116, reverb=60)
        s.program(1, 9, volume=110, reverb=80)
        s.note(0, pitch("Bb4"), 0, 0.25, 100)
        s.note(0, pitch("D5"), 0.25, 0.25, 104)
        for p in voicing("Ebmaj7", 70):
            s.note(0, p, 0.5, 1.2, 112)
        for k in range(6):
            s.note(1, pitch("Eb6") + [0, 4, 7][k % 3] + 12 * (k // 3), 0.5 + k * 0.08, 0.5, 100)
    return mix((midi(build, 4, 120), 0, 1.0), (coin_shower(12, 1.0, 98), 0.5, 0.5))


def jackpot():
    """The jackpot: the lamps' bells ringing in turn, the band's big chord and
    a pour of medals."""
    def build(s):
        s.program(0, 14, volume=120, reverb=80)  # tubular bells: the lamps
        s.program(1, 61, volume=120, reverb=60)
        s.program(2, 56, volume=110, reverb=60)
        s.program(DRUMS, 0, volume=110)
        for k in range(8):
            s.note(0, pitch("C5") + [0, 4, 7, 12][k % 4], k * 0.15, 0.8, 104)
        for p in voicing("Cmaj7", 66) + [pitch("C3")]:
            s.note(1, p, 1.3, 2.0, 116)
        s.note(2, pitch("G5"), 1.3, 2.0, 110)
        s.note(DRUMS, CRASH, 1.3, 3, 116)
        s.note(DRUMS, KICK, 1.3, 0.3, 116)
    return mix((midi(build, 6, 120), 0, 1.0), (coin_shower(40, 2.0, 99), 0.7, 0.6))


def button_click():
    """A button press: a short soft tick, wood over felt."""
    tick = wood_tick(100, 2200) * 0.6
    thump = np.sin(2 * np.pi * 240 * t_axis(0.03)) * env(0.03, 0.0005, 0.006) * 0.5
    return mix((tick, 0, 1.0), (thump, 0, 1.0))


def popup(opening):
    """A panel opens (a rising soft swish and a ping) or closes (falling)."""
    sw = whoosh(0.22, 110 if opening else 111, 900 if opening else 4000, 4000 if opening else 900) * 0.35
    ping = np.sin(2 * np.pi * (1760 if opening else 1320) * t_axis(0.25)) * env(0.25, 0.002, 0.07) * 0.35
    return mix((sw, 0, 1.0), (ping, 0.12 if opening else 0.0, 1.0))


def medal_get():
    return mix((stereo(coin(120, 3300)), 0, 0.8), (stereo(coin(121, 4400)), 0.07, 0.7))


def chime_win():
    def build(s):
        s.program(0, 11, volume=120, reverb=70)
        for k, p in enumerate([pitch("C6"), pitch("E6"), pitch("G6"), pitch("C7")]):
            s.note(0, p, k * 0.09, 0.6, 104)
    return midi(build, 3, 120)


def time_bonus():
    """The time bonus is ready: a bar bell, two strikes, and medals."""
    def build(s):
        s.program(0, 14, volume=120, reverb=80)
        s.note(0, pitch("E5"), 0, 1.0, 110)
        s.note(0, pitch("A5"), 0.35, 1.2, 110)
    return mix((midi(build, 4, 120), 0, 1.0), (coin_shower(10, 0.8, 130), 0.6, 0.5))


def video_reward():
    """The video's reward: a bright 'ta-da' and a short pour of medals."""
    def build(s):
        s.program(0, 56, volume=116, reverb=60)
        s.program(1, 9, volume=110, reverb=80)
        s.note(0, pitch("G4"), 0, 0.2, 100)
        for p in voicing("Cmaj7", 70):
            s.note(0, p, 0.25, 1.0, 112)
        for k in range(5):
            s.note(1, pitch("C6") + [0, 4, 7, 12, 16][k], 0.25 + k * 0.07, 0.5, 100)
    return mix((midi(build, 4, 120), 0, 1.0), (coin_shower(16, 1.2, 140), 0.4, 0.5))


def count_bed(sec, seed=72, loop=False):
    """Under a count: a soft glitter of small bells, the ticks' bed (the
    ticks themselves follow the count as it runs)."""
    r = rng(seed)
    total = sec + 0.3
    out = np.zeros(frames(total))
    notes = [pitch(n) for n in ("C7", "D7", "E7", "G7", "A7", "C8")]
    t = t_axis(0.3)
    for k in range(int(sec * 14)):
        f = 440.0 * 2 ** ((r.choice(notes) - 69) / 12)
        glint = np.sin(2 * np.pi * f * t) * np.exp(-t / 0.05) * r.uniform(0.3, 1.0)
        s = frames(k / 14 + r.uniform(0, 0.03))
        out[s:s + len(glint)] += glint
    air = bandpass(noise(total, seed + 1), 6000, 11000) * 0.15
    sig = stereo(out * 0.5 + air)
    return cut_loop(sig, 0, frames(sec), fade=0.05) if loop else trim_tail(sig, -50.0, 0.05)
