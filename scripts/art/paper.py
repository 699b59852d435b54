"""Scissors and brush: the primitives that every picture is made of.

A curve is written as the points it passes through, "x,y x,y x,y"; a point followed by "!" is a
corner. Only paths, gradients and opacity are emitted, which is all that the game's renderer draws.
"""
import math
import random
from contextlib import contextmanager

INK, PAPER, LACQUER, RED = "#16141a", "#f1e6cf", "#7d1a17", "#c8372d"
GOLD, JADE, INDIGO, WHITE = "#d8b25a", "#3f8f7a", "#27405f", "#fffaf0"
ORANGE, YELLOW, PINK, PLUM = "#ea7a2e", "#fbdc7c", "#ee9a9a", "#5b3470"
AZURE, MINT, BROWN, STEEL = "#3a7fb5", "#a6e3cf", "#6e4429", "#b9c6cf"
SKIN, TAN, COAL, PINE = "#fbe3c6", "#d99a62", "#2a2635", "#22574c"

PICTURES = {}


class _Sheet:
    """The picture being drawn."""

    gradients, shapes, random = {}, [], random.Random()


def picture(folder, width, height):
    """Makes a decorator that registers a function as the picture `folder/<its name>.svg`."""

    def register(draw):
        PICTURES[f"{folder}/{draw.__name__}.svg"] = (draw, width, height)
        return draw

    return register


def render(path):
    """The SVG text of a registered picture; the same on every run."""
    draw, width, height = PICTURES[path]
    _Sheet.gradients, _Sheet.shapes, _Sheet.random = {}, [], random.Random(path)
    draw()
    gradients = "".join(text.replace("@", name) for text, name in _Sheet.gradients.items())
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
        f'stroke-linecap="round" stroke-linejoin="round">\n<defs>{gradients}</defs>\n'
        + "\n".join(_Sheet.shapes)
        + "\n</svg>\n"
    )


def chance(low, high):
    return _Sheet.random.uniform(low, high)


def mix(first, second, amount):
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def dark(colour, amount=0.35):
    return mix(colour, "#1a0d22", amount)


def light(colour, amount=0.35):
    return mix(colour, "#fff6dc", amount)


def _gradient(tag, geometry, stops):
    text = "".join(
        f'<stop offset="{i / (len(stops) - 1):.2g}" stop-color="{colour}" stop-opacity="{alpha:.2g}"/>'
        for i, (colour, alpha) in enumerate(s if isinstance(s, tuple) else (s, 1) for s in stops)
    )
    name = _Sheet.gradients.setdefault(f'<{tag} id="@"{geometry}>{text}</{tag}>', f"g{len(_Sheet.gradients)}")
    return f"url(#{name})"


def fade(*stops):
    """A top-to-bottom gradient through colours or (colour, opacity) pairs."""
    return _gradient("linearGradient", ' x1="0" y1="0" x2="0" y2="1"', stops)


def radial(*stops):
    return _gradient("radialGradient", ' cx=".5" cy=".5" r=".5"', stops)


@contextmanager
def at(x, y, scale=1, turn=0, flip=False):
    """Draws the block around a new origin, scaled, turned clockwise in degrees, or mirrored."""
    _Sheet.shapes.append(
        f'<g transform="translate({x:.0f} {y:.0f})rotate({turn:.0f})scale({-scale if flip else scale:.3g} {scale:.3g})">'
    )
    yield
    _Sheet.shapes.append("</g>")


def mirrored(x=0, y=0, scale=1):
    """Runs a loop's body twice, the second time mirrored about the origin (x, y)."""
    for flip in (False, True):
        with at(x, y, scale, flip=flip):
            yield flip


def around(x, y, count, start=0, sweep=360):
    """Runs a loop's body `count` times, turned about the origin (x, y)."""
    for i in range(count):
        with at(x, y, turn=start + sweep * i / (count if sweep == 360 else count - 1)):
            yield i


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def points(curve):
    """A curve as (x, y, is_corner) triples."""
    if isinstance(curve, str):
        return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in curve.split()]
    return [(p[0], p[1], len(p) > 2 and p[2]) for p in curve]


def symmetric(half):
    """Completes an outline from its right half, which starts and ends on x = 0."""
    right = points(half)
    return right + [(-x, y, corner) for x, y, corner in right[-2:0:-1]]


