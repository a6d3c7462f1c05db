"""Expands pieces, loops, expressions and shorthands into plain SVG."""

from contextlib import contextmanager
from xml.sax.saxutils import escape, quoteattr

from .. import markup
from ..errors import ContentError
from .definitions import row_naming
from .expressions import FUNCTIONS, evaluate, substitute, to_text, to_value
from .gradients import Gradients

NOT_DRAWN = {"piece", "table", "sprite"}
CONTROL = {"each", "if", "piece"}
PAINTS = {"fill", "stroke", "stop-color", "flood-color"}
PLAIN_PAINTS = ("#", "url(", "none", "currentColor")
# On a piece these place the result; every other attribute is one of its parameters.
PLACEMENT = {"at", "mirror", "transform", "opacity", "clip-path", "mask", "filter"}
CHILDREN = "<children>"
DEFAULT_STYLE = 'stroke-linejoin="round" stroke-linecap="round" font-family="Dosis" font-weight="800"'


@contextmanager
def blame(element):
    """Reports whatever goes wrong as a fault of this element."""
    try:
        yield
    except ContentError:
        raise
    except Exception as error:
        raise ContentError(f"{element.place}: {type(error).__name__}: {error}") from None


def base_scope(palette):
    return {"__builtins__": {}, **FUNCTIONS, **palette, "mix": palette.mix, "light": palette.light, "dark": palette.dark}


class Drawing:
    def __init__(self, definitions):
        self._definitions = definitions
        self._gradients = Gradients(definitions.palette)

    def to_svg(self, elements, scope, view_box, pixels):
        paints = {name: getattr(self._gradients, name) for name in "down across radial ball around tone glow".split()}
        body = self._expand_all(elements, {**paints, **scope})
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" viewBox="{view_box}" '
            f'preserveAspectRatio="none" {DEFAULT_STYLE}><defs>{self._gradients.definitions()}</defs>{body}</svg>'
        )

    def _expand_all(self, elements, scope):
        parts = []
        for element in elements:
            if element.tag not in NOT_DRAWN:
                with blame(element):
                    parts += [self._expand(element, s) for s in self._definitions.variants(element.attributes, scope)]
        return "".join(parts)

    def _expand(self, element, scope):
        if element.tag == markup.TEXT:
            return escape(substitute(element.text, scope))
        if element.tag == "children":
            return self._expand_all(*scope[CHILDREN])
        attributes = {k: substitute(v, scope) for k, v in element.attributes.items() if k not in CONTROL}
        if element.tag[0].isupper() or "piece" in element.attributes:
            return self._expand_piece(element, attributes, scope)
        return self._write(element.tag, attributes, self._expand_all(element.children, scope), scope)

    def _expand_piece(self, element, attributes, scope):
        written = element.attributes.get("piece", element.tag)
        name = substitute(written, scope)
        piece = self._definitions.pieces.get(name)
        if piece is None:
            row = row_naming(scope, name) if written != name else None
            if row is None:
                raise ValueError(f"there is no piece '{name}'")
            # The fault is the row's: the element only puts together what the row names.
            raise ContentError(f"{row.place}: there is no piece '{name}', which {element.place} makes of this row")
        inner = {**scope, CHILDREN: (element.children, scope)}
        given = {key: to_value(value) for key, value in attributes.items() if key not in PLACEMENT}
        inner.update(given)
        for key, default in piece.attributes.items():
            if key != "name" and key not in given:
                inner[key] = to_value(substitute(default, inner))
        placement = {key: value for key, value in attributes.items() if key in PLACEMENT}
        return self._write("g", placement, self._expand_all(piece.children, inner), scope)

    def _write(self, tag, attributes, body, scope):
        if "at" in attributes:
            attributes["transform"] = f"{_placement(*attributes.pop('at').split())} {attributes.get('transform', '')}"
        if "outline" in attributes:
            attributes = {"stroke": "ink", "stroke-width": attributes.pop("outline"), **attributes}
        for name in PAINTS & attributes.keys():
            attributes[name] = self._paint(attributes[name], scope)
        mirrored = attributes.pop("mirror", None)
        edge = attributes.pop("edge", None)

        result = _element(tag, attributes, body)
        if edge:
            result = self._edge(tag, attributes, body, scope, *edge.split(maxsplit=1)) + result
        if mirrored:
            result += f'<g transform="scale({"1 -1" if mirrored == "y" else "-1 1"})">{result}</g>'
        return result

    def _edge(self, tag, attributes, body, scope, width, color="ink"):
        """The same shapes with a wider stroke, to lie beneath them."""
        wider = float(attributes.get("stroke-width", 0)) + 2 * float(width)
        return _element(tag, {**attributes, "stroke": self._paint(color, scope), "stroke-width": to_text(wider)}, body)

    def _paint(self, text, scope):
        paint = text if text.startswith(PLAIN_PAINTS) else evaluate(text, scope)
        return paint if paint.startswith(PLAIN_PAINTS) else self._definitions.palette.resolve(paint)


def _placement(x, y, scale="1", degrees="0"):
    return f"translate({x} {y}) rotate({degrees}) scale({scale})"


def _element(tag, attributes, body):
    return f"<{tag}{''.join(f' {name}={quoteattr(value)}' for name, value in attributes.items())}>{body}</{tag}>"
