"""Mono signals as lists of floats: SoX effects, and the few things SoX cannot do (values that move)."""

import math
import random
import subprocess
from array import array
from bisect import bisect_right
from itertools import accumulate
from operator import add

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
SOX = ["sox", "-R", "-V1"]  # -R: the same noise on every run
SOX_HEADROOM = 0.05  # SoX clips between effects, so it is fed quietly
SILENCE = 0.002  # of the peak
FORMANTS = {"a": (800, 1250, 2700), "i": (320, 2300, 3000), "u": (350, 1000, 2400),
            "e": (520, 1900, 2600), "o": (500, 850, 2600)}


def samples(seconds):
    return round(float(seconds) * RATE)


def decibels(level):
    return 10 ** (float(level) / 20)


def peak(signal):
    return max(max(signal), -min(signal))


def scaled(signal, factor):
    return [x * factor for x in signal]


def normalised(signal, to=1.0):
    if not any(signal):
        raise ValueError("it is silent")
    return scaled(signal, to / peak(signal))


def limited(signal, ceiling):
    """Leaves the lower two thirds alone and rounds off the rest."""
    knee, rest = ceiling * 2 / 3, ceiling / 3
    return [x if abs(x) <= knee else math.copysign(knee + rest * math.tanh((abs(x) - knee) / rest), x)
            for x in signal]


def trimmed(signal):
    floor = peak(signal) * SILENCE
    return signal[:next(i for i in range(len(signal), 0, -1) if abs(signal[i - 1]) > floor)]


def contour(text, count):
    """`count` values along "a>b>c"; the points are evenly spaced unless placed, as in "0>1@0.1>0"."""
    points = [point.partition("@") for point in text.split(">")]
    values = [float(value) for value, _, _ in points]
    if len(values) == 1 or count == 1:
        return values[:1] * count
    places = [float(at) if at else i / (len(points) - 1) for i, (_, _, at) in enumerate(points)]
    if places != sorted(set(places)):
        raise ValueError(f"the points of {text} are out of order")
    result = []
    for i in range(count):
        at = i / (count - 1)
        k = min(bisect_right(places, at), len(places) - 1)
        share = (at - places[k - 1]) / (places[k] - places[k - 1])
        result.append(values[k - 1] + (values[k] - values[k - 1]) * share)
    return result


def mix_into(target, signal, start):
    end = start + len(signal)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = map(add, target[start:end], signal)


def at_speed(signal, speed):
    if speed == 1:
        return signal
    places = (i * speed for i in range(int((len(signal) - 1) / speed)))
    return [signal[int(p)] + (signal[int(p) + 1] - signal[int(p)]) * (p % 1) for p in places]


def soften_edges(signal, head, tail):
    for i in range(head):
        signal[i] *= i / head
    for i in range(tail):
        signal[-1 - i] *= i / tail


def _biquad(b, a):
    return ["biquad", *(f"{c:.12g}" for c in (*b, *a))]


def _k_weighting():
    """BS.1770's filter for loudness: the head's lift above 1.5 kHz, then a high-pass below about 40 Hz."""
    k, q, lift = math.tan(math.pi * 1681.974450955533 / RATE), 0.7071752369554196, 10 ** (3.999843853973347 / 20)
    band = lift ** 0.4996667741545416
    shelf = _biquad((lift + band * k / q + k * k, 2 * (k * k - lift), lift - band * k / q + k * k),
                    (1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k))
    k, q = math.tan(math.pi * 38.13547087602444 / RATE), 0.5003270373238773
    norm = 1 + k / q + k * k
    return [*shelf, *_biquad((1, -2, 1), (1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm))]


K_WEIGHTING = _k_weighting()


def lufs(energy):
    """BS.1770 loudness of a mean square, both sides added; quieter than -90 counts as -90."""
    return -0.691 + 10 * math.log10(max(energy, 1e-9))


def loudness(signal):
    """In LUFS, of the loudest 400 ms as the game plays it, on both sides; a shorter sound counts as 400 ms."""
    headroom = 0.25  # the shelf lifts, and SoX clips
    weighted = run_sox([*RAW, "-", *RAW, "-", *K_WEIGHTING], scaled(signal, headroom))
    energy, window = list(accumulate((x * x for x in weighted), initial=0.0)), samples(0.4)
    last = len(weighted)
    loudest = max(energy[min(i + window, last)] - energy[i] for i in range(0, max(1, last - window + 1), 256))
    return lufs(2 * loudest / window / headroom ** 2)


