#!/usr/bin/env python3
"""Screenshots of every window of the game in English, Japanese and Korean,
laid out in one sheet per language for review by eye.

    python3 -m tools.screens_sheet [--out DIR] [--binary build/oneroom]   (default build/screens)

Each language is one run of the window player under Xvfb (xvfb-run, Debian's
xvfb) with a script of `shot` lines; DIR gets every shot as NAME.LANG.png and
sheet.LANG.png, one SVG that embeds them rasterised with rsvg-convert.
"""
import argparse
import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGES = {"en": "English", "ja": "Japanese", "ko": "Korean"}

# (shot name, script lines that bring the window up from the state the one
# before left). A line "@room" starts the room afresh on a first visit.
FIRST_VISIT = ["load room1", "seconds 0.2"]
CLOSED_FIRST = FIRST_VISIT + ["call MovesWindow.CloseStory", "call MovesWindow.CloseHowtoplay", "seconds 1"]
SHOTS = [
    ("consent", ["load gdpr", "seconds 0.5"]),
    ("consent-dialog", ["choose Example.CountryList 56", "call gdprSystem.Selectbutton", "frames 2"]),
    ("consent-quit", ["call gdprSystem.NoButton", "frames 2"]),
    ("consent-leaving", ["call gdprSystem.AppNo", "call gdprSystem.YesButton", "seconds 0.3"]),
    ("title-loading", ["load title", "frames 2"]),
    ("title", ["seconds 9.5"]),
    ("title-offline", ["net off", "seconds 0.2"]),
    ("title-music", ["net on", "call BgmManager.OpenBgmWindow", "seconds 1"]),
    ("title-quit", ["call BgmManager.CloseBgmWindow", "seconds 1", "back", "seconds 0.3"]),
    ("room-story", FIRST_VISIT),
    ("room-howto", ["call MovesWindow.CloseStory", "frames 2"]),
    ("room-view", ["call MovesWindow.CloseHowtoplay", "seconds 1"]),
    ("room-hint", ["call MovesWindow.HINTOpen", "call HintGuide.ShowHint", "seconds 1"]),
    ("room-hint-answer", ["call HintGuide.ShowAnswer", "frames 2"]),
    ("room-selected", ["call MovesWindow.HINTClose", "seconds 1", "flag 8 on", "flag 95 on", "flag 3 on", "flag 85 on", "flag 5 on", "flag 89 on", "frames 1",
                       "call ItemWaku.ITEM08waku", "frames 2"]),
    ("room-closeup", ["call MoveAboutItems.OpenItem8", "frames 2"]),
    ("room-menu", ["call ItemWaku.ITEM_CLOSE", "call MovesWindow.MenuOpen", "seconds 1"]),
    ("room-saved", ["call MovesWindow.Save", "frames 2"]),
    ("room-links", ["call MovesWindow.MenuClose", "call MovesWindow.SNSOpen", "seconds 1"]),
    ("room-title", ["call MovesWindow.SNSClose", "seconds 1", "call MovesWindow.TitleOP", "frames 2"]),
    ("room-music", ["call MovesWindow.TitleCL", "call BgmManager.OpenBgmWindow", "seconds 1"]),
    ("room-quit", ["call BgmManager.CloseBgmWindow", "seconds 1", "back", "seconds 0.3"]),
    ("room-offline", CLOSED_FIRST + ["net off", "seconds 0.2"]),
    ("room-returning", ["net on", "pause", "resume", "frames 3"]),
    ("ending-cover", ["load ending1", "frames 3"]),
    ("ending", ["seconds 6"]),
    ("ending-music", ["call BgmManager.OpenBgmWindow", "seconds 1"]),
    ("ending-quit", ["call BgmManager.CloseBgmWindow", "seconds 1", "back", "seconds 0.3"]),
]

# The same in a window of a phone on its side, where the game asks to be turned upright.
LANDSCAPE = (844, 390)
LANDSCAPE_SHOTS = [("landscape", ["load title", "seconds 0.5"])]

COLUMNS = 6
CELL_W = 360
GAP = 20
LABEL = 34


def script_for(language, out_dir, shots):
    # No advert fills: the simulated SDK's placeholders would cover the windows.
    lines = ["language " + LANGUAGES[language], "ads fill off", "platform android"]
    for name, steps in shots:
        lines += steps + ["shot " + os.path.join(out_dir, "%s.%s.png" % (name, language))]
    return "\n".join(lines) + "\n"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("screens_sheet: %s is no PNG" % path)
    return struct.unpack(">II", head[16:24])


def sheet(language, out_dir):
    cells = []
    for name, _ in SHOTS + LANDSCAPE_SHOTS:
        path = os.path.join(out_dir, "%s.%s.png" % (name, language))
        w, h = png_size(path)
        with open(path, "rb") as f:
            cells.append((name, w, h, base64.b64encode(f.read()).decode("ascii")))
    cell_h = max(round(CELL_W * h / w) for _, w, h, _ in cells if h > w)
    rows = -(-len(cells) // COLUMNS)
    width = COLUMNS * (CELL_W + GAP) + GAP
    height = rows * (cell_h + LABEL + GAP) + GAP + LABEL
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (width, height),
             '<rect width="100%" height="100%" fill="#2b2b2b"/>',
             '<text x="%d" y="%d" font-family="DejaVu Sans" font-size="22" fill="#eee">%s</text>'
             % (GAP, GAP + 10, escape(LANGUAGES[language]))]
    for i, (name, w, h, data) in enumerate(cells):
        x = GAP + (i % COLUMNS) * (CELL_W + GAP)
        y = GAP + LABEL + (i // COLUMNS) * (cell_h + LABEL + GAP)
        ch = round(CELL_W * h / w)
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="18" fill="#ddd">%s</text>'
                     % (x, y + 20, escape(name)))
        parts.append('<image x="%d" y="%d" width="%d" height="%d" href="data:image/png;base64,%s"/>'
                     % (x, y + LABEL - 6, CELL_W, ch, data))
    parts.append("</svg>")
    svg = os.path.join(out_dir, "sheet.%s.svg" % language)
    png = os.path.join(out_dir, "sheet.%s.png" % language)
    with open(svg, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    done = subprocess.run(["rsvg-convert", "-f", "png", "-o", png, svg], stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise SystemExit("screens_sheet: rsvg-convert failed: %s" % done.stderr.strip())
    return png


def play(binary, script, options, language):
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as f:
        f.write(script)
    try:
        run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", binary, "--script", f.name,
                              "--assets", os.path.join(ROOT, "assets"), *options],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    finally:
        os.unlink(f.name)
    if run.returncode != 0:
        raise SystemExit("screens_sheet: the %s run failed: %s" % (LANGUAGES[language], run.stderr.strip()))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "screens"))
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "oneroom"))
    args = parser.parse_args(argv)
    for tool, package in (("xvfb-run", "xvfb"), ("rsvg-convert", "librsvg2-bin")):
        if not shutil.which(tool):
            raise SystemExit("screens_sheet: %s is not installed (Debian: %s)" % (tool, package))
    if not os.access(args.binary, os.X_OK):
        raise SystemExit("screens_sheet: no game at %s: build it with cmake --build --preset default" % args.binary)
    os.makedirs(args.out, exist_ok=True)
    out = os.path.abspath(args.out)
    for language in LANGUAGES:
        play(args.binary, script_for(language, out, SHOTS), [], language)
        play(args.binary, script_for(language, out, LANDSCAPE_SHOTS), ["--window", *map(str, LANDSCAPE)], language)
        print(sheet(language, out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
