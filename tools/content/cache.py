"""Build results kept by the hash of their inputs, and shared by every checkout of this user."""

import hashlib
import os
import tempfile
from pathlib import Path


def digest(parts):
    """Hashes bytes as they are, a path by the file's content and anything else by its text."""
    result = hashlib.sha256()
    for part in parts:
        if isinstance(part, Path):
            part = part.read_bytes()
        elif not isinstance(part, bytes):
            part = str(part).encode()
        result.update(len(part).to_bytes(8, "little") + part)
    return result.hexdigest()


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


class Cache:
    def __init__(self, root=None):
        home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
        self._root = root or home / "zorvala" / "content"

    def path(self, key_parts):
        """Where the result of these inputs is, or will be."""
        key = digest(key_parts)
        return self._root / key[:2] / key

    def get(self, key_parts, make):
        """The file that holds the result of these inputs. `make()` gives its bytes if it is missing."""
        path = self.path(key_parts)
        if not path.exists():
            write_atomically(path, make())
        return path
