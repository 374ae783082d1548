"""Reads and evaluates effect recipes; docs/sound.md describes the format."""

import random
import re
from dataclasses import dataclass, field
from functools import partial

import dsp
import score

LOUDNESS = -17  # LUFS, of the loudest 400 ms
CEILING = 0.62  # leaves room for catalogue volumes up to 1.5
MOST_LIMITING = dsp.decibels(7)  # clicks and knocks are all peak, and would be lost under the music
TIMES = re.compile(r"(?P<when>[^~*]+)(~(?P<spread>[\d.]+))?(\*(?P<speed>.+))?")


@dataclass
class Recipe:
    name: str
    place: str  # file and line, for errors
    settings: dict  # a family's parameters with their defaults, or an effect's options
    lines: list = field(default_factory=list)


def read(path):
    recipes = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line[0].isspace():
            recipes[-1].lines.append(line.strip())
        else:
            name, *settings = line.partition(":")[0].split()
            recipes.append(Recipe(name, f"{path}:{number}", dict(s.partition("=")[::2] for s in settings)))
    return recipes


def start_times(text, chance):
    """"0,0.2" lists the times, "0..1x5" spaces five evenly and "0..1?5" scatters five."""
    run = re.fullmatch(r"(.+)\.\.(.+)([x?])(\d+)", text)
    if not run:
        return [float(time) for time in text.split(",")]
    times = dsp.contour(f"{run[1]}>{run[2]}", int(run[4]))
    if run[3] == "?":
        gap = times[1] - times[0]
        times[1:] = [time + gap * chance.uniform(-0.7, 0.3) for time in times[1:]]
    return times


def fill_in(line, values):
    """Replaces {name} and {name*factor}; a factor scales every point of a contour."""
    def value(match):
        text = values[match[1]]
        if not match[2]:
            return text
        return re.sub(r"(?<![@\d.])[\d.]+", lambda number: f"{float(number[0]) * float(match[2]):g}", text)
    return re.sub(r"\{(\w+)(?:\*([\d.]+))?\}", value, line)


def call(function, words, *first):
    named = dict(word.split("=") for word in words if "=" in word)
    return function(*first, *(word for word in words if "=" not in word), **named)


class Studio:
    """Turns recipes into signals."""

    def __init__(self, families, sound_font):
        self.sources = {**dsp.SOURCES, **{f.name: partial(self.family, f) for f in families}}
        self.sound_font = sound_font

    def effect(self, recipe):
        options = recipe.settings
        if unknown := options.keys() - {"length", "lead", "level"}:
            raise ValueError(f"unknown options {unknown}")
        signal = dsp.trimmed(dsp.sox_effects(self.mix(recipe.lines), "highpass", "45", "lowpass", "14000"))
        dsp.soften_edges(signal, dsp.samples(0.001), dsp.samples(0.003))
        lead = [0.0] * dsp.samples(options.get("lead", 0))
        if "length" in options:  # what rings beyond the end belongs to the start of the next repetition
            length, whole, signal = dsp.samples(options["length"]), signal, []
            for start in range(0, len(whole), length):
                dsp.mix_into(signal, whole[start:start + length], 0)
            signal += [0.0] * (length - len(signal))
            # In front, what comes before the start on a repetition, rising from silence.
            lead = [x * i / len(lead) for i, x in enumerate(signal[len(signal) - len(lead):])]
        gain = min(dsp.decibels(LOUDNESS - dsp.loudness(signal)), MOST_LIMITING * CEILING / dsp.peak(signal))
        signal = dsp.limited(dsp.scaled(lead + signal, gain), CEILING)
        return dsp.scaled(signal, dsp.decibels(options.get("level", 0)))

    def family(self, recipe, *arguments):
        if len(arguments) > len(recipe.settings):
            raise ValueError(f"too many arguments for {recipe.name}")
        values = {**recipe.settings, **dict(zip(recipe.settings, arguments))}
        return self.mix([fill_in(line, values) for line in recipe.lines])

    def mix(self, lines):
        result = []
        for line in lines:
            head, *stages = (part.split() for part in line.split("|"))
            if head == ["all"]:
                result = self.process(result, stages)
            else:
                times, level, source, *words = head
                signal = self.process(self.source(source, words), stages)
                self.place(result, signal, times, level, random.Random(line))
        return result

    def source(self, name, words):
        if name == "notes":  # ABC has its own use for "="
            return score.notes(self.sound_font, *words)
        return call(self.sources[name], words)

    @staticmethod
    def process(signal, stages):
        for name, *words in stages:
            if name in dsp.STAGES:
                signal = call(dsp.STAGES[name], words, signal)
            else:
                signal = dsp.sox_effects(signal, name, *words)
        return dsp.normalised(signal)

    @staticmethod
    def place(target, signal, times, level, chance):
        when, spread, speed = TIMES.fullmatch(times).group("when", "spread", "speed")
        starts, spread = start_times(when, chance), float(spread or 0)
        levels, speeds = dsp.contour(level, len(starts)), dsp.contour(speed or "1", len(starts))
        for start, gain, pace in zip(starts, levels, speeds):
            hit = dsp.at_speed(signal, pace * (1 + chance.uniform(-spread, spread)))
            gain = dsp.decibels(gain) * (1 - chance.uniform(0, min(0.7, 2 * spread)))
            dsp.mix_into(target, dsp.scaled(hit, gain), dsp.samples(start))
