#!/usr/bin/env python3
"""Writes the basic user-interface pictures into assets/art/ui/ as SVG.

They are drawn in white and greys so that an image's colour in the scene
tints them (a cream notice, a gold selection frame, a dark inventory bar).
Each is drawn at the size it is mostly shown at, since a picture is stretched
to its object.

    python3 tools/art/gen_ui.py [ASSET_ROOT]
"""
import os
import sys


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (width, height, width, height, body.strip()))


def gradient(name, top, bottom):
    return ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            % (name, top, bottom))


PICTURES = {
    # A raised key: light face, darker lip along the bottom.
    "button": svg(400, 130, gradient("face", "#ffffff", "#e4e4e4") + """
<rect x="2" y="6" width="396" height="122" rx="16" fill="#9a9a9a"/>
<rect x="2" y="2" width="396" height="118" rx="16" fill="url(#face)" stroke="#b8b8b8" stroke-width="3"/>"""),
    # A window: paper-coloured card with a soft edge.
    "window": svg(900, 760, """
<rect x="6" y="10" width="888" height="746" rx="36" fill="#000000" fill-opacity="0.25"/>
<rect x="4" y="4" width="892" height="744" rx="36" fill="#fbf8f2" stroke="#cfc7b8" stroke-width="6"/>
<rect x="24" y="24" width="852" height="704" rx="24" fill="none" stroke="#e8e1d3" stroke-width="3"/>"""),
    # A room hotspot: a faint plate with a clear rim, tinted by the scene.
    "hotspot": svg(340, 300, """
<rect x="4" y="4" width="332" height="292" rx="28" fill="#ffffff" fill-opacity="0.35"/>
<rect x="4" y="4" width="332" height="292" rx="28" fill="none" stroke="#ffffff" stroke-width="8"/>"""),
    # The frame round the selected inventory slot.
    "waku": svg(200, 180, """
<rect x="6" y="6" width="188" height="168" rx="18" fill="none" stroke="#ffffff" stroke-width="12"/>"""),
    # Magnifier: examine the item.
    "zoom": svg(76, 70, """
<circle cx="32" cy="30" r="20" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" stroke-width="7"/>
<path d="M46 44 L66 62" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>"""),
    # The groove behind a slider's track and knob.
    "slider": svg(700, 80, """
<rect x="2" y="12" width="696" height="56" rx="28" fill="#ffffff" stroke="#cccccc" stroke-width="3"/>"""),
    "notice": svg(900, 120, """
<rect x="3" y="3" width="894" height="114" rx="22" fill="#ffffff" stroke="#c9a94a" stroke-width="5"/>"""),
    # No network: a wireless sign struck through.
    "no_network": svg(90, 90, """
<circle cx="45" cy="45" r="42" fill="#ffffff" stroke="#c0392b" stroke-width="5"/>
<path d="M18 40 Q45 14 72 40" fill="none" stroke="#555555" stroke-width="7" stroke-linecap="round"/>
<path d="M28 52 Q45 36 62 52" fill="none" stroke="#555555" stroke-width="7" stroke-linecap="round"/>
<circle cx="45" cy="64" r="6" fill="#555555"/>
<path d="M20 20 L70 70" stroke="#c0392b" stroke-width="8" stroke-linecap="round"/>"""),
    # A ring with a bright head; the scene turns it.
    "spinner": svg(96, 96, """
<circle cx="48" cy="48" r="36" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="12"/>
<path d="M48 12 A36 36 0 0 1 84 48" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>"""),
    "menu_bar": svg(1080, 120, gradient("bar", "#3b4658", "#232a36") + """
<rect x="0" y="0" width="1080" height="120" fill="url(#bar)"/>
<rect x="0" y="116" width="1080" height="4" fill="#11151c"/>"""),
    "loading_cover": svg(108, 192, """
<rect x="0" y="0" width="108" height="192" fill="#ffffff"/>"""),
    # The inventory tray: a panel with a lighter top edge.
    "inventory": svg(1080, 370, """
<rect x="0" y="0" width="1080" height="370" fill="#ffffff"/>
<rect x="0" y="0" width="1080" height="6" fill="#ffffff" fill-opacity="0.6"/>
<rect x="0" y="6" width="1080" height="4" fill="#000000" fill-opacity="0.25"/>"""),
    "badge": svg(420, 80, """
<rect x="2" y="2" width="416" height="76" rx="38" fill="#ffffff"/>"""),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    folder = os.path.join(root, "art", "ui")
    os.makedirs(folder, exist_ok=True)
    for name, text in sorted(PICTURES.items()):
        with open(os.path.join(folder, name + ".svg"), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
