"""Builds tiny content folders through the real art and layout steps."""

import json
import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image, ImageSequence

ROOT = Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content import art, clip, database, driver, layouts
from content.context import Context
from content.errors import ContentError

RED = (255, 0, 0, 255)
BLUE = (0, 0, 255, 255)
SHARED = """<svg>
  <table name="palette">
    name color
    red  #FF0000
    blue #0000FF
  </table>
  <piece name="Block" color="%s"><rect width="4000" height="4000" fill="color"/></piece>
</svg>"""

# A table of its own, whose rows name the pieces that draw them.
KINDS = """<svg size="8 8">
  <table name="kinds">
    kind  shape
    1     Block
    2     %s
  </table>
  <sprite name="kind_{kind}" each="kinds"><use piece="{shape}"/></sprite>
</svg>"""


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(folder / "cache")))
        self.enterContext(mock.patch.object(driver, "_steps", lambda: [art, clip, layouts]))
        self.content, self.out = folder / "content", folder / "assets"
        self.write("art/shared/pieces.svg", SHARED % "red")

    def write(self, path, text):
        (self.content / path).parent.mkdir(parents=True, exist_ok=True)
        (self.content / path).write_text(text)

    def build(self):
        driver.run(self.content, self.out)
        return json.loads((self.out / "catalog.json").read_bytes())

    def colors(self, sprite, margin=0):
        x, y, width, height = sprite["rect"]
        with Image.open(self.out / sprite["file"]) as page:
            area = page.crop((x - margin, y - margin, x + width + margin, y + height + margin))
        return {color for _, color in area.getcolors()}

    def test_sprites_overflow_onto_pages_and_keep_their_own_edges(self):
        self.write("groups.txt", "Builtin atlases/ui.*")
        self.write(
            "art/ui/blocks.svg",
            """<svg><sprite name="block_{n}" each="n in 1..6" size="{1600+2*n} 1600" resolution=".5" border="4 6"
                            library="blocks" category="Idle"><Block color="{red if n%2 else blue}"/></sprite></svg>""",
        )
        catalog = self.build()

        self.assertEqual([file["group"] for file in catalog["files"].values()], ["Builtin", "Builtin"])
        self.assertEqual(catalog["libraries"], {"blocks": {"Idle": [f"block_{n}" for n in range(1, 7)]}})
        for n in range(1, 7):
            sprite = catalog["sprites"][f"block_{n}"]
            self.assertEqual((sprite["size"], sprite["rect"][2:]), ([1600 + 2 * n, 1600], [800 + n, 800]))
            self.assertEqual(sprite["border"], [4, 6, 4, 6])
            self.assertEqual(self.colors(sprite, margin=4), {RED if n % 2 else BLUE})

    def test_short_sprites_fill_the_room_beside_a_tall_one(self):
        self.write("groups.txt", "Builtin atlases/ui.*")
        self.write(
            "art/ui/blocks.svg",
            # Each short one drawn apart, so that they do not share a cell.
            """<svg resolution=".5"><sprite name="tall" size="400 1584"><Block/></sprite>
                 <sprite name="short_{n}" each="n in 1..4" size="400 384">
                   <Block color="blue"/><circle r="{n}" fill="none"/>
                 </sprite></svg>""",
        )
        catalog = self.build()

        (page,) = catalog["files"]
        with Image.open(self.out / page) as picture:
            self.assertEqual(picture.size, (416, 800), "four short cells of 200 stacked beside the tall one of 800")
        for name, color in [("tall", RED), *((f"short_{n}", BLUE) for n in range(1, 5))]:
            self.assertEqual(self.colors(catalog["sprites"][name], margin=4), {color})

    def test_a_clip_keeps_its_frames_in_order_and_its_length(self):
        self.write("groups.txt", "")
        self.write(
            "clips/blink.svg",
            """<svg viewBox="0 0 8 8" width="15" height="9" fps="16" seconds="1.5">
                 <Block color="{blue if t >= 1 else red}"/></svg>""",
        )
        self.build()

        frames = []
        with Image.open(self.out / "clips/blink.webp") as film:
            self.assertEqual(film.size, (15, 9))
            for frame in ImageSequence.Iterator(film):
                red, _, blue = frame.convert("RGB").getpixel((4, 4))
                frames.append((blue > red, frame.info["duration"]))
        self.assertEqual([is_blue for is_blue, _ in frames], [False] * 16 + [True] * 8)
        self.assertEqual(sum(duration for _, duration in frames), 1500)

    def test_a_rebuild_follows_changed_pieces_and_removed_sources(self):
        self.write("art/ui/block.svg", '<svg width="8" height="8"><Block/></svg>')
        self.write("art/old/gone.svg", '<svg width="8" height="8"/>')
        first = self.build()
        self.assertEqual(self.colors(first["sprites"]["block"]), {RED})

        self.write("art/shared/pieces.svg", SHARED % "blue")
        (self.content / "art/old/gone.svg").unlink()
        second = self.build()

        self.assertEqual(self.colors(second["sprites"]["block"]), {BLUE})
        self.assertNotEqual(second["version"], first["version"])
        self.assertFalse((self.out / first["sprites"]["gone"]["file"]).exists())

    def test_faults_are_reported_with_their_place_until_mended(self):
        cases = [
            ("pages/Page.xml", '<Page icon="$icon">\n<Image pressedSprite="nope"/></Page>', r"Page.xml:2: .*'nope'"),
            ("pages/Page.xml", "<Page>\n<Image></Page>", r"Page.xml:2: mismatched tag"),
            ("art/ui/a.svg", '<svg size="8 8">\n<Nope/></svg>', r"a.svg:2: .*'Nope'"),
            ("art/ui/a.svg", '<svg size="8 8">\n<rect fill="tone(mauve)"/></svg>', r"a.svg:2: .*'mauve'"),
            ("art/ui/a.svg", '<svg size="8 8"><sprite/>\n<sprite/></svg>', r"a.svg:2: .*already taken by .*a.svg:1"),
            ("art/ui/a.svg", '<svg size="8 3000"/>', r"a.svg:1: too large"),
            ("art/ui/a.svg", KINDS % "Blok", r"a.svg:5: there is no piece 'Blok', which .*a.svg:7 makes of this row"),
        ]
        for path, text, message in cases:
            with self.subTest(message):
                self.write(path, text)
                for _ in range(2):
                    self.assertRaisesRegex(ContentError, message, self.build)
                (self.content / path).unlink()
                self.build()

    def test_an_album_lists_no_more_pets_than_the_layouts_that_show_it_have_slots(self):
        shutil.copytree(ROOT / "content/database", self.content / "database")
        self.write("groups.txt", "")

        def layout(path, slots):
            self.write(path, f'<Widget><GachaponEnvironment petViews="{" ".join(["#pet"] * slots)}"/></Widget>')

        layout("widgets/machine/MachineEnvironment.xml", 5)
        layout("pages/PagePetUpgrade.xml", 5)
        database.build(Context(self.content, self.out))

        albums = self.content / "database/PetAlbum.txt"
        lines = albums.read_text().splitlines()
        first, trail = (next(n for n, line in enumerate(lines) if line.startswith(name)) for name in ("Sunny", "Trail"))
        lines[trail] = lines[trail].replace("1 2 3 4 5  ", "1 2 3 4 5 6", 1)
        albums.write_text("\n".join(lines))
        layout("pages/PagePetUpgrade.xml", 4)
        with self.assertRaises(ContentError) as refused:
            database.build(Context(self.content, self.out))
        faults = [line.split(": ", 2)[::2] for line in str(refused.exception).splitlines()]
        too_many = "{} pets, but the layout {} has slots for {}"
        self.assertEqual(faults[0], [f"{albums}:{trail + 1}", too_many.format(6, "Widget/MachineEnvironment", 5)])
        self.assertEqual(faults[1], [f"{albums}:{first + 1}", too_many.format(5, "Page/PagePetUpgrade", 4)])
        machines = (self.content / "database/Gachapon.txt").read_text().count("\n") - 1
        self.assertEqual(len(faults), 1 + machines, "each machine's album is too large for the level-up page")

    def test_a_folder_of_other_things_is_left_alone(self):
        self.out.mkdir()
        (self.out / "letter.txt").write_text("mine")
        self.assertRaisesRegex(ContentError, "not empty", self.build)
        self.assertTrue((self.out / "letter.txt").exists())
