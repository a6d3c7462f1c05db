"""The palette, and the ways in which the art shades its colours."""

import colorsys

HIGHLIGHT = "#FFFFF0"
SHADOW_HUE = 0.72
WARM_HUES = 0.2
MAX_HUE_SHIFT = 0.13


class Palette(dict):
    """Colours by name. Each method takes a colour as a name or as #RRGGBB."""

    def resolve(self, color):
        if color.startswith("#"):
            return color
        if color not in self:
            raise ValueError(f"the palette has no colour '{color}'")
        return self[color]

    def mix(self, first, second, amount=0.5):
        return _to_hex(a + (b - a) * amount for a, b in zip(self._channels(first), self._channels(second)))

    def light(self, color, amount=0.4):
        return self.mix(color, HIGHLIGHT, amount)

    def dark(self, color, amount=0.3):
        """Shadows grow richer and lean to violet, warm colours by way of red, so that they never look muddy."""
        hue, saturation, value = colorsys.rgb_to_hsv(*self._channels(color))
        towards = -1 if hue < WARM_HUES else (SHADOW_HUE - hue + 0.5) % 1 - 0.5
        hue += max(-MAX_HUE_SHIFT, min(MAX_HUE_SHIFT, towards)) * amount
        return _to_hex(colorsys.hsv_to_rgb(hue % 1, min(1, saturation + amount * 0.45), value * (1 - amount * 0.8)))

    def _channels(self, color):
        return [byte / 255 for byte in bytes.fromhex(self.resolve(color)[1:])]


def _to_hex(channels):
    return "#" + bytes(round(channel * 255) for channel in channels).hex().upper()
