"""Copies the theme, pages, scenes and widgets, and asks for the sprites and sounds that they name."""

import re

from . import markup

ADDRESS_PREFIXES = {"pages": "Page", "scenes": "Scene", "widgets": "Widget"}
ADDRESS_ATTRIBUTE = re.compile(r"sprite|icon|sound|music|.*(Sprite|Icon|Sound)")
PARAMETER_OR_REFERENCE = re.compile(r"[$#]")


def build(ctx):
    theme = ctx.content / "theme.xml"
    if theme.exists():
        _add(ctx, "Theme", theme)
    for folder, prefix in ADDRESS_PREFIXES.items():
        for file in sorted((ctx.content / folder).rglob("*.xml")):
            _add(ctx, f"{prefix}/{file.stem}", file)


def _add(ctx, address, file):
    ctx.add_asset(address, file.relative_to(ctx.content).as_posix(), file)
    for element in markup.read(file).walk():
        for name, value in element.attributes.items():
            if ADDRESS_ATTRIBUTE.fullmatch(name) and value and not PARAMETER_OR_REFERENCE.search(value):
                ctx.require(value, element.place)
