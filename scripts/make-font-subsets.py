#!/usr/bin/python3
"""Makes the fonts built into Byteloom from Debian's font packages.

Writes data/fonts/ByteloomSong.ttf, the Song face for every text of the
window, data/fonts/ByteloomArrows.ttf, the direction indicator's two
arrows, and a face of its own for each language whose characters take
another face's forms (ByteloomLanguage-LANG.ttf), with the source faces'
copyright and licence files beside them. Each holds only the glyphs the
window draws, under a family name of its own: a subset named like the
installed face would be matched to the system's file instead. The Song face keeps its embedded bitmaps, which draw
the small text crisp, and gets letters of its own where the source's are taken
for digits (letter_shapes.py beside this script).

The Song face carries every character the program may draw: the captions of
the layout table, printable ASCII, the texts of every translation in
data/translations/ (but the launcher entry's, which the desktop draws) that
has no face of its own, and in each language the toolkit's own texts that
the window shows (the fields' context menu, the error box's button), as the
system's Qt translations give them. A language face (LANGUAGE_FACES) carries
its language's texts and toolkit texts in the forms its readers write:
Japanese in a Mincho face (AR PL UMing, a Chinese face, lacks the Japanese
forms 変, 戻, 択 and 囲 and draws others the Chinese way), Traditional Chinese
in UMing's Taiwan face. The window loads it for that language alone, so no
other language pays for its glyphs. So a system without a Chinese or
Japanese font draws the tooltips and menus all the same.

Run it again after a caption in src/window/layout/form_layout.h or a
translation changes; the same inputs give byte-identical files.
make-font-subsets.py --output DIR writes them into DIR instead (the Debian
package's build makes them so, from the font packages it builds with). Needs
python3-fonttools, fonts-arphic-uming, fonts-dejavu-core,
fonts-ipaexfont-mincho, qt6-translations-l10n and qt6-l10n-tools (lconvert).
"""

import datetime
import gzip
import logging
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.misc.timeTools import timestampSinceEpoch
from fontTools.ttLib import TTFont

from letter_shapes import distinguish_letters

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYOUT = ROOT / "src" / "window" / "layout" / "form_layout.h"
OUT = ROOT / "data" / "fonts"  # unless --output names another folder
TRANSLATIONS = ROOT / "data" / "translations"
QT_TRANSLATIONS = pathlib.Path("/usr/share/qt6/translations")
LCONVERT = pathlib.Path("/usr/lib/qt6/bin/lconvert")
# The toolkit's texts that the window shows, by their context and source:
# the entries of a field's context menu, drawn in the menu's font with the
# built-in faces after it, and the button of the error box, drawn in the Song
# face alone.
TOOLKIT_MENU = {"QLineEdit": {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}}
TOOLKIT_BUTTON = {"QPlatformTheme": {"OK"}}

# Translated texts that the window never draws: the launcher entry's and the
# software centre's, which the desktop shows in its own fonts, and those the
# command line alone says.
NOT_DRAWN = {"LauncherEntry", "AppStream", "CommandLineOnly"}

UMING = pathlib.Path("/usr/share/fonts/truetype/arphic/uming.ttc")
UMING_CN = 0  # the collection's simplified-Chinese face, "AR PL UMing CN"
UMING_TW = 2  # its Taiwan face, "AR PL UMing TW"
DEJAVU_SANS = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
IPAEX_MINCHO = pathlib.Path("/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf")
UMING_DOC = pathlib.Path("/usr/share/doc/fonts-arphic-uming")
DEJAVU_DOC = pathlib.Path("/usr/share/doc/fonts-dejavu-core")
IPAEX_MINCHO_DOC = pathlib.Path("/usr/share/doc/fonts-ipaexfont-mincho")

# The Arphic Public License asks each changed file to say how and when it was
# changed: for each face, the day its subsetting rule or one of its redrawn
# glyphs last changed.
SONG_CHANGED_ON = "2027-01-04"
LANGUAGE_FACES_CHANGED_ON = "2027-01-04"
ARROWS_CHANGED_ON = "2027-01-04"

