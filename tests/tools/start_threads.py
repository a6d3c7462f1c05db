"""Stops the game where it connects to its display, started as a player starts it, and asks whether it has made a
thread by then: the connection reads the keyboard's tables a character at a time, and once a process has made a second
thread, even one that has ended, the C library locks every such read, which makes the connection several times slower.

    start_threads.py GAME
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

GAME = None


class StartThreads(unittest.TestCase):
    def test_the_window_connects_to_its_display_before_any_thread_is_made(self):
        if shutil.which("gdb") is None:
            self.skipTest("gdb is not installed")
        with tempfile.TemporaryDirectory() as folder:
            environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
            commands = ["set breakpoint pending on", "break Zorvala::Window::StartVideo",
                        f"run --data-dir {folder}/data", "print (int)*(char*)&__libc_single_threaded", "kill"]
            debugger = subprocess.run(["gdb", "-batch", "-nx", *(part for c in commands for part in ("-ex", c)), GAME],
                                      env=environment, capture_output=True, text=True, timeout=300)
        output = debugger.stdout + debugger.stderr
        self.assertIn("Breakpoint 1, ", output)
        self.assertIn("$1 = 1\n", output, "a thread was made before the display was connected:\n" + output)


if __name__ == "__main__":
    GAME = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
