"""Where cells go on the pages of an atlas. `tight` and `on_shelves` take the sizes in the order in which they go and
the largest side of a page, and give the (page, x, y) of each size, from the top left."""

# Narrower pages tried for a page's cells, so that the page is as small as its cells let it be.
WIDTH_STEP = 32


class FreeSpace:
    """The free rectangles of a page, each as large as it can be; they overlap one another."""

    def __init__(self, width, height):
        self.free = [(0, 0, width, height)]

    def find(self, width, height):
        """The (x, y) of the place that holds the size with its lower edge nearest the top, then the leftmost; or None."""
        places = [(y + height, x, y) for x, y, w, h in self.free if w >= width and h >= height]
        if not places:
            return None
        _, x, y = min(places)
        return x, y

    def take(self, x, y, width, height):
        split = []
        for free in self.free:
            fx, fy, fw, fh = free
            if x >= fx + fw or x + width <= fx or y >= fy + fh or y + height <= fy:
                split.append(free)
                continue
            if x > fx:
                split.append((fx, fy, x - fx, fh))
            if x + width < fx + fw:
                split.append((x + width, fy, fx + fw - x - width, fh))
            if y > fy:
                split.append((fx, fy, fw, y - fy))
            if y + height < fy + fh:
                split.append((fx, y + height, fw, fy + fh - y - height))
        unique = sorted(set(split))
        self.free = [a for a in unique if not any(b != a and _contains(b, a) for b in unique)]


def _contains(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def place(sizes, width, height):
    """The (x, y) of each size in turn on a page of at most this size; None for one that no longer fits."""
    space = FreeSpace(width, height)
    places = []
    for w, h in sizes:
        found = space.find(w, h)
        if found is not None:
            space.take(*found, w, h)
        places.append(found)
    return places


def extent(sizes, places):
    """The width and height that the placed sizes cover from the origin."""
    return max(x + w for (w, _), (x, _) in zip(sizes, places)), max(y + h for (_, h), (_, y) in zip(sizes, places))


def smallest(sizes, limit):
    """The places of all the sizes on the page of least area, no side past `limit`; on a tie, the one whose longer side
    is shorter."""
    widest = max(w for w, _ in sizes)
    best = None
    for width in sorted({*range(widest, limit, WIDTH_STEP), limit}):
        places = place(sizes, width, limit)
        if None in places:
            continue
        w, h = extent(sizes, places)
        if best is None or (w * h, max(w, h), w) < best[0]:
            best = (w * h, max(w, h), w), places
    return best[1] if best else None


def tight(sizes, limit):
    """Each size at the first free place, as `FreeSpace.find` ranks them, of the first page that holds it; then each page
    is made again as small as its own sizes let it be."""
    result = [None] * len(sizes)
    waiting = list(range(len(sizes)))
    page = 0
    while waiting:
        places = place([sizes[i] for i in waiting], limit, limit)
        on_page = [i for i, at in zip(waiting, places) if at]
        waiting = [i for i, at in zip(waiting, places) if not at]
        for i, (x, y) in zip(on_page, smallest([sizes[i] for i in on_page], limit)):
            result[i] = page, x, y
        page += 1
    return result


def on_shelves(sizes, limit):
    """Each size on the first shelf of the first page that holds it, or on a new shelf, as tall as the size, under the
    others. What lossy pages keep, since placing their sprites elsewhere would change their pixels."""
    pages = []  # of shelves: [y, height, used]
    result = []
    for width, height in sizes:
        for number, shelves in enumerate([*pages, []]):
            shelf = next((s for s in shelves if height <= s[1] and s[2] + width <= limit), None)
            bottom = sum(s[1] for s in shelves)
            if shelf is None and bottom + height <= limit:
                shelf = [bottom, height, 0]
                shelves.append(shelf)
            if shelf is not None:
                if number == len(pages):
                    pages.append(shelves)
                result.append((number, shelf[2], shelf[0]))
                shelf[2] += width
                break
    return result
