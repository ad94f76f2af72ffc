"""Checks of the built scene that the engine's own check does not make."""
from collections import Counter


def duplicate_names(objects):
    seen = Counter()

    def walk(o):
        seen[o["name"]] += 1
        for c in o.get("children", []):
            walk(c)
    for o in objects:
        walk(o)
    return sorted(n for n, k in seen.items() if k > 1)


def overlapping_buttons(objects):
    """Pairs of buttons in one view or close-up whose rectangles overlap: one would hide the other."""
    def rect(o):
        (x, y), (w, h) = o["pos"][:2], o["size"]
        return x - w / 2, y - h / 2, x + w / 2, y + h / 2

    def meet(a, b):
        return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

    out = []
    for strip in objects[0]["children"]:
        for page in strip["children"]:
            buttons = [c for c in page.get("children", []) if "button" in c]
            for i, a in enumerate(buttons):
                out += ["%s and %s" % (a["name"], b["name"]) for b in buttons[i + 1:] if meet(rect(a), rect(b))]
                if not meet(rect(a), (-540, -540, 540, 540)) or not all(abs(v) <= 540 for v in rect(a)):
                    out.append("%s reaches outside its page" % a["name"])
    return out