def run_sox(arguments, signal=()):
    output = subprocess.run(SOX + arguments, input=array("f", signal).tobytes(), stdout=subprocess.PIPE,
                            check=True).stdout
    return array("f", output).tolist()


def sox_effects(signal, *effects):
    return run_sox([*RAW, "-", *RAW, "-", *effects], normalised(signal, SOX_HEADROOM))


# Sources

def _saw(phase, step):
    """A sawtooth whose jump is rounded off, which keeps aliasing down."""
    if phase < step:
        return 2 * phase - 1 + (1 - phase / step) ** 2
    if phase > 1 - step:
        return 2 * phase - 1 - (1 + (phase - 1) / step) ** 2
    return 2 * phase - 1


WAVES = {
    "sine": lambda phase, step: math.sin(math.tau * phase),
    "triangle": lambda phase, step: 4 * abs((phase + 0.75) % 1 - 0.5) - 1,
    "saw": _saw,
    "square": lambda phase, step: _saw(phase, step) - _saw((phase + 0.5) % 1, step),
}


def tone(wave, seconds, pitch, vibrato="0", depth="0", rough="0"):
    """An oscillator. `depth` (of the vibrato) and `rough` (chance, each cycle) are shares of the pitch."""
    count, form, chance = samples(seconds), WAVES[wave], random.Random(pitch)
    signal, phase, jitter, turn = [], 0.0, 1.0, math.tau * float(vibrato) / RATE
    for i, (hertz, swing) in enumerate(zip(contour(pitch, count), contour(depth, count))):
        step = hertz * jitter * (1 + swing * math.sin(turn * i)) / RATE
        signal.append(form(phase, step))
        phase += step
        if phase >= 1:
            phase -= 1
            jitter = 1 + float(rough) * chance.uniform(-1, 1)
    soften_edges(signal, samples(0.002), samples(0.004))
    return signal


def noise(seconds, colour="white"):
    return run_sox(["-r", str(RATE), "-n", *RAW, "-", "synth", seconds, colour + "noise", "vol", "0.5"])


def ring(seconds, pitch, *ratios):
    """A struck body: `pitch` and its overtones, each weaker and shorter than the one before."""
    signal = []
    for k, ratio in enumerate((1, *ratios)):
        turn = math.tau * float(pitch) * float(ratio) / RATE
        if turn < math.pi:
            partial = [0.7 ** k * math.sin(turn * i) for i in range(samples(float(seconds) / (1 + 0.35 * k)))]
            mix_into(signal, decay(partial, "0.0005"), 0)
    return signal


# Stages

def decay(signal, attack="0.001"):
    """Rises for `attack` seconds and dies away by 50 dB."""
    rise, fall = samples(attack), math.log(decibels(-50)) / len(signal)
    return [x * min(1, i / rise) * math.exp(fall * i) for i, x in enumerate(signal)]


def shape(signal, levels):
    return [x * level for x, level in zip(signal, contour(levels, len(signal)))]


def sweep(signal, centre, q="2"):
    """A band-pass whose centre moves (a trapezoidal state-variable filter)."""
    result, damping, band_state, low_state = [], 1 / float(q), 0.0, 0.0
    for x, hertz in zip(signal, contour(centre, len(signal))):
        g = math.tan(math.pi * hertz / RATE)
        band = (band_state + g * (x - low_state)) / (1 + g * (g + damping))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        result.append(band)
    return result


def vowel(signal, vowels, size="1"):
    """A mouth moving through vowels such as "iau"; a `size` above 1 is a smaller, brighter throat."""
    result = []
    for k, weight in enumerate((1, 0.8, 0.4)):
        centres = ">".join(str(FORMANTS[v][k] * float(size)) for v in vowels)
        mix_into(result, scaled(sweep(signal, centres, "6"), weight), 0)
    return result


def grain(signal, per_second):
    """Breaks a steady sound into crackles."""
    chance, odds, level, result = random.Random(len(signal)), float(per_second) / RATE, 0.0, []
    for x in signal:
        level = chance.random() ** 2 if chance.random() < odds else level * 0.992
        result.append(x * level)
    return result


def room(signal, size):
    """Reverberation; `size` is 0 to 100."""
    return trimmed(sox_effects(signal, "pad", "0", "2", "reverb", size, "50", size, "0", "5", "-3"))


SOURCES = {f.__name__: f for f in (tone, noise, ring)}
STAGES = {f.__name__: f for f in (decay, shape, sweep, vowel, grain, room)}
