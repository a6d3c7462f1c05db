"""Copies the typefaces from their Debian packages."""

from pathlib import Path

from .errors import ContentError

FONTS = {
    "Font/Main": Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"),
    "Font/Fallback": Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
}


def build(ctx):
    for address, file in FONTS.items():
        if not file.exists():
            raise ContentError(f"{file}: missing; tools/install-packages installs it")
        ctx.add_asset(address, f"fonts/{file.name}", file)
