"""Reads XML into elements that remember where they were written."""

from dataclasses import dataclass, field
from xml.parsers import expat

from .errors import ContentError

TEXT = "#text"


@dataclass
class Element:
    """A run of text is an element too, with the tag TEXT."""

    tag: str
    attributes: dict
    place: str
    children: list = field(default_factory=list)
    text: str = ""

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


def read(path):
    """The root element of the file."""
    parser = expat.ParserCreate()
    parser.buffer_text = True
    open_elements = [Element("", {}, "")]

    def add(tag, attributes):
        element = Element(tag, attributes, f"{path}:{parser.CurrentLineNumber}")
        open_elements[-1].children.append(element)
        return element

    def add_text(text):
        if text.strip():
            add(TEXT, {}).text = text

    parser.StartElementHandler = lambda tag, attributes: open_elements.append(add(tag, attributes))
    parser.EndElementHandler = lambda tag: open_elements.pop()
    parser.CharacterDataHandler = add_text
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise ContentError(f"{path}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return open_elements[0].children[0]
