"""Starts the game as a player starts it where the library that reads its pictures, or the one that draws its text, is
there but broken, and asks that the game itself says which and why and stops, rather than show a game without them.
Were the program linked with them, it would not start at all.

    missing_libraries.py GAME
"""

import os
import subprocess
import sys
import tempfile
import unittest

GAME = None


class MissingLibraries(unittest.TestCase):
    def test_the_game_names_the_library_it_cannot_load_and_stops(self):
        for library in ("libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0"):
            with self.subTest(library), tempfile.TemporaryDirectory() as folder:
                # Found first, and no library at all.
                open(os.path.join(folder, library), "wb").close()
                environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                                   LD_LIBRARY_PATH=folder)
                game = subprocess.run([GAME, "--data-dir", os.path.join(folder, "data")], env=environment,
                                      capture_output=True, text=True, timeout=300)
                self.assertEqual(game.returncode, 1, game.stderr)
                self.assertIn(f"zorvala: The library {library} cannot be loaded: ", game.stderr)
                self.assertIn("file too short", game.stderr)


if __name__ == "__main__":
    GAME = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
