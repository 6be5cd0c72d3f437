"""A small Standard MIDI File writer and the jazz vocabulary the game's music
is written in: chords, voicings, a walking bass, swung drums and comping.

Everything here is deterministic: the same arguments give the same notes,
so the rendered files can be made again bit for bit from this folder.
"""
import random
import struct

# ---- notes and chords -------------------------------------------------------------

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Intervals over the root for each chord quality (root first).
QUALITIES = {
    "maj7": [0, 4, 7, 11, 14],
    "6": [0, 4, 7, 9, 14],
    "m7": [0, 3, 7, 10, 14],
    "m9": [0, 3, 7, 10, 14],
    "m6": [0, 3, 7, 9, 14],
    "7": [0, 4, 7, 10, 14],
    "9": [0, 4, 7, 10, 14],
    "13": [0, 4, 7, 10, 21],
    "7b9": [0, 4, 7, 10, 13],
    "7#9": [0, 4, 7, 10, 15],
    "m7b5": [0, 3, 6, 10, 14],
    "dim7": [0, 3, 6, 9, 14],
    "7sus": [0, 5, 7, 10, 14],
    "maj7#11": [0, 4, 7, 11, 18],
}


def pitch(name):
    """'F#4' -> MIDI number (C4 = 60)."""
    letter = name[0]
    rest = name[1:]
    acc = 0
    while rest and rest[0] in "#b":
        acc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_NAMES[letter] + acc


def chord(symbol):
    """'Bbm7' -> (root pitch class, intervals)."""
    root = NOTE_NAMES[symbol[0]]
    rest = symbol[1:]
    if rest[:1] in ("#", "b") and not rest.startswith("b9"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return root % 12, QUALITIES[rest]


def chord_tones(symbol):
    root, iv = chord(symbol)
    return [(root + i) % 12 for i in iv]


def scale_for(symbol):
    """The pitch classes a line may use over the chord."""
    root, iv = chord(symbol)
    q = symbol.lstrip("ABCDEFG#b")
    if q.startswith("m7b5"):
        steps = [0, 1, 3, 5, 6, 8, 10]
    elif q.startswith("m"):
        steps = [0, 2, 3, 5, 7, 9, 10]
    elif q.startswith("maj") or q == "6":
        steps = [0, 2, 4, 5, 7, 9, 11]
    elif q.startswith("dim"):
        steps = [0, 2, 3, 5, 6, 8, 9, 11]
    elif q == "7sus":
        steps = [0, 2, 5, 7, 9, 10]
    else:
        steps = [0, 2, 4, 5, 7, 9, 10]
        if "b9" in q or "#9" in q:
            steps = [0, 1, 3, 4, 7, 9, 10]
    return [(root + s) % 12 for s in steps]


def nearest(pc_list, target, low=0, high=127):
    best = None
    for p in range(low, high + 1):
        if p % 12 in pc_list and (best is None or abs(p - target) < abs(best - target)):
            best = p
    return best


def voicing(symbol, center=60):
    """A rootless four-note voicing (3 7 9 5 or 7 9 3 5) near `center`."""
    root, iv = chord(symbol)
    third, fifth, seventh, ninth = iv[1], iv[2], iv[3], iv[4]
    a = [third, fifth, seventh, ninth]
    b = [seventh, ninth, third + 12, fifth + 12]
    best = None
    for shape in (a, b):
        for octave in range(2, 7):
            notes = [12 * octave + root + i for i in shape]
            score = abs(sum(notes) / 4 - center)
            if best is None or score < best[0]:
                best = (score, notes)
    return sorted(best[1])


# ---- the file ----------------------------------------------------------------------

TPB = 480  # ticks per beat


class Song:
    """Notes in beats on numbered channels; written as a type 0 file."""

    def __init__(self, bpm, seed=1):
        self.bpm = bpm
        self.events = []  # (tick, order, bytes)
        self.rng = random.Random(seed)
        self.tempo_at(0, bpm)

    def tempo_at(self, beat, bpm):
        us = int(round(60_000_000 / bpm))
        self._add(beat, 0, bytes([0xFF, 0x51, 3]) + us.to_bytes(3, "big"))

    def _add(self, beat, order, data):
        self.events.append((int(round(beat * TPB)), order, data))

    def program(self, ch, prog, beat=0, volume=100, pan=64, reverb=40, chorus=0):
        self._add(beat, 1, bytes([0xC0 | ch, prog]))
        self.cc(ch, 7, volume, beat)
        self.cc(ch, 10, pan, beat)
        self.cc(ch, 91, reverb, beat)
        self.cc(ch, 93, chorus, beat)
        self.cc(ch, 11, 127, beat)

    def cc(self, ch, number, value, beat):
        self._add(beat, 2, bytes([0xB0 | ch, number, max(0, min(127, int(value)))]))

    def ramp(self, ch, number, start, end, beat, beats, steps=16):
        for i in range(steps + 1):
            self.cc(ch, number, start + (end - start) * i / steps, beat + beats * i / steps)

    def bend(self, ch, value, beat):
        v = max(0, min(16383, int(8192 + value)))
        self._add(beat, 2, bytes([0xE0 | ch, v & 0x7F, v >> 7]))

    def note(self, ch, p, beat, beats, vel=90):
        if p is None or beats <= 0:
            return
        vel = max(1, min(127, int(vel)))
        self._add(beat, 4, bytes([0x90 | ch, p, vel]))
        self._add(beat + beats, 3, bytes([0x80 | ch, p, 0]))

    def write(self, path, end_beat):
        self._add(end_beat, 9, bytes([0xFF, 0x2F, 0]))
        self.events.sort(key=lambda e: (e[0], e[1]))
        track = bytearray()
        last = 0
        for tick, _, data in self.events:
            track += varlen(tick - last) + data
            last = tick
            if data[:2] == b"\xff\x2f":
                break
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPB))
            f.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


