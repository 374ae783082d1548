"""Renders a file of effect recipes (.sfx) or one score (.abc) into a folder. See docs/sound.md."""

import argparse
import sys
from contextlib import contextmanager
from pathlib import Path
from subprocess import CalledProcessError

import dsp
import music
import recipes


@contextmanager
def blame(place):
    try:
        yield
    except (ValueError, KeyError, TypeError, CalledProcessError) as error:
        sys.exit(f"{place}: {type(error).__name__}: {error}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--families", type=Path, required=True)
    parser.add_argument("--sound-font", type=Path, required=True)
    parser.add_argument("source", type=Path)
    parser.add_argument("folder", type=Path)
    options = parser.parse_args()
    options.folder.mkdir(parents=True, exist_ok=True)

    if options.source.suffix == ".abc":
        with blame(options.source):
            music.render(options.source, options.folder / f"{options.source.stem}.ogg", options.sound_font)
        return
    studio = recipes.Studio(recipes.read(options.families), options.sound_font)
    for recipe in recipes.read(options.source):
        with blame(f"{recipe.place}: {recipe.name}"):
            target = options.folder / f"{recipe.name}.wav"
            dsp.run_sox(["-D", *dsp.RAW, "-", "-b", "16", str(target)], studio.effect(recipe))


if __name__ == "__main__":
    main()
