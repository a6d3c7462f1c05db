#!/usr/bin/python3
"""Turns the text under content/ into the game's assets and their catalog."""

import argparse
import sys
from pathlib import Path

from content import driver
from content.errors import ContentError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True, help="the folder of sources")
    parser.add_argument("--out", type=Path, required=True, help="the folder of assets to bring up to date")
    arguments = parser.parse_args()
    try:
        driver.run(arguments.content, arguments.out)
    except ContentError as error:
        for line in str(error).splitlines():
            print(f"error: {line}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
