"""The {expressions} in art sources: Python expressions over variables, colours and a little geometry."""

import math
import random
import re
from functools import lru_cache

PLACEHOLDER = re.compile(r"\{([^{}]+)\}")
BARE_COLOR = re.compile(r"""(?<!['"])#[0-9A-Fa-f]{6}\b""")
NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)")


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def polar(radius, degrees):
    """A point, clockwise from straight up."""
    return radius * sin(degrees), -radius * cos(degrees)


def star(radius, points=5, inner=0.55):
    """The path of a star."""
    corners = (polar(radius * (inner if index % 2 else 1), index * 180 / points) for index in range(2 * points))
    return "M" + "L".join(map(to_text, corners)) + "Z"


def noise(seed, low=0, high=1):
    """A number that looks random and depends on the seed alone."""
    return random.Random(str(seed)).uniform(low, high)


FUNCTIONS = {f.__name__: f for f in (sin, cos, polar, star, noise, math.sqrt, abs, min, max, round, int, str, len, range)}


def evaluate(expression, scope):
    return eval(_compile(expression), scope)


def substitute(text, scope):
    return PLACEHOLDER.sub(lambda match: to_text(evaluate(match[1], scope)), text) if "{" in text else text


def to_value(text):
    if not NUMBER.fullmatch(text):
        return text
    return float(text) if "." in text else int(text)


def to_text(value):
    if isinstance(value, (tuple, list)):
        return " ".join(map(to_text, value))
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


@lru_cache(maxsize=None)
def _compile(expression):
    return compile(BARE_COLOR.sub(r"'\g<0>'", expression.strip()), "<art>", "eval")
