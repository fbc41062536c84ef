"""The list of sounds to make."""

from typing import Callable, NamedTuple, Optional


class Recipe(NamedTuple):
    file: str
    make: Callable
    level: float  # In dB. Voices are at -19, and everything else is below them.
    longest: Optional[float] = None  # In seconds, where the game cuts the sound or follows it with another.
    loops: bool = False


RECIPES = []


def sound(file, level, longest=None, loops=False):
    """Marks a function as the recipe of a file."""
    def add(make):
        RECIPES.append(Recipe(file, make, level, longest, loops))
        return make
    return add
