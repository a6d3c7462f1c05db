"""Holds the documents to the tree: every file they name is there, and the page example is the one that the tests
build."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
DOCS = sorted([ROOT / "README.md", *(ROOT / "docs").glob("*.md")])

# A name in backticks that starts with one of these is a path from the root of the tree.
TREE_ROOTS = ("src/", "tests/", "content/", "tools/", "docs/", "cmake/")
# One that starts with one of these is a header or a folder under src/, as an include names it.
LAYERS = ("Base/", "Engine/", "Platform/", "Schema/", "Game/", "Backend/", "Dev/", "Apps/")
# Spans with these stand for a family of names, not for one.
PATTERN_MARKS = re.compile(r"[<>*{}…]|\bN\b")

SPAN = re.compile(r"`([^`\n]+)`")
INCLUDE = re.compile(r'#include "([^"]+)"')
LINK = re.compile(r"\]\(([^)\s]+\.(?:md|jpg|png))\)")
FENCE = re.compile(r"^```(\w+)\n(.*?)^```", re.MULTILINE | re.DOTALL)


def exists(path):
    """Whether the file or folder is there, or is a table's accessor that the build writes from its rows."""
    generated = re.fullmatch(r"src/Schema/Tables/D(\w+)\.h", path.relative_to(ROOT).as_posix())
    return path.exists() or bool(generated and (ROOT / "content/database" / f"{generated.group(1)}.txt").exists())


def quotes(text, block):
    """Whether the text holds the block's lines one after another, whatever their indent."""
    lines = [line.strip() for line in text.splitlines()]
    wanted = [line.strip() for line in block.splitlines()]
    return any(lines[start : start + len(wanted)] == wanted for start in range(len(lines) - len(wanted) + 1))


def named_paths(text):
    """The paths that a document names, as written."""
    for span in SPAN.findall(text):
        include = INCLUDE.fullmatch(span)
        name = include.group(1) if include else span
        if " " in name or PATTERN_MARKS.search(name):
            continue
        if name.startswith(TREE_ROOTS):
            yield name, ROOT / name
        elif name.startswith(LAYERS) and ("." in name or name.endswith("/") or "/" in name):
            yield name, ROOT / "src" / name


class DocumentsTest(unittest.TestCase):
    def test_every_named_path_exists(self):
        for doc in DOCS:
            text = doc.read_text(encoding="utf-8")
            for name, path in named_paths(text):
                with self.subTest(doc=doc.name, name=name):
                    self.assertTrue(exists(path), f"{doc.name} names {name}, which is not there")
            for link in LINK.findall(text):
                with self.subTest(doc=doc.name, link=link):
                    self.assertTrue((doc.parent / link).exists(), f"{doc.name} links to {link}, which is not there")

    def test_the_page_example_is_the_code_that_the_tests_build(self):
        """Each block of code in the guide to adding a page is quoted from the example under tests/docs, which the
        game's tests compile and play, from a journey or from the game's own sources."""
        sources = [*(ROOT / "tests/docs").glob("*"), *(ROOT / "tests/journeys").glob("*.cpp"), *(ROOT / "src").rglob("*.cpp")]
        texts = [source.read_text(encoding="utf-8") for source in sources]
        guide = (ROOT / "docs/adding-a-page.md").read_text(encoding="utf-8")
        blocks = FENCE.findall(guide)
        self.assertGreater(len(blocks), 5)
        for language, block in blocks:
            with self.subTest(block=block.splitlines()[0]):
                self.assertTrue(any(quotes(text, block) for text in texts), f"this {language} block is not in the code")


if __name__ == "__main__":
    unittest.main()
