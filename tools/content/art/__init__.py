"""Draws content/art into atlases. docs/art.md describes the sources."""

from collections import defaultdict
from functools import partial

from . import atlas, sources
from .sprite import Sprite


def build(ctx):
    sprites = sources.read_sprites(ctx)
    by_atlas = defaultdict(list)
    for sprite in sprites:
        by_atlas[sprite.atlas].append(sprite)
    pages = [page for name, members in by_atlas.items() for page in atlas.pack(name, members, ctx.cache)]

    _draw_missing_pages(ctx, pages)
    for page in pages:
        ctx.add_file(page.file, ctx.cache.path(page.key()))
        for sprite, rect in page.rects():
            for address in sprite.addresses:
                ctx.catalog.add_sprite(address, sprite.catalog_entry(page.file, rect), sprite.place)
    for sprite in sprites:
        if sprite.library:
            ctx.catalog.add_frame(sprite.library, sprite.category, sprite.addresses[0], sprite.place)


def _draw_missing_pages(ctx, pages):
    missing = [page for page in pages if not ctx.cache.path(page.key()).exists()]
    sprites = {cell.sprites[0].drawing: cell.sprites[0] for page in missing for cell in page.cells}
    pictures = dict(zip(sprites, ctx.map_processes(partial(Sprite.rasterise, cache=ctx.cache), sprites.values())))
    ctx.map(lambda page: ctx.cache.get(page.key(), lambda: page.compose(pictures)), missing)