# ---- players -----------------------------------------------------------------------

DRUMS = 9
KICK, SIDE, SNARE, HAT_CLOSED, HAT_PEDAL, HAT_OPEN, CRASH, RIDE, RIDE_BELL, SPLASH = 36, 37, 38, 42, 44, 46, 49, 51, 53, 55
BRUSH = 40  # electric snare, soft: reads as a brush swirl at low velocity
SHAKER, CABASA, CLAVES, CONGA_LO, CONGA_HI, RIM = 70, 69, 75, 64, 63, 37
TIMPANI_ROLL = 0


def swing(beat, amount):
    """Moves an off-beat eighth later: amount 0 straight, 1/3 full triplet swing."""
    whole = int(beat)
    frac = beat - whole
    if abs(frac - 0.5) < 1e-6:
        return whole + 0.5 + amount * 0.5
    return beat


def walking_bass(song, ch, chords, start, beats_per_chord, vel=96, low=28, high=55):
    """A walking line: the root on each chord's first beat, chord and scale
    tones between, and a chromatic or scale step into the next root."""
    rng = song.rng
    beat = start
    prev = None
    for i, sym in enumerate(chords):
        root = chord(sym)[0]
        nxt = chords[(i + 1) % len(chords)]
        nroot = chord(nxt)[0]
        target = nearest([root], prev if prev is not None else 40, low, high)
        tones = chord_tones(sym)
        line = [target]
        for k in range(1, beats_per_chord):
            if k == beats_per_chord - 1:
                ntarget = nearest([nroot], line[-1], low, high)
                step = rng.choice([-1, 1])
                cand = ntarget + step
                line.append(cand if low <= cand <= high else ntarget - step)
            else:
                pool = tones if rng.random() < 0.7 else scale_for(sym)
                up = line[-1] < (low + high) // 2 + rng.randint(-4, 4)
                choices = [p for p in range(line[-1] - 7, line[-1] + 8)
                           if p % 12 in pool and p != line[-1] and low <= p <= high and ((p > line[-1]) == up)]
                line.append(rng.choice(choices) if choices else line[-1])
        for k, p in enumerate(line):
            accent = 8 if k == 0 else 0
            song.note(ch, p, beat + k, 0.92, vel + accent + rng.randint(-6, 6))
        prev = line[-1]
        beat += beats_per_chord


