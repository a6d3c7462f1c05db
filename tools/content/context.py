"""What a step of the content build works with."""

import multiprocessing
import sys
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

from .cache import Cache, write_atomically
from .catalog import Catalog, read_groups
from .errors import ContentError

CATALOG_FILE = "catalog.json"
ADDRESSES_IN_A_WARNING = 5


class Context:
    def __init__(self, content, out):
        self.content = content
        self.out = out
        self.cache = Cache()
        self.catalog = Catalog(read_groups(content / "groups.txt"))
        self._wanted = []

    def map(self, function, items):
        """`function` over `items` on threads, for work that waits on other programs."""
        with ThreadPoolExecutor(multiprocessing.cpu_count()) as pool:
            return list(pool.map(function, items))

    def map_processes(self, function, items):
        """A module-level `function` over `items` on every core, for work done in Python."""
        items = list(items)
        if len(items) < 2:
            return [function(item) for item in items]
        with ProcessPoolExecutor(min(len(items), multiprocessing.cpu_count())) as pool:
            return list(pool.map(function, items))

    def add_file(self, path, source):
        """Puts bytes, or a copy of a file, at `path` among the assets."""
        data = source.read_bytes() if isinstance(source, Path) else source
        self.catalog.add_file(path, data)
        self._write(path, data)

    def add_asset(self, address, path, source):
        self.catalog.add_asset(address, path)
        self.add_file(path, source)

    def require(self, address, place, strict=True):
        """Notes that `place` names `address`. If no step makes it the build fails, or warns when not strict."""
        self._wanted.append((address, place, strict))

    def finish(self, keep):
        self._check_addresses()
        self._write(CATALOG_FILE, self.catalog.to_json())
        self._remove_files_except({CATALOG_FILE, *keep, *self.catalog.files})

    def _check_addresses(self):
        missing = [wanted for wanted in self._wanted if wanted[0] not in self.catalog]
        errors = [f"{place}: no asset has the address '{address}'" for address, place, strict in missing if strict]
        if errors:
            raise ContentError("\n".join(errors))
        addresses = sorted({address for address, _, _ in missing})
        if addresses:
            examples = ", ".join(addresses[:ADDRESSES_IN_A_WARNING])
            print(f"warning: {len(addresses)} addresses have no asset, such as {examples}", file=sys.stderr)

    def _write(self, path, data):
        target = self.out / path
        if not target.exists() or target.read_bytes() != data:
            write_atomically(target, data)

    def _remove_files_except(self, paths):
        for file in self.out.rglob("*"):
            if file.is_file() and file.relative_to(self.out).as_posix() not in paths:
                file.unlink()