# The languages drawn in a face of their own: source face, its number in its
# collection, family (the window finds it as "Byteloom Language LANG" in
# ByteloomLanguage-LANG.ttf), the note its name table carries, whether the
# source's embedded bitmaps are kept.
LANGUAGE_FACES = {
    "ja": (IPAEX_MINCHO, 0, "Byteloom Language ja",
           "Subset of IPAex Mincho (fonts-ipaexfont-mincho) holding the glyphs Byteloom's window "
           f"draws in Japanese; changed on {LANGUAGE_FACES_CHANGED_ON} by Byteloom's "
           "scripts/make-font-subsets.py: all other glyphs removed, family renamed. Under the IPA "
           "Font License (COPYRIGHT.IPAex).",
           False),
    "zh_TW": (UMING, UMING_TW, "Byteloom Language zh_TW",
              "Subset of AR PL UMing TW (fonts-arphic-uming) holding the glyphs Byteloom's window "
              f"draws in Traditional Chinese, outlines and embedded bitmaps; changed on "
              f"{LANGUAGE_FACES_CHANGED_ON} by Byteloom's "
              "scripts/make-font-subsets.py: all other glyphs removed, family renamed. Under the "
              "Arphic Public License (ARPHICPL.TXT).",
              True),
}

# Everything a field accepts from the keyboard and every Latin text: printable ASCII.
PRINTABLE_ASCII = "".join(chr(code) for code in range(0x20, 0x7F))
ARROWS = "\u2B06\u2B07"  # typed in hexadecimal / in decimal


def layout_texts():
    """The characters of every string literal in the layout table."""
    source = LAYOUT.read_text(encoding="utf-8")
    return "".join(re.findall(r'"((?:[^"\\\n]|\\.)*)"', source))


def translations(ts_file, wanted=None):
    """The translated texts of a Qt translation source, all of them or those
    whose context and source `wanted` names; never the launcher entry's."""
    texts = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        if name in NOT_DRAWN:
            continue
        for message in context.iter("message"):
            if wanted is not None and message.findtext("source") not in wanted.get(name, ()):
                continue
            translation = message.find("translation")
            texts.append("".join(translation.itertext()))
    return "".join(texts)


def toolkit_texts(language):
    """The toolkit's texts that the window shows, in the language: the menu's, the button's."""
    toolkit = QT_TRANSLATIONS / f"qtbase_{language}.qm"
    if not toolkit.exists():
        sys.exit(f"make-font-subsets.py: no {toolkit}; install qt6-translations-l10n")
    with tempfile.TemporaryDirectory() as scratch:
        source = pathlib.Path(scratch) / "qtbase.ts"
        subprocess.run([str(LCONVERT), "-i", str(toolkit), "-o", str(source)], check=True)
        found = translations(source, TOOLKIT_MENU), translations(source, TOOLKIT_BUTTON)
    if not all(found):
        sys.exit(f"make-font-subsets.py: the toolkit's texts are not all in {toolkit}")
    return found


def translated_texts():
    """Each language's texts the window draws, by language: its translations
    and the toolkit's menu, then the toolkit's button."""
    texts = {}
    for ts_file in sorted(TRANSLATIONS.glob("byteloom_*.ts")):
        language = ts_file.stem.removeprefix("byteloom_")
        menu, button = toolkit_texts(language)
        texts[language] = (translations(ts_file) + menu, button)
    return texts


def subset_font(source, font_number, characters, family, note, built_on=None, keep_bitmaps=False):
    # The source's own time stamps are kept, or those of the day built_on
    # names, so the output depends on the inputs only.
    font = TTFont(str(source), fontNumber=font_number, lazy=False, recalcTimestamp=False)
    # Variation sequences (IPAex's format 14 mapping) are no text the window
    # draws; fontTools releases keep or drop them and their glyphs unalike.
    font["cmap"].tables = [table for table in font["cmap"].tables if table.format != 14]
    options = subset.Options()
    options.font_number = font_number
    options.notdef_outline = True
    # The source's code page ranges are kept as they are: newer fontTools
    # would narrow them to the subset's characters, and give other bytes.
    options.prune_codepage_ranges = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    # Horizontal text without OpenType layout: the source faces' features do
    # nothing for these texts, and the shaper's work without them is lighter.
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "MATH", "VORG", "vhea", "vmtx"]
    if keep_bitmaps:
        options.drop_tables = [tag for tag in options.drop_tables if tag not in ("EBDT", "EBLC")]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes={ord(c) for c in characters})
    subsetter.subset(font)
    rename(font, family, note)
    if built_on:
        day = datetime.datetime.fromisoformat(built_on + "T00:00:00+00:00")
        font["head"].created = font["head"].modified = timestampSinceEpoch(day.timestamp())
    return font


