"""Draws SVG with librsvg, called in this process: starting rsvg-convert takes far longer than drawing a sprite."""

import ctypes
import io
from contextlib import ExitStack
from ctypes import c_char_p, c_int, c_size_t, c_void_p
from functools import lru_cache
from types import SimpleNamespace

from PIL import Image

LIBRARY = "librsvg-2.so.2"
# Result and argument types. The functions of cairo and GObject are found through librsvg, which links them.
SIGNATURES = {
    "rsvg_handle_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, c_void_p, c_void_p),
    "g_object_unref": (None, c_void_p),
    "cairo_image_surface_create_for_data": (c_void_p, c_void_p, c_int, c_int, c_int, c_int),
    "cairo_surface_destroy": (None, c_void_p),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_destroy": (None, c_void_p),
}
CAIRO_FORMAT_ARGB32 = 0
BYTES_PER_PIXEL = 4


def to_image(svg, width, height):
    """The picture with straight alpha, or None if librsvg refuses the document."""
    pixels = ctypes.create_string_buffer(width * height * BYTES_PER_PIXEL)
    if not _render(svg, pixels, width, height):
        return None
    return Image.frombytes("RGBA", (width, height), pixels.raw, "raw", "BGRa")


def to_png(svg, width, height):
    picture = to_image(svg, width, height)
    if picture is None:
        return None
    result = io.BytesIO()
    picture.save(result, "PNG", compress_level=1)
    return result.getvalue()


def _render(svg, pixels, width, height):
    api = _api()
    handle = api.rsvg_handle_new_from_data(svg, len(svg), None)
    if not handle:
        return False
    with ExitStack() as cleanup:
        cleanup.callback(api.g_object_unref, handle)
        stride = width * BYTES_PER_PIXEL
        surface = api.cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride)
        cleanup.callback(api.cairo_surface_destroy, surface)
        context = api.cairo_create(surface)
        cleanup.callback(api.cairo_destroy, context)
        return api.rsvg_handle_render_document(handle, context, (ctypes.c_double * 4)(0, 0, width, height), None)


@lru_cache(maxsize=None)
def _api():
    library = ctypes.CDLL(LIBRARY)
    return SimpleNamespace(**{name: ctypes.CFUNCTYPE(*types)((name, library)) for name, types in SIGNATURES.items()})