def two_feel_bass(song, ch, chords, start, beats_per_chord, vel=92, low=28, high=52):
    beat = start
    for sym in chords:
        root = chord(sym)[0]
        r = nearest([root], 38, low, high)
        song.note(ch, r, beat, 1.8, vel)
        if beats_per_chord >= 4:
            fifth = (root + 7) % 12
            song.note(ch, nearest([fifth], r + 5, low, high), beat + 2, 1.8, vel - 8)
        beat += beats_per_chord


def swing_drums(song, start, bars, amount=0.3, vel=70, brushes=False, fills=True, crash_first=False):
    rng = song.rng
    for bar in range(bars):
        b0 = start + bar * 4
        if brushes:
            for k in range(8):
                song.note(DRUMS, BRUSH, swing(b0 + k * 0.5, amount), 0.4, 26 + rng.randint(0, 10))
        for beat in range(4):
            song.note(DRUMS, RIDE, b0 + beat, 0.9, vel + (6 if beat % 2 else 0) + rng.randint(-5, 5))
            if beat % 2 == 1:
                song.note(DRUMS, RIDE, swing(b0 + beat + 0.5, amount), 0.4, vel - 14 + rng.randint(-4, 4))
                song.note(DRUMS, HAT_PEDAL, b0 + beat, 0.3, vel - 10)
        song.note(DRUMS, KICK, b0, 0.3, 34 + rng.randint(0, 8))
        if not brushes and rng.random() < 0.5:
            song.note(DRUMS, SNARE, swing(b0 + rng.choice([1.5, 2.5, 3.5]), amount), 0.2, 30 + rng.randint(0, 14))
        if fills and bar % 8 == 7:
            for k, t in enumerate([3.0, 3.5, 3.667 if amount > 0.2 else 3.75]):
                song.note(DRUMS, SNARE, b0 + t, 0.2, 60 + 10 * k)
        if crash_first and bar == 0:
            song.note(DRUMS, CRASH, b0, 2, vel + 10)


def comp(song, ch, chords, start, beats_per_chord, center=62, vel=62, amount=0.3, style="charleston"):
    """Chords struck the way a jazz pianist comps: on one and the 'and' of
    two, anticipated now and then, held short."""
    rng = song.rng
    beat = start
    for i, sym in enumerate(chords):
        v = voicing(sym, center)
        if style == "pad":
            hits = [(0, beats_per_chord * 0.98)]
        elif style == "bossa":
            pattern = [(0, 0.9), (1.5, 0.4), (2.5, 0.9), (3.5, 0.4)] if beats_per_chord == 4 else [(0, 0.9), (1.5, 0.4)]
            hits = pattern
        elif style == "stabs":
            hits = [(0, 0.35), (1.5, 0.35)] if rng.random() < 0.6 else [(0.5, 0.35), (2.5, 0.5)]
            if beats_per_chord < 4:
                hits = [(0, 0.35)] if rng.random() < 0.5 else [(0.5, 0.35), (1.5, 0.3)]
        else:
            if beats_per_chord >= 4:
                hits = rng.choice([[(0, 1.2), (1.5, 0.6)], [(0, 0.6), (2.5, 1.0)], [(-0.5, 1.0), (2, 0.8)]])
            else:
                hits = rng.choice([[(0, 0.9)], [(-0.5, 1.0)], [(0.5, 0.8)]])
        for off, length in hits:
            t = beat + off
            if t < start:
                t = beat
            t = swing(t, amount) if style != "bossa" else t
            for k, p in enumerate(v):
                song.note(ch, p, t + 0.01 * k, length, vel + rng.randint(-6, 6))
        beat += beats_per_chord


RHYTHMS = [
    # one bar each: (onset, length) in beats
    [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
    [(0.5, 0.5), (1, 0.5), (1.5, 1.5), (3, 1)],
    [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 2)],
    [(0, 3), (3, 0.5), (3.5, 0.5)],
    [(1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 1.5)],
    [(0, 1), (1, 1), (2, 2)],
    [(0.5, 1), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)],
    [(0, 2.5), (2.5, 0.5), (3, 0.5), (3.5, 0.5)],
]