def _segments(curve, closed):
    """The cubic Bezier segments of the Catmull-Rom spline through a curve."""
    p = points(curve)
    p = [p[-1], *p, p[0], p[1]] if closed else [p[0], *p, p[-1]]
    for a, b, c, d in zip(p, p[1:], p[2:], p[3:]):
        leave = b[:2] if b[2] else (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        enter = c[:2] if c[2] else (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
        yield b[:2], leave, enter, c[:2]


def _data(curve, closed=True):
    segments = list(_segments(curve, closed))
    small = max(math.dist(segments[0][0], s[3]) for s in segments) < 70

    def text(*group):
        return " ".join(f"{round(v, 1) if small else round(v):g}" for p in group for v in p)

    steps = ("L" + text(d) if (a, c) == (b, d) else "C" + text(b, c, d) for a, b, c, d in segments)
    return "M" + text(segments[0][0]) + "".join(steps) + ("Z" if closed else "")


def along(curve, count):
    """Yields `count` evenly spaced (x, y, heading in degrees, progress) on an open curve."""
    trail = []
    for a, b, c, d in _segments(curve, False):
        for t in [i / 24 for i in range(1 if trail else 0, 25)]:
            u = 1 - t
            trail.append(
                tuple(u**3 * a[k] + 3 * u * u * t * b[k] + 3 * u * t * t * c[k] + t**3 * d[k] for k in (0, 1))
            )
    lengths = [math.dist(a, b) for a, b in zip(trail, trail[1:])]
    total, index, walked = sum(lengths), 0, 0
    for progress in (i / (count - 1) for i in range(count)):
        while index < len(lengths) - 1 and walked + lengths[index] < total * progress:
            walked += lengths[index]
            index += 1
        (ax, ay), (bx, by) = trail[index : index + 2]
        part = (total * progress - walked) / lengths[index]
        yield ax + (bx - ax) * part, ay + (by - ay) * part, math.degrees(math.atan2(by - ay, bx - ax)), progress


def width_at(widths, progress):
    place = progress * (len(widths) - 1)
    index = min(int(place), len(widths) - 2)
    return widths[index] + (widths[index + 1] - widths[index]) * (place - index)


def tapered(curve, *widths):
    """The outline of a stroke whose width runs through `widths`; one width swells from two points."""
    widths = (0, widths[0] * 0.8, widths[0], widths[0] * 0.7, 0) if len(widths) == 1 else widths
    spine = list(along(curve, max(2 * len(points(curve)), len(widths)) + 1))

    def edge(side):
        return [(*polar(x, y, width_at(widths, t) / 2, heading + side), t in (0, 1)) for x, y, heading, t in spine]

    return edge(90) + edge(-90)[::-1]


def circle(x, y, radius, radius_y=None):
    """The path data of a circle or an ellipse."""
    arc = f"a{radius:.3g} {radius_y or radius:.3g} 0 1 0"
    span = 2 * float(f"{radius:.3g}")
    return f"M{x - radius:.1f} {y:.1f}{arc} {span:g} 0{arc} {-span:g} 0Z"


def box(x, y, width, height):
    return [(x, y, True), (x + width, y, True), (x + width, y + height, True), (x, y + height, True)]


def star(x, y, outer, inner, tips):
    return [(*polar(x, y, inner if i % 2 else outer, 180 * i / tips - 90), True) for i in range(2 * tips)]


def _path(shape, closed=True):
    return shape if isinstance(shape, str) and shape.startswith("M") else _data(shape, closed)


def _opacity(kind, alpha):
    return f' {kind}-opacity="{alpha:.2g}"' if alpha < 1 else ""


def wash(shape, paint, alpha=1):
    """Fills a shape flat."""
    _Sheet.shapes.append(f'<path d="{_path(shape)}" fill="{paint}"{_opacity("fill", alpha)}/>')


def cut(shape, colour, edge=None, edge_width=3):
    """Lays down a piece of coloured paper, which casts a shadow on what is below."""
    data = _path(shape)
    _Sheet.shapes.append(f'<path d="{data}" transform="translate(2 4)" fill="{INK}" fill-opacity=".32"/>')
    paint = fade(light(colour, 0.1), colour, dark(colour, 0.16)) if colour.startswith("#") else colour
    rim = edge or (dark(colour, 0.55) if colour.startswith("#") else "none")
    _Sheet.shapes.append(
        f'<path d="{data}" fill="{paint}" stroke="{rim}" stroke-width="{edge_width if edge else 1.3}"/>'
    )


def line(curve, colour, width=3, alpha=1):
    _Sheet.shapes.append(
        f'<path d="{_path(curve, False)}" fill="none" stroke="{colour}" stroke-width="{width:.3g}"{_opacity("stroke", alpha)}/>'
    )


def brush(curve, colour, *widths, alpha=1):
    """A flat brush stroke; several curves may be joined with "|"."""
    for part in curve.split("|") if isinstance(curve, str) else [curve]:
        wash(tapered(part, *widths), colour, alpha)


def strip(curve, colour, *widths, edge=None):
    """A brush stroke cut out of paper; several curves may be joined with "|"."""
    for part in curve.split("|") if isinstance(curve, str) else [curve]:
        cut(tapered(part, *widths), colour, edge)


def dot(x, y, radius, colour, alpha=1):
    wash(circle(x, y, radius), colour, alpha)


def disc(x, y, radius, colour, edge=None):
    cut(circle(x, y, radius), colour, edge)


def glow(x, y, radius, colour, alpha=0.8, radius_y=None):
    wash(circle(x, y, radius, radius_y), radial((colour, alpha), (colour, alpha * 0.4), (colour, 0)))
