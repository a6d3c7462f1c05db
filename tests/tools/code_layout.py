"""Reads where the linker put the game's code: what the start runs must lie together, at the front.

    code_layout.py GAME [--packed]      (--packed: the relative relocations must be packed)
"""

import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
GAME = None
PACKED = False


def sections(game):
    """Each section's name, with its address and size."""
    listing = subprocess.run(["llvm-readelf-19", "--wide", "--section-headers", game],
                             check=True, capture_output=True, text=True).stdout
    found = {}
    for line in listing.splitlines():
        fields = line.replace("[ ", "[").split()
        if len(fields) > 6 and fields[0].startswith("[") and fields[1].startswith("."):
            found[fields[1]] = int(fields[3], 16), int(fields[5], 16)
    return found


def functions(game):
    """Each function's name, with its address and size."""
    listing = subprocess.run(["llvm-nm-19", "--defined-only", "--print-size", "--no-demangle", game],
                             check=True, capture_output=True, text=True).stdout
    found = {}
    for line in listing.splitlines():
        fields = line.split(maxsplit=3)
        if len(fields) == 4 and fields[2] in "tTW":
            found.setdefault(fields[3], (int(fields[0], 16), int(fields[1], 16)))
    return found


class CodeLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sections = sections(GAME)
        cls.functions = functions(GAME)

    def test_static_initialisers_lie_together(self):
        self.assertIn(".text.startup", self.sections.keys())
        start, size = self.sections[".text.startup"]
        initialisers = [name for name in self.functions if name.startswith("_GLOBAL__sub_I_")]
        self.assertGreater(len(initialisers), 100)
        outside = [name for name in initialisers if not start <= self.functions[name][0] < start + size]
        self.assertEqual(outside, [])

    def test_the_start_runs_code_at_the_front(self):
        text_start, text_size = self.sections[".text"]
        lines = (ROOT / "cmake/start-order.txt").read_text().splitlines()
        listed = [self.functions[name] for name in lines if name in self.functions and not name.startswith("#")]
        self.assertGreater(len(listed), 1000)
        plain = [(address, size) for address, size in listed if text_start <= address < text_start + text_size]
        end = max(address + size for address, size in plain)
        # Alignment pads each function a little; spread over the code they would reach nearly its end.
        self.assertLess(end - text_start, 1.3 * sum(size for _, size in plain) + 65536)

    def test_relative_relocations_are_packed(self):
        if not PACKED:
            self.skipTest("the C library does not know the packed form")
        self.assertIn(".relr.dyn", self.sections.keys())
        _, size = self.sections[".rela.dyn"]
        self.assertLess(size, 256 * 1024)


if __name__ == "__main__":
    GAME = sys.argv[1]
    PACKED = "--packed" in sys.argv[2:]
    unittest.main(argv=sys.argv[:1])
