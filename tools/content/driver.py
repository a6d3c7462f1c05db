"""Runs the steps of the content build, unless nothing has changed since the last run."""

import importlib
import pkgutil
from pathlib import Path

from .cache import digest, write_atomically
from .errors import ContentError

PACKAGE = Path(__file__).parent
STAMP_FILE = ".stamp"


def run(content, out):
    stamp = out / STAMP_FILE
    state = _describe_sources(content).encode()
    if stamp.exists() and stamp.read_bytes() == state:
        return
    # Finishing removes whatever the catalog does not list, so never adopt a folder of other things.
    if not stamp.exists() and out.exists() and any(out.iterdir()):
        raise ContentError(f"{out}: not empty, and not made by the content build")
    write_atomically(stamp, b"")

    from .context import Context  # Late, like the steps: an idle run should load as little as it can.

    ctx = Context(content, out)
    for step in _steps():
        step.build(ctx)
    ctx.finish(keep={STAMP_FILE})
    write_atomically(stamp, state)


def _describe_sources(content):
    files = sorted([*content.rglob("*"), *PACKAGE.parent.rglob("*.py")])
    stats = ((file, file.stat()) for file in files)
    return digest(f"{file} {stat.st_mtime_ns} {stat.st_size}" for file, stat in stats)


def _steps():
    modules = (importlib.import_module(f".{found.name}", __package__) for found in pkgutil.iter_modules([str(PACKAGE)]))
    return [module for module in modules if callable(getattr(module, "build", None))]