def rename(font, family, note):
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17):
            names.removeNames(nameID=record.nameID)
    names.setName(family, 1, 3, 1, 0x409)
    names.setName(style, 2, 3, 1, 0x409)
    names.setName(f"{family} {style}; Byteloom subset", 3, 3, 1, 0x409)
    names.setName(f"{family} {style}" if style != "Regular" else family, 4, 3, 1, 0x409)
    names.setName(family.replace(" ", "") + "-" + style.replace(" ", ""), 6, 3, 1, 0x409)
    names.setName(note, 10, 3, 1, 0x409)


def characters_of(text):
    """The characters a text draws, each once, in order: the face's input."""
    return "".join(sorted(set(text) - set("\n")))


def write(font, name):
    path = OUT / name
    font.save(str(path), reorderTables=True)
    print(f"wrote {path}: {path.stat().st_size} bytes, "
          f"{font['maxp'].numGlyphs} glyphs, tables {' '.join(sorted(font.keys()))}")


def main():
    global OUT
    arguments = sys.argv[1:]
    if arguments[:1] == ["--output"] and len(arguments) == 2:
        OUT = pathlib.Path(arguments[1]).resolve()
    elif arguments:
        sys.exit("usage: make-font-subsets.py [--output DIR]")
    # The subsetter names each table it drops for want of a subsetting rule (BDF, FFTM).
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    OUT.mkdir(parents=True, exist_ok=True)
    texts = translated_texts()
    song_characters = characters_of(
        layout_texts() + PRINTABLE_ASCII + "".join(button for _, button in texts.values()) +
        "".join(own for language, (own, _) in texts.items() if language not in LANGUAGE_FACES))
    song = subset_font(
        UMING, UMING_CN, song_characters, "Byteloom Song",
        "Subset of AR PL UMing CN (fonts-arphic-uming) holding the glyphs Byteloom's window "
        f"draws, outlines and embedded bitmaps; changed on {SONG_CHANGED_ON} by Byteloom's "
        "scripts/make-font-subsets.py: all other glyphs removed, family renamed; the letters "
        "l, g and O redrawn, outlines and 12 and 13 px bitmaps, so that they are not taken "
        "for the digits 1, 8 and 0 (l with a tail, single-storey g, wider and fuller O). "
        "Under the Arphic Public License (ARPHICPL.TXT).",
        keep_bitmaps=True)
    distinguish_letters(song)
    if "EBDT" not in song or "EBLC" not in song:
        sys.exit("make-font-subsets.py: the Song subset lost its embedded bitmaps")
    write(song, "ByteloomSong.ttf")
    for language, (source, number, family, note, bitmaps) in LANGUAGE_FACES.items():
        if language not in texts:
            continue
        face = subset_font(source, number, characters_of(texts[language][0]), family, note,
                           built_on=LANGUAGE_FACES_CHANGED_ON, keep_bitmaps=bitmaps)
        write(face, f"ByteloomLanguage-{language}.ttf")
    arrows = subset_font(
        DEJAVU_SANS, 0, ARROWS, "Byteloom Arrows",
        "Subset of DejaVu Sans (fonts-dejavu-core) holding the two arrows of Byteloom's "
        f"direction indicator; changed on {ARROWS_CHANGED_ON} by Byteloom's scripts/make-font-subsets.py: "
        "all other glyphs removed, family renamed. Bitstream Vera licence (COPYRIGHT.DejaVu).",
        # Debian builds DejaVu from its sources and stamps the face with that
        # build's time, which differs between releases; the subset is stamped
        # with the day it last changed instead, the same on every release.
        built_on=ARROWS_CHANGED_ON)
    write(arrows, "ByteloomArrows.ttf")
    copy_licences()


def copy_licences():
    """The licences travel with the fonts; the Arphic one verbatim, as it asks."""
    with gzip.open(UMING_DOC / "license" / "english" / "ARPHICPL.TXT.gz", "rb") as licence:
        (OUT / "ARPHICPL.TXT").write_bytes(licence.read())
    shutil.copyfile(UMING_DOC / "copyright", OUT / "COPYRIGHT.UMing")
    shutil.copyfile(DEJAVU_DOC / "copyright", OUT / "COPYRIGHT.DejaVu")
    shutil.copyfile(IPAEX_MINCHO_DOC / "copyright", OUT / "COPYRIGHT.IPAex")
    print(f"wrote {OUT}/ARPHICPL.TXT, COPYRIGHT.UMing, COPYRIGHT.DejaVu, COPYRIGHT.IPAex")


if __name__ == "__main__":
    main()
