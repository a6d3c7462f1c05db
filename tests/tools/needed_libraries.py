"""Reads which libraries the programs have the loader load before they start. Those that the programs load while they
run are none of them: the HTTP server's library, and those it brings, are the module's alone, which the back end loads
when it first listens; the picture and font libraries come while the window opens, the sound mixer with the sound
output, and the HTTP client's library with the first request.

    needed_libraries.py MODULE PROGRAM...
"""

import subprocess
import sys
import unittest

MODULE = None
PROGRAMS = []
SERVERS = ("libcpp-httplib", "libssl", "libbrotli")
LOADED_WHILE_RUNNING = SERVERS + ("libSDL2_image", "libSDL2_ttf", "libSDL2_mixer", "libcurl")


def needed(binary):
    """The libraries that the binary names as needed."""
    listing = subprocess.run(["readelf", "--dynamic", binary], check=True, capture_output=True, text=True).stdout
    return [line.split("[", 1)[1].rstrip("]") for line in listing.splitlines() if "(NEEDED)" in line]


class NeededLibraries(unittest.TestCase):
    def test_the_programs_do_not_load_before_they_start_what_they_load_while_they_run(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                libraries = needed(program)
                self.assertIn("libc.so.6", libraries)
                self.assertEqual([name for name in libraries if name.startswith(LOADED_WHILE_RUNNING)], [])

    def test_the_module_brings_the_http_server(self):
        self.assertTrue(any(name.startswith("libcpp-httplib") for name in needed(MODULE)))


if __name__ == "__main__":
    MODULE, *PROGRAMS = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
