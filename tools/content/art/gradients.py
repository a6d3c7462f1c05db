class Gradients:
    """The gradients of one drawing. Each method gives a paint; a stop is a colour or (offset, colour[, opacity])."""

    def __init__(self, palette):
        self._palette = palette
        self._ids = {}

    def down(self, *stops):
        return self._paint("linearGradient", 'x2="0" y2="1"', stops)

    def across(self, *stops):
        return self._paint("linearGradient", 'x2="1" y2="0"', stops)

    def radial(self, *stops, at=(0.5, 0.5, 0.5)):
        return self._paint("radialGradient", 'cx="{}" cy="{}" r="{}"'.format(*at), stops)

    def ball(self, *stops):
        return self.radial(*stops, at=(0.38, 0.25, 0.85))

    def around(self, radius, *stops):
        """Radial about the origin, whatever the shape's own bounds."""
        return self._paint("radialGradient", f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}"', stops)

    def tone(self, color):
        return self.down(self._palette.light(color, 0.45), color, self._palette.dark(color, 0.2))

    def glow(self, color, opacity=1):
        return self.radial((0, color, opacity), (0.45, color, opacity * 0.55), (1, color, 0))

    def definitions(self):
        return "".join(f'<{tag} id="{name}" {body}</{tag}>' for (tag, body), name in self._ids.items())

    def _paint(self, tag, geometry, stops):
        last = max(1, len(stops) - 1)
        spread = [(index / last, stop) if isinstance(stop, str) else stop for index, stop in enumerate(stops)]
        body = geometry + ">" + "".join(self._stop(*stop) for stop in spread)
        return f"url(#{self._ids.setdefault((tag, body), f'paint{len(self._ids)}')})"

    def _stop(self, offset, color, opacity=1):
        return f'<stop offset="{offset:g}" stop-color="{self._palette.resolve(color)}" stop-opacity="{opacity:g}"/>'
