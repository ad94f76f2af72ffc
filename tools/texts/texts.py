"""Every text a player reads, in English, Japanese and Korean, from one table.

tools/texts/texts.json holds each text once with the places that show it
("scene:Object", either part may be a pattern), the glossary that keeps
one word per thing and the texts left as they are on purpose ("kept", each with
why); each room's hints (nudges and answers) are its own, rooms/NAME/hints.json,
and are checked with them. The hand-written scenes are written
from it: the text element gets the English, the object's TextLocalizer the
Japanese and Korean (font sizes stay the scene's). Generated scenes (the room)
take their texts from here through their generator and are only checked.

    python3 -m tools.texts.texts            # write the texts into the scenes
    python3 -m tools.texts.texts --verify   # exit 1, one line a fault, when any text is missing or out of date
"""
import fnmatch
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "tools", "texts", "texts.json")
SCENES = os.path.join(ROOT, "assets", "scenes")
LANGUAGES = ("en", "ja", "ko")
LANGUAGE_NAMES = {"en": "English", "ja": "Japanese", "ko": "Korean"}
ROOMS = os.path.join(ROOT, "rooms")

# Sentence endings of the registers the game does not use: Korean speaks to
# the player in -요 (narration in -다), never in -자, -니다 or -니까; Japanese
# asks politely (〜ましょう), never with the plain volitional 〜よう.
WRONG_REGISTER = {
    "ko": re.compile(r"(자|(?<!감사합)니다|니까|십시오)[.?!]?$"),  # 감사합니다 is the one thanks
    "ja": re.compile(r"[おこごとどのほぼぽもよろ]う[。！]?$"),
}


def load(path=TABLE):
    try:
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
    except (OSError, ValueError) as e:
        raise SystemExit("texts: %s: %s" % (os.path.relpath(path, ROOT), e))
    if not isinstance(table, dict) or not isinstance(table.get("texts"), dict):
        raise SystemExit("texts: %s: expected an object with a 'texts' object" % os.path.relpath(path, ROOT))
    return table


def text(key, table=None):
    """The three languages of one text: {"en": …, "ja": …, "ko": …}."""
    entry = (table or load())["texts"].get(key)
    if not isinstance(entry, dict) or not all(isinstance(entry.get(lang), str) for lang in LANGUAGES):
        raise SystemExit("texts: %s has no text %s in all three languages" % (os.path.relpath(TABLE, ROOT), key))
    return {lang: entry[lang] for lang in LANGUAGES}


def localizer(key, table=None):
    """The TextLocalizer component that shows text key in Japanese and Korean."""
    t = text(key, table)
    return {"type": "TextLocalizer", "fields": {"JapaneseText": t["ja"], "koreanText": t["ko"]}}


def scene_files():
    out = {}
    for name in sorted(os.listdir(SCENES)):
        if name.endswith(".json") and not name.endswith((".rules.json", ".hints.json")):
            out[name[:-len(".json")]] = os.path.join(SCENES, name)
    return out


def text_objects(node, out):
    """Every object of a scene that carries a text element, in file order."""
    if isinstance(node, dict):
        if isinstance(node.get("text"), dict) and "name" in node:
            out.append(node)
        for value in node.values():
            text_objects(value, out)
    elif isinstance(node, list):
        for value in node:
            text_objects(value, out)
    return out


def place_of(patterns, scene, name):
    return any(fnmatch.fnmatchcase(scene, s) and fnmatch.fnmatchcase(name, o) for s, o in (p.split(":", 1) for p in patterns))


def shown_text(obj):
    """(English, Japanese, Korean) as the object shows them; None where it has no translation."""
    loc = next((c.get("fields", {}) for c in obj.get("components", []) if c.get("type") == "TextLocalizer"), None)
    en = obj["text"].get("text", "")
    return (en, loc.get("JapaneseText") if loc else None, loc.get("koreanText") if loc else None)


def set_text(obj, entry):
    obj["text"]["text"] = entry["en"]
    components = obj.setdefault("components", [])
    loc = next((c for c in components if c.get("type") == "TextLocalizer"), None)
    if loc is None:
        loc = {"type": "TextLocalizer", "fields": {}}
        components.append(loc)
    fields = loc.setdefault("fields", {})
    fields["JapaneseText"] = entry["ja"]
    fields["koreanText"] = entry["ko"]


def room_hints():
    """Each room's hints (rooms/NAME/hints.json), by the file's path."""
    out = {}
    for name in sorted(os.listdir(ROOMS)):
        path = os.path.join(ROOMS, name, "hints.json")
        if os.path.isfile(path):
            out[os.path.relpath(path, ROOT)] = load_hints(path)
    return out


