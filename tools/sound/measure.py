"""Measures the rendered sounds as the game plays them, row by row of the catalogue, and with --check holds
them to the limits below. See docs/sound.md."""

import argparse
import hashlib
import math
import re
import statistics
import subprocess
import sys
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from operator import mul
from pathlib import Path

import dsp

RATE = dsp.RATE
FLOOR = -90  # dB; quieter counts as silence

# The limits that --check holds.
EFFECT_WINDOW = (-7, 4)  # LU from the effects' median at catalogue volume; the quietest play at half volume
TRACK_WINDOW = (-1, 1)  # LU from the tracks' median
DEEPEST_SEAM = 4  # dB that a repeat may dip below what comes shortly before and after it
LEAST_TREBLE = -12  # dB of a sound's energy above 1 kHz, where a phone's speaker starts to work

# Names that share a file with a name of another stem and yet mean the same.
SAME_MEANING = {"SE_HO": "SE_REACTION_HO", "SE_KAKUDAI": "SE_PAPA"}
ALIAS_SUFFIX = re.compile(r"(_?\d+|_SMALL|_BIG|_ONE|_LOOP)+$")


@dataclass
class Row:
    name: str
    symbol: str
    start_ms: float
    loops: int
    volume: float


def catalogue(path):
    """The rows of the catalogue's source, effects first."""
    text = path.read_text()
    endless = int(re.search(r"ENDLESS = (\d+)", text)[1])
    lead_in = float(re.search(r"TRACK_LEAD_IN_MS = ([\d.]+)", text)[1])
    effects, tracks = [], []
    for fields in re.findall(r"\{(\.name = \"[^}]*)\}", text):
        values = dict(re.findall(r"\.(\w+) = (\"[^\"]*\"|[\w.]+)", fields))
        name = values["name"].strip('"')
        loops = values.get("loops", "1")
        effects.append(Row(name, values.get("symbol", f'"{name}"').strip('"'), float(values.get("startMs", 0)),
                           endless if loops == "ENDLESS" else int(loops), volume(values.get("volume", "VOLME_100"))))
    for name, level in re.findall(r'track\("(\w+)", (\w+)\)', text):
        tracks.append(Row(name, name, lead_in, endless, volume(level)))
    return effects, tracks


def volume(constant):
    return int(constant.removeprefix("VOLME_")) / 100


def decoded(path, *effects, channels=2):
    output = subprocess.run(["sox", "-V1", str(path), "-t", "f32", "-r", str(RATE), "-c", str(channels), "-",
                             *effects], stdout=subprocess.PIPE, check=True).stdout
    return array("f", output)


def energies(samples, block):
    """Mean square of each stereo block of `block` frames, both sides added as BS.1770 does."""
    width = 2 * block
    return [sum(map(mul, samples[i:i + width], samples[i:i + width])) / block
            for i in range(0, len(samples) - width + 1, width)]


def decibels(energy):
    return 10 * math.log10(energy) if energy > 10 ** (FLOOR / 10) else FLOOR


