#!/usr/bin/python3
"""Prints the splash's title as an SVG of outlines, for the page to show while
the program downloads: the game's own faces, size and place (the 1080 x 1920
canvas), drawn without a font, as laying out text would first have the browser
look for one.  Usage: shell-title.py FONT_DIR"""
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

CANVAS_W, CANVAS_H = 1080, 1920
# What the splash draws: text, face, size, and the centre of its box from the
# canvas's centre, y up (content/LayoutSplash.h, content/SplashSceneContent.cpp).
LINES = [("CARDOVA", "DejaVuSans-Bold.ttf", 150, 330), ("BLACKJACK", "DejaVuSans.ttf", 60, 200)]


def outline(text, font, size, centre_y):
    """The line's outlines as one SVG path, centred on the canvas's middle the
    way the renderer centres a label's picture in its box."""
    units = font["head"].unitsPerEm
    scale = size / units
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    names = [cmap[ord(c)] for c in text]
    width = sum(font["hmtx"][n][0] for n in names) * scale
    ascent, descent = font["hhea"].ascent * scale, -font["hhea"].descent * scale
    top = CANVAS_H / 2 - centre_y - (ascent + descent) / 2
    x, baseline = (CANVAS_W - width) / 2, top + ascent
    pen = SVGPathPen(glyphs, ntos=lambda v: "%.1f" % v)
    for n in names:
        # Font units are y up; the picture is y down.
        glyphs[n].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += font["hmtx"][n][0] * scale
    return pen.getCommands()


def main():
    folder = sys.argv[1]
    paths = [outline(t, TTFont("%s/%s" % (folder, face)), size, y) for t, face, size, y in LINES]
    body = "".join('<path d="%s"/>' % p for p in paths)
    print('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" fill="#fff" aria-label="Cardova Blackjack">%s</svg>' % (CANVAS_W, CANVAS_H, body))


main()