def load_hints(path):
    try:
        with open(path, encoding="utf-8") as f:
            hints = json.load(f).get("hints")
    except (OSError, ValueError, AttributeError) as e:
        raise SystemExit("texts: %s: %s" % (os.path.relpath(path, ROOT), e))
    if not isinstance(hints, dict):
        raise SystemExit("texts: %s: expected an object with a 'hints' object" % os.path.relpath(path, ROOT))
    return hints


def sentences(s):
    return [p.strip() for p in re.split(r"(?<=[.?!。？！])\s*|\n+", s) if p.strip()]


def check_table(table):
    faults = []
    every = []  # (where, {lang: text}) of every text the player reads
    for key, entry in table.get("texts", {}).items():
        every.append(("texts." + key, entry))
        if not entry.get("at"):
            faults.append("texts.%s: shown nowhere (no places in 'at')" % key)
    for room, hints in room_hints().items():
        every.append(("%s: hints.fallback" % room, hints.get("fallback", {})))
        for step, parts in hints.get("steps", {}).items():
            for part in ("nudge", "answer"):
                every.append(("%s: hints.%s.%s" % (room, step, part), parts.get(part, {})))
    for where, entry in every:
        for lang in LANGUAGES:
            value = entry.get(lang)
            if not isinstance(value, str) or not value.strip():
                faults.append("%s: no %s text" % (where, LANGUAGE_NAMES[lang]))
    for where, entry in every:
        for lang, wrong in WRONG_REGISTER.items():
            for s in sentences(entry.get(lang) or ""):
                if wrong.search(s):
                    faults.append("%s: %s sentence in another register: %s" % (where, LANGUAGE_NAMES[lang], s))
    for term in table.get("glossary", []):
        faults += check_term(term, every)
    return faults


def check_term(term, every):
    """One word per thing: where the English names the thing, so do the others; no text uses a word the glossary retired."""
    faults = []
    mention = re.compile(r"\b" + term["en"], re.IGNORECASE)
    for where, entry in every:
        if mention.search(entry.get("en") or ""):
            for lang in ("ja", "ko"):
                if term[lang] not in (entry.get(lang) or ""):
                    faults.append("%s: names '%s' but not %s '%s'" % (where, term["en"], LANGUAGE_NAMES[lang], term[lang]))
        for lang, words in term.get("avoid", {}).items():
            for word in words:
                found = re.search(r"\b" + re.escape(word), entry.get(lang) or "") if lang == "en" \
                    else (word in (entry.get(lang) or ""))
                if found:
                    faults.append("%s: '%s' where the glossary says '%s'" % (where, word, term[lang]))
    return faults


def run(write):
    table = load()
    faults = check_table(table)
    texts = table.get("texts", {})
    kept = [p for k in table.get("kept", []) for p in k.get("at", [])]
    used = set()
    for scene, path in scene_files().items():
        with open(path, encoding="utf-8") as f:
            before = f.read()
        data = json.loads(before)
        changed = False
        for obj in text_objects(data, []):
            name = obj["name"]
            keys = [k for k, e in texts.items() if place_of(e.get("at", []), scene, name)]
            is_kept = place_of(kept, scene, name)
            where = "%s:%s" % (scene, name)
            if len(keys) + is_kept != 1:
                faults.append("%s: %s" % (where, "a text the table does not hold: add it to %s" % os.path.relpath(TABLE, ROOT)
                                          if not keys and not is_kept else "placed by more than one entry: " + ", ".join(keys + ["kept"] * is_kept)))
                continue
            if is_kept:
                continue
            used.add(keys[0])
            entry = texts[keys[0]]
            want = tuple(entry.get(lang) for lang in LANGUAGES)
            if shown_text(obj) == want:
                continue
            # A room's scene is written by its build (rooms/NAME/): checked here, never rewritten.
            generated = os.path.isfile(os.path.join(ROOMS, scene, "__init__.py"))
            if write and not generated and None not in want:
                set_text(obj, entry)
                changed = True
            else:
                fix = "python3 -m tools.build_room " + scene if generated else "python3 -m tools.texts.texts"
                faults.append("%s: shows other words than texts.%s: run %s" % (where, keys[0], fix))
        if changed:
            with open(path, "w", encoding="utf-8") as f:
                f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")
    for key in texts:
        if key not in used:
            faults.append("texts.%s: none of its places is a text in any scene" % key)
    return faults


def main(argv):
    faults = run(write="--verify" not in argv)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
