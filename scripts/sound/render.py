"""Turning notes and samples into the game's files: FluidSynth renders MIDI
with the General MIDI soundfont, numpy cuts loops and levels them, ffmpeg
measures loudness (EBU R128) and oggenc writes Ogg Vorbis."""
import os
import re
import subprocess
import tempfile

import numpy as np

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def fluidsynth(midi_path, channels=2):
    """Renders a MIDI file to float samples (frames x 2)."""
    with tempfile.NamedTemporaryFile(suffix=".raw", delete=False) as f:
        raw = f.name
    try:
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-o", "synth.chorus.active=0", "-o", "synth.cpu-cores=2",
                        "-F", raw, SOUNDFONT, midi_path], check=True, stdout=subprocess.DEVNULL)
        data = np.fromfile(raw, dtype="<f4").reshape(-1, 2).astype(np.float64)
    finally:
        os.unlink(raw)
    return data


def render_song(song, end_beat, workdir, name):
    path = os.path.join(workdir, name + ".mid")
    song.write(path, end_beat)
    return fluidsynth(path)


def seconds(beats, bpm):
    return beats * 60.0 / bpm


def frames(sec):
    return int(round(sec * RATE))


def cut_loop(audio, start, length, fade=0.03):
    """The loop [start, start+length) of a render that plays the loop body
    again after it. Its head is crossfaded from what follows its end, so the
    last sample runs into the first as the render itself ran on: no click,
    no gap, and the tails of the notes before the loop are kept."""
    seg = audio[start:start + length].copy()
    n = frames(fade)
    after = audio[start + length:start + length + n]
    w = np.linspace(0.0, 1.0, n)[:, None]
    seg[:n] = after * (1.0 - w) + seg[:n] * w
    return seg


def trim_tail(audio, threshold_db=-70.0, keep=0.05):
    """Cuts silence after a one-shot's last sound, with a short fade."""
    level = np.max(np.abs(audio), axis=1) if audio.ndim == 2 else np.abs(audio)
    thr = 10 ** (threshold_db / 20)
    idx = np.nonzero(level > thr)[0]
    end = min(len(audio), (idx[-1] if len(idx) else 0) + frames(keep))
    out = audio[:max(end, 1)].copy()
    n = min(len(out), frames(0.12))
    out[len(out) - n:] *= np.linspace(1.0, 0.0, n)[:, None] if out.ndim == 2 else np.linspace(1.0, 0.0, n)
    return out


def limit(audio, ceiling_db=-1.5, release=0.08):
    """A look-ahead peak limiter: no sample passes `ceiling_db`, gain
    recovers smoothly after a peak."""
    ceiling = 10 ** (ceiling_db / 20)
    peak = np.max(np.abs(audio), axis=1) if audio.ndim == 2 else np.abs(audio)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-9))
    block = 64
    nb = (len(need) + block - 1) // block
    padded = np.ones(nb * block)
    padded[:len(need)] = need
    g = padded.reshape(nb, block).min(axis=1)
    # look ahead one block, hold, release exponentially
    g = np.minimum(g, np.concatenate([g[1:], [1.0]]))
    coef = np.exp(-block / (release * RATE))
    out = np.empty_like(g)
    cur = 1.0
    for i, v in enumerate(g):
        cur = v if v < cur else v + (cur - v) * coef
        out[i] = cur
    gain = np.repeat(out, block)[:len(need)]
    gain = np.convolve(gain, np.ones(block) / block, mode="same")
    gain = np.minimum(gain, need)
    return audio * (gain[:, None] if audio.ndim == 2 else gain)


def write_wav(path, audio):
    import wave
    a = np.clip(audio, -1.0, 1.0)
    pcm = (a * 32767.0).round().astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(2 if a.ndim == 2 else 1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def loudness(path):
    """Integrated loudness (LUFS) and true peak (dBFS) of a file."""
    r = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af", "ebur128=peak=true",
                        "-f", "null", "-"], capture_output=True, text=True)
    text = r.stderr
    summary = text[text.rfind("Summary:"):]
    i = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    peak_m = re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    peak = float(peak_m.group(1)) if peak_m else float("nan")
    return i, peak


def normalise_loudness(audio, target_lufs, workdir, ceiling_db=-1.5):
    tmp = os.path.join(workdir, "measure.wav")
    write_wav(tmp, audio * 0.5)
    measured, _ = loudness(tmp)
    measured += 6.0206
    gain = 10 ** ((target_lufs - measured) / 20)
    out = limit(audio * gain, ceiling_db)
    # the limiter takes a little level off the peaks: measure and top up once
    write_wav(tmp, out * 0.5)
    again, _ = loudness(tmp)
    again += 6.0206
    if abs(again - target_lufs) > 0.3:
        out = limit(out * 10 ** ((target_lufs - again) / 20), ceiling_db)
    return out


def normalise_peak(audio, peak_db=-3.0):
    p = np.max(np.abs(audio))
    return audio if p <= 0 else audio * (10 ** (peak_db / 20) / p)


def encode(audio, path, quality, comment=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as f:
        wav = f.name
    try:
        write_wav(wav, audio)
        cmd = ["oggenc", "-Q", "-q", str(quality), "--resample", str(RATE), "-o", path]
        # A fixed serial number, so a file made again is the same bytes.
        cmd += ["--serial", "20270104"]
        if comment:
            cmd += ["-c", comment]
        subprocess.run(cmd + [wav], check=True)
    finally:
        os.unlink(wav)


def decode(path):
    """An Ogg file's samples (frames x channels) as oggdec gives them back."""
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as f:
        wav = f.name
    try:
        subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True)
        import wave
        with wave.open(wav, "rb") as w:
            ch = w.getnchannels()
            data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
    finally:
        os.unlink(wav)
    return data.reshape(-1, ch)
