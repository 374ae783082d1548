"""ABC notation to audio, through abc2midi and FluidSynth."""

import re
import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

import dsp

# General MIDI programs and drum keys, by the names that recipes use.
PROGRAMS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "tubular": 14, "pizzicato": 45, "tremolo": 44, "harp": 46, "timpani": 47, "strings": 48,
    "choir": 52, "orchestra": 55, "trumpet": 56, "trombone": 57, "tuba": 58, "muted": 59, "brass": 61,
    "bassoon": 70, "clarinet": 71, "flute": 73, "shakuhachi": 77, "square": 80, "koto": 107, "woodblock": 115,
    "taiko": 116, "bird": 123, "telephone": 124, "helicopter": 125, "applause": 126, "gunshot": 127,
}
DRUMS = {"kick": 36, "snare": 38, "clap": 39, "crash": 49, "splash": 55, "triangle": 81}


@contextmanager
def performance(abc, sound_font, reverb):
    """Yields the path of a stereo recording of `abc`."""
    with tempfile.TemporaryDirectory() as folder:
        source, midi, setup, wave = (Path(folder, name) for name in ("a.abc", "a.mid", "setup", "a.wav"))
        source.write_text(abc)
        report = subprocess.run(["abc2midi", source, "-o", midi], capture_output=True, text=True, check=True)
        if re.search("Error|Warning", report.stdout):  # its exit code does not tell
            raise ValueError(report.stdout)
        # Loaded without a reset, the font decodes only the instruments that are played. Scores name
        # theirs, except for the drum kit.
        setup.write_text(f'load "{sound_font}" 0\nprog 9 0\n')
        settings = {"synth.dynamic-sample-loading": 1, "synth.default-soundfont": "", "player.reset-synth": 0,
                    "synth.lock-memory": 0, "synth.reverb.active": int(reverb), "synth.chorus.active": 0,
                    "synth.reverb.room-size": 0.55, "synth.reverb.damp": 0.4, "synth.reverb.level": 0.7}
        options = [word for key, value in settings.items() for word in ("-o", f"{key}={value}")]
        subprocess.run(["fluidsynth", "-niq", *options, "-f", setup, "-r", str(dsp.RATE), "-O", "float",
                        "-F", wave, midi], check=True, stdout=subprocess.DEVNULL)
        yield str(wave)


def notes(sound_font, instrument, step, *tune):
    """A phrase on one instrument; a plain note lasts `step` seconds. Drums are written as the note C."""
    voice = (f"%%MIDI channel 10\n%%MIDI drummap C {DRUMS[instrument]}"
             if instrument in DRUMS else f"%%MIDI program {PROGRAMS[instrument]}")
    abc = (f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / float(step))}\n%%propagate-accidentals not\nK:C\n"
           f"%%MIDI nobeataccents\n{voice}\n{' '.join(tune)}\n")
    with performance(abc, sound_font, reverb=False) as wave:
        return dsp.trimmed(dsp.run_sox([wave, *dsp.RAW, "-"]))