def integrated(path):
    """BS.1770 loudness of a piece of music: gated over 400 ms blocks that overlap by three quarters."""
    headroom = 0.25  # the shelf lifts, and SoX clips
    tenth = energies(decoded(path, "vol", str(headroom), *dsp.K_WEIGHTING), RATE // 10)
    blocks = [sum(tenth[i:i + 4]) / 4 / headroom ** 2 for i in range(len(tenth) - 3)]
    blocks = [b for b in blocks if dsp.lufs(b) > -70]
    gate = dsp.lufs(statistics.fmean(blocks)) - 10
    return dsp.lufs(statistics.fmean([b for b in blocks if dsp.lufs(b) > gate]))


def seam(plain, start_ms):
    """How far a repeat dips where it joins: the quietest 2 ms across the join against the quietest 2 ms
    of what comes shortly before and after it. A sound that dies away before it starts again has no dip,
    and neither has one that joins 30 dB under its loudest 2 ms."""
    ms = 2 * (RATE // 1000)  # samples, both sides
    start = ms * round(start_ms)
    if len(plain) - start < 100 * ms:
        return 0.0
    join = plain[len(plain) - 30 * ms:] + plain[start:start + 30 * ms]

    def quietest(first, last):  # of the 2 ms stretches that start between these ms from the join
        return min(decibels(sum(map(mul, join[i:i + 2 * ms], join[i:i + 2 * ms])) / ms)
                   for i in range((30 + first) * ms, (30 + last) * ms, ms // 2))
    around = min(quietest(-25, -8), quietest(6, 20))
    if around < decibels(max(energies(plain, ms // 2))) - 30:
        return 0.0
    return max(0.0, around - quietest(-4, 3))


def treble(path):
    """The share of the energy above 1 kHz, in dB."""
    plain, high = decoded(path), decoded(path, "sinc", "1000")
    return decibels(sum(map(mul, high, high))) - decibels(sum(map(mul, plain, plain)))


@dataclass
class Figures:
    loudness: float  # of the file, before the catalogue's volume
    seam: float
    treble: float
    length: float
    digest: str


def measure(path, is_track, start_ms):
    plain = decoded(path)
    return Figures(integrated(path) if is_track else dsp.loudness(decoded(path, channels=1).tolist()),
                   seam(plain, start_ms), 0.0 if is_track else treble(path), len(plain) / 2 / RATE,
                   hashlib.sha1(plain).hexdigest())


def stem(name):
    return SAME_MEANING.get(name, re.sub(r"^SE_LOOP_", "SE_", ALIAS_SUFFIX.sub("", name)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("catalogue", type=Path, help="the catalogue's source")
    parser.add_argument("folder", type=Path, help="the rendered sounds")
    parser.add_argument("--check", action="store_true", help="fail when a limit is broken")
    options = parser.parse_args()
    effects, tracks = catalogue(options.catalogue)

    def file(row):
        return next(options.folder.glob(f"{row.symbol}.*"))
    jobs = {}
    for row in effects + tracks:
        jobs.setdefault(row.symbol, (file(row), row in tracks, row.start_ms))
    with ThreadPoolExecutor() as pool:
        figures = dict(zip(jobs, pool.map(lambda job: measure(*job), jobs.values())))

    faults = []
    def played(row):
        return figures[row.symbol].loudness + 20 * math.log10(row.volume)

    print(f"{'name':24} {'LUFS':>6} {'diff':>5} {'seam':>5} {'>1kHz':>6} {'secs':>6}")
    for rows, window in ((effects, EFFECT_WINDOW), (tracks, TRACK_WINDOW)):
        median = statistics.median(played(row) for row in rows)
        for row in sorted(rows, key=played):
            f = figures[row.symbol]
            looped = row.loops > 1
            print(f"{row.name:24} {played(row):6.1f} {played(row) - median:+5.1f} "
                  f"{f.seam if looped else 0:5.1f} {f.treble:6.1f} {f.length:6.2f}")
            if not window[0] <= played(row) - median <= window[1]:
                faults.append(f"{row.name} is {played(row) - median:+.1f} LU off the median")
            if looped and f.seam > DEEPEST_SEAM:
                faults.append(f"{row.name} dips {f.seam:.1f} dB where it repeats")
            if row in effects and f.treble < LEAST_TREBLE:
                faults.append(f"{row.name} has {f.treble:.1f} dB above 1 kHz")
        spread = sorted(played(row) - median for row in rows)
        print(f"-- median {median:.1f} LUFS; from {spread[0]:+.1f} to {spread[-1]:+.1f} LU, "
              f"the middle 90% within {spread[len(spread) // 20]:+.1f} to {spread[-1 - len(spread) // 20]:+.1f}")

    looped = [row for row in effects + tracks if row.loops > 1]
    deepest = max(looped, key=lambda row: figures[row.symbol].seam)
    dullest = min(effects, key=lambda row: figures[row.symbol].treble)
    print(f"-- the deepest dip where a sound repeats: {figures[deepest.symbol].seam:.1f} dB ({deepest.name}); "
          f"the least energy above 1 kHz: {figures[dullest.symbol].treble:.1f} dB ({dullest.name})")

    by_digest = {}
    for symbol, f in figures.items():
        by_digest.setdefault(f.digest, []).append(symbol)
    names = {}
    for row in effects:
        names.setdefault(figures[row.symbol].digest, set()).add(stem(row.name))
    for digest, stems in names.items():
        if len(stems) > 1:
            faults.append(f"{' and '.join(sorted(stems))} mean different things and play one file "
                          f"({', '.join(by_digest[digest])})")
    for fault in faults:
        print(fault, file=sys.stderr)
    if options.check and faults:
        sys.exit(f"{len(faults)} sounds break a limit")


if __name__ == "__main__":
    main()
