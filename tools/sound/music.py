"""Renders one ABC score as a track that loops."""

import re
import subprocess
from fractions import Fraction

import dsp
import score

LEAD_IN = 0.08  # seconds; the catalogue starts every track this far in
LOUDNESS = -25  # dBFS RMS once the catalogue volume is applied: under the effects
EDGE = "0.004"  # seconds of fade that keep a late repetition from clicking


def header(abc, pattern):
    match = re.search(f"^{pattern}", abc, re.MULTILINE)
    if not match:
        raise ValueError(f"no line matches {pattern}")
    return match.groups()


def duration(abc):
    """In seconds. Scores are written out without repeat signs, so bar lines can be counted."""
    voices = re.split(r"^V:.*$", abc, flags=re.MULTILINE)[1:]
    bars = {re.sub("%.*", "", voice).count("|") for voice in voices}
    if len(bars) != 1:
        raise ValueError(f"the voices differ in length: {sorted(bars)} bars")
    (metre,), (beat, tempo) = header(abc, r"M:(\S+)"), header(abc, r"Q:(\S+)=(\d+)")
    return float(bars.pop() * Fraction(metre) / Fraction(beat) * 60 / int(tempo))


def render(source, target, sound_font):
    abc = source.read_text()
    length = f"{dsp.samples(duration(abc))}s"
    (volume,) = header(abc, r"% catalogue volume ([\d.]+)")
    with score.performance(abc, sound_font, reverb=True) as wave:
        # What rings beyond the last bar is laid over the first.
        tail, loop = wave + ".tail.wav", wave + ".loop.wav"
        dsp.run_sox([wave, tail, "trim", length])
        dsp.run_sox(["-m", wave, tail, loop, "trim", "0", length, "highpass", "40"])
        report = subprocess.run(["sox", loop, "-n", "stats"], capture_output=True, text=True, check=True)
        (level,) = header(report.stderr, r"RMS lev dB\s+(\S+)")
        gain = dsp.decibels(LOUDNESS - float(level)) / float(volume)
        dsp.run_sox([loop, "-C", "4", str(target), "vol", str(gain), "fade", "t", EDGE, "-0", EDGE,
                     "pad", str(LEAD_IN)])