def melody(song, ch, chords, start, beats_per_chord, low, high, vel=92, amount=0.3, motif_seed=0,
           rest_last=True, density=1.0):
    """A head: two-bar phrases built from a motif (rhythm and contour)
    that comes back on the chords it meets, answered with a variation, with
    chord tones on the strong beats and scale steps between."""
    rng = random.Random(motif_seed)
    beats = len(chords) * beats_per_chord
    bars = int(beats // 4)
    bar_chords = []
    for bar in range(bars):
        row = []
        for b in range(4):
            idx = int((bar * 4 + b) // beats_per_chord)
            row.append(chords[min(idx, len(chords) - 1)])
        bar_chords.append(row)
    motif_a = [rng.choice(RHYTHMS), rng.choice(RHYTHMS)]
    motif_b = [rng.choice(RHYTHMS), rng.choice(RHYTHMS)]
    contour_a = [rng.choice([-2, -1, 1, 2, 3]) for _ in range(12)]
    contour_b = [rng.choice([-3, -1, 1, 2]) for _ in range(12)]
    cur = (low + high) // 2
    for bar in range(bars):
        phrase = bar // 2
        which = (motif_a, contour_a) if phrase % 4 in (0, 2) else (motif_b, contour_b)
        rhythm = which[0][bar % 2]
        contour = which[1]
        if rest_last and bar % 4 == 3:
            rhythm = [r for r in rhythm if r[0] < 2] or [(0, 2)]
        if density < 1.0 and rng.random() > density:
            continue
        for k, (on, length) in enumerate(rhythm):
            sym = bar_chords[bar][min(3, int(on))]
            strong = abs(on - round(on)) < 1e-6 and int(on) % 2 == 0
            pool = chord_tones(sym)[1:] if strong else scale_for(sym)
            step = contour[(k + bar) % len(contour)]
            target = cur + step * (2 if strong else 1)
            if target > high - 2:
                target = cur - 3
            if target < low + 2:
                target = cur + 3
            p = nearest(pool, target, low, high)
            cur = p
            t = swing(start + bar * 4 + on, amount)
            song.note(ch, p, t, length * 0.95, vel + (6 if strong else -4) + rng.randint(-5, 5))


def improvise(song, ch, chords, start, beats_per_chord, low, high, vel=88, amount=0.3, seed=0, busy=0.6):
    """A solo: eighth-note lines that outline each chord, broken into
    phrases with breaths, ending phrases on a chord tone."""
    rng = random.Random(seed)
    beat = start
    total = len(chords) * beats_per_chord
    cur = (low + high) // 2
    t = 0.0
    direction = 1
    while t < total - 0.5:
        phrase_len = rng.choice([3, 4, 5, 6, 7])
        length = 0
        while length < phrase_len * 2 and t < total - 0.5:
            idx = min(len(chords) - 1, int(t // beats_per_chord))
            sym = chords[idx]
            on_beat = abs(t - round(t)) < 1e-6
            pool = chord_tones(sym) if on_beat else scale_for(sym)
            if rng.random() < 0.2:
                direction = -direction
            cand = [p for p in range(cur - 4, cur + 5) if p % 12 in pool and p != cur and low <= p <= high
                    and (p - cur) * direction > 0]
            if not cand:
                direction = -direction
                cand = [p for p in range(cur - 4, cur + 5) if p % 12 in pool and p != cur and low <= p <= high]
            cur = rng.choice(cand) if cand else cur
            dur = 0.5
            if rng.random() > busy:
                dur = 1.0
            if rng.random() < 0.08 and dur == 0.5:
                # a triplet turn
                for k in range(3):
                    song.note(ch, cur + [0, 2, 0][k], beat + t + k / 3, 1 / 3, vel - 6)
                t += 1.0
                length += 2
                continue
            song.note(ch, cur, swing(beat + t, amount), dur * 0.9, vel + (6 if on_beat else -6) + rng.randint(-6, 6))
            t += dur
            length += dur * 2
        # end the phrase on a chord tone, held, then breathe
        idx = min(len(chords) - 1, int(t // beats_per_chord))
        p = nearest(chord_tones(chords[idx]), cur, low, high)
        if t < total - 1:
            song.note(ch, p, swing(beat + t, amount), 1.0, vel)
            cur = p
        t = float(int(t + 0.5)) + rng.choice([1.0, 1.5, 2.0])
