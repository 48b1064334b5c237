"""New shapes for the Song face's letters that a reader takes for digits.

In AR PL UMing the lowercase "l" and the digit "1" differ only in hairline
serifs, its two-storey "g" reads as an "8" at the window's sizes, and its "O"
is the digit "0" a little wider. Here the "l" gets a tail that turns right
instead of a foot, the "g" becomes single-storey (a bowl with a hook below),
and the "O" becomes wider and fuller at its corners than the oval "0". The
digits stay as they are, and every advance width too: the fields and the
captions are laid out to the pixel.

The outlines are in the face's units (1024 to the em; Latin baseline at 66,
descenders to -58). The bitmaps are those of the 12 and 13 px strikes, the
sizes of the window's captions and fields, each the size of the strike's
shared glyph box (12 px: 6 x 12, 13 px: 7 x 13, from 11 px above the
baseline); the other strikes are drawn by no text of the window.
"""

import itertools

from fontTools.ttLib.tables import ttProgram
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphCoordinates

ON, OFF = 1, 0


def _rounded_box(left, bottom, right, top, fullness, clockwise):
    """An oval as full at its corners as `fullness` says (0.5: close to an
    ellipse; towards 1: a box with rounded corners), from quadratic curves."""
    cx, cy = (left + right) // 2, (bottom + top) // 2
    dx, dy = round((right - cx) * fullness), round((top - cy) * fullness)
    points = [
        (cx, top, ON), (cx + dx, top, OFF), (right, cy + dy, OFF),
        (right, cy, ON), (right, cy - dy, OFF), (cx + dx, bottom, OFF),
        (cx, bottom, ON), (cx - dx, bottom, OFF), (left, cy - dy, OFF),
        (left, cy, ON), (left, cy + dy, OFF), (cx - dx, top, OFF),
    ]
    return points if clockwise else [points[0]] + points[:0:-1]


# Filled contours run clockwise, holes counter-clockwise.
OUTLINES = {
    # The stem and the top serif of the original; below, a tail that turns
    # right where the original had a foot like the one's.
    "l": [[
        (283, 704, ON), (283, 200, ON), (283, 130, OFF), (356, 130, ON), (416, 130, OFF),
        (466, 166, ON), (478, 142, ON), (420, 76, OFF), (345, 76, ON), (231, 76, OFF),
        (231, 200, ON), (231, 578, ON), (231, 597, OFF), (211, 604, ON), (184, 614, OFF),
        (99, 614, ON), (99, 636, ON), (173, 636, OFF), (210, 654, ON), (243, 670, OFF),
        (255, 704, ON),
    ]],
    # The bowl and stem of the face's own "q", with a hook turning left below
    # the baseline instead of the q's foot.
    "g": [
        [
            (343, 20, ON), (343, 104, ON), (286, 67, OFF), (232, 66, ON), (147, 66, OFF),
            (95, 121, ON), (34, 186, OFF), (34, 278, ON), (34, 374, OFF), (85, 435, ON),
            (135, 495, OFF), (203, 495, ON), (273, 495, OFF), (343, 446, ON), (378, 495, ON),
            (395, 495, ON), (395, 20, ON), (395, -58, OFF), (250, -58, ON), (130, -58, OFF),
            (76, -18, ON), (96, -2, ON), (150, -22, OFF), (250, -22, ON), (343, -22, OFF),
        ],
        [
            (343, 133, ON), (343, 420, ON), (278, 450, OFF), (233, 450, ON), (167, 450, OFF),
            (127, 405, ON), (86, 359, OFF), (86, 278, ON), (86, 189, OFF), (139, 138, ON),
            (187, 94, OFF), (245, 94, ON), (294, 94, OFF),
        ],
    ],
    # Nearly the whole advance wide and full at the corners, where the "0" is
    # a narrower oval; strokes as thick as the zero's.
    "O": [
        _rounded_box(16, 66, 496, 704, 0.6, clockwise=True),
        _rounded_box(68, 92, 444, 678, 0.6, clockwise=False),
    ],
}

# Row by row from the top of the strike's glyph box; "#" is ink.
BITMAPS = {
    12: {
        "l": [
            "......",
            "##....",
            ".#....",
            ".#....",
            ".#....",
            ".#....",
            ".#....",
            ".#....",
            ".#....",
            ".#....",
            "..##..",
            "......",
        ],
        "g": [
            "......",
            "......",
            "......",
            "......",
            ".####.",
            "#...#.",
            "#...#.",
            "#...#.",
            ".####.",
            "....#.",
            "....#.",
            ".###..",
        ],
    },
    13: {
        "l": [
            ".......",
            "##.....",
            ".#.....",
            ".#.....",
            ".#.....",
            ".#.....",
            ".#.....",
            ".#.....",
            ".#.....",
            ".#.....",
            "..##...",
            ".......",
            ".......",
        ],
        "g": [
            ".......",
            ".......",
            ".......",
            ".......",
            ".####..",
            "#....#.",
            "#....#.",
            "#....#.",
            "#....#.",
            ".#####.",
            ".....#.",
            ".....#.",
            ".####..",
        ],
    },
}


def _glyph(contours):
    glyph = Glyph()
    glyph.numberOfContours = len(contours)
    glyph.coordinates = GlyphCoordinates([(x, y) for contour in contours for x, y, _ in contour])
    glyph.flags = bytearray(on for contour in contours for _, _, on in contour)
    glyph.endPtsOfContours = [end - 1 for end in itertools.accumulate(map(len, contours))]
    glyph.program = ttProgram.Program()
    glyph.program.fromBytecode(b"")
    return glyph


def _replace_outlines(font):
    glyphs = font["glyf"]
    metrics = font["hmtx"]
    names = font.getBestCmap()
    for character, contours in OUTLINES.items():
        name = names[ord(character)]
        glyph = _glyph(contours)
        glyph.recalcBounds(glyphs)
        glyphs[name] = glyph
        advance, _ = metrics[name]
        metrics[name] = (advance, glyph.xMin)


def _packed(rows, image_size):
    """Rows of a bit-aligned bitmap (image format 5): one bit a pixel, the
    first pixel in a byte's highest bit, rows back to back."""
    bits = "".join(rows).replace("#", "1").replace(".", "0")
    bits += "0" * (image_size * 8 - len(bits))
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))


def _replace_bitmaps(font):
    names = font.getBestCmap()
    locations = font["EBLC"]
    images = font["EBDT"]
    for strike, glyphs in zip(locations.strikes, images.strikeData):
        pixels = strike.bitmapSizeTable.ppemY
        for character, rows in BITMAPS.get(pixels, {}).items():
            name = names[ord(character)]
            table = next(table for table in strike.indexSubTables if name in table.names)
            box = table.metrics
            # Drawn to the box that the strike's range shares, so that the
            # glyph's place and advance stay as they were.
            if table.imageFormat != 5 or (len(rows), len(rows[0])) != (box.height, box.width):
                raise ValueError(f"{character} at {pixels} px: no {box.width} x {box.height} box")
            glyphs[name] = images.getImageFormatClass(5)(_packed(rows, table.imageSize), font)


def distinguish_letters(font):
    """Gives the Song subset its "l", "g" and "O" that no reader takes for a digit."""
    _replace_outlines(font)
    _replace_bitmaps(font)
