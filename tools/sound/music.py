"""Renders one ABC score as a track that loops."""

import re
from fractions import Fraction

import dsp
import measure
import score

LEAD_IN = 0.08  # seconds; the catalogue starts every track this far in
LOUDNESS = -22  # LUFS once the catalogue volume is applied: under the effects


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
        # What rings beyond the last bar is laid over the first; in front goes what comes before the start on
        # a repetition, rising from silence, so that a repetition neither dips nor loses a note.
        tail, loop, lead = wave + ".tail.wav", wave + ".loop.wav", wave + ".lead.wav"
        dsp.run_sox([wave, tail, "trim", length])
        dsp.run_sox(["-m", wave, tail, loop, "trim", "0", length, "highpass", "40"])
        dsp.run_sox([loop, lead, "trim", f"-{LEAD_IN}", "fade", "t", str(LEAD_IN)])
        gain = dsp.decibels(LOUDNESS - measure.integrated(loop)) / float(volume)
        dsp.run_sox([lead, loop, "-C", "4", str(target), "vol", str(gain)])
