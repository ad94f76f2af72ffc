"""What the picture tools share: where things lie, the generator's index, the
manifest of shipped pictures, and the checks both the build and its
verification make.

The generator writes DIR/<name>.svg for every picture and DIR/index.json
(names, sizes, kinds, the source files it read). The build turns each SVG into
assets/art/<name>.webp and records the result in tools/art/manifest.json.
"""
import fnmatch
import hashlib
import json
import os
import re
import subprocess
import sys

KINDS = ("view", "state", "closeup", "item", "icon", "overlay", "dial", "clue", "screen", "ui")
NUMBERED = {"view": 1, "closeup": 0}   # the lowest number of each numbered kind
NAME = re.compile(r"^[a-z0-9_]+(/[A-Za-z0-9_][A-Za-z0-9_.-]*)+$")  # no part may climb out of assets/art


class Fault(Exception):
    """One line that tells the user what is wrong; the tools exit 1 on it."""


class Repo:
    """The paths of one checkout (tests point it at a scratch copy)."""

    def __init__(self, root=None):
        self.root = os.path.abspath(root or os.path.join(os.path.dirname(__file__), "..", ".."))
        self.generator = os.path.join(self.root, "tools", "art", "gen_pictures.py")
        self.rooms = os.path.join(self.root, "rooms")
        self.manifest = os.path.join(self.root, "tools", "art", "manifest.json")
        self.assets = os.path.join(self.root, "assets")
        self.art = os.path.join(self.assets, "art")

    def rel(self, path):
        return os.path.relpath(path, self.root).replace(os.sep, "/")

    def webp(self, name):
        return os.path.join(self.art, *name.split("/")) + ".webp"


def sha256_file(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 16), b""):
            h.update(block)
    return h.hexdigest()


# ---- the generator's index -------------------------------------------------------------

def room_folders(repo):
    """Every room's folder (rooms/NAME/ with a drawn.json)."""
    try:
        names = sorted(os.listdir(repo.rooms))
    except OSError:
        return []
    return [os.path.join(repo.rooms, n) for n in names if os.path.isfile(os.path.join(repo.rooms, n, "drawn.json"))]


def run_generator(repo, out_dir, only=None):
    # Run as a module of the tools package, from the checkout's root.
    module = repo.rel(repo.generator)[:-len(".py")].replace("/", ".")
    cmd = [sys.executable, "-m", module, "--out", out_dir] + (["--only", only] if only else [])
    if not os.path.isfile(repo.generator):
        raise Fault("%s: no such generator" % repo.rel(repo.generator))
    done = subprocess.run(cmd, cwd=repo.root, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        last = (done.stderr.strip().splitlines() or ["exit code %d" % done.returncode])[-1]
        raise Fault("%s failed: %s" % (repo.rel(repo.generator), last))
    return read_index(os.path.join(out_dir, "index.json"), out_dir, repo.rel(repo.generator) + " index")


def read_index(index_path, out_dir, path):
    """The generator's index, checked: every fault is named (as path) before anything is built."""
    try:
        with open(index_path, encoding="utf-8") as f:
            index = json.load(f)
    except (OSError, ValueError) as e:
        raise Fault("%s: %s" % (path, e))
    if not isinstance(index, dict) or not isinstance(index.get("pictures"), list) \
            or not isinstance(index.get("inputs"), list):
        raise Fault("%s: needs a \"pictures\" list and an \"inputs\" list" % path)
    seen = set()
    for i, p in enumerate(index["pictures"]):
        where = "%s: picture %d" % (path, i)
        if not isinstance(p, dict) or not isinstance(p.get("name"), str) or not NAME.match(p["name"]):
            raise Fault("%s: needs a name like room/v001" % where)
        where = "%s: %s" % (path, p["name"])
        if p["name"] in seen:
            raise Fault("%s: listed twice" % where)
        seen.add(p["name"])
        size = p.get("size")
        if not (isinstance(size, list) and len(size) == 2 and all(isinstance(v, int) and 0 < v <= 8192 for v in size)):
            raise Fault("%s: size must be [width, height] in pixels" % where)
        if p.get("kind") not in KINDS:
            raise Fault("%s: kind %r is not one of %s" % (where, p.get("kind"), ", ".join(KINDS)))
        if not isinstance(p.get("alpha"), bool):
            raise Fault("%s: alpha must be true or false" % where)
        lowest = NUMBERED.get(p["kind"])
        number = p.get("number")
        if lowest is not None and not (isinstance(number, int) and not isinstance(number, bool) and number >= lowest):
            raise Fault("%s: a %s needs a whole number from %d" % (where, p["kind"], lowest))
        if not os.path.isfile(os.path.join(out_dir, p["name"] + ".svg")):
            raise Fault("%s: the generator wrote no %s.svg" % (where, p["name"]))
    for i, name in enumerate(index["inputs"]):
        if not isinstance(name, str) or name.startswith("/") or ".." in name.split("/"):
            raise Fault("%s: input %d must be a path inside the repository" % (path, i))
    return index


def top_folders(names):
    """The folders of assets/art the build manages: the first part of each picture name."""
    return sorted({n.split("/")[0] for n in names})


def matches(name, only):
    return only is None or fnmatch.fnmatchcase(name, only)


# ---- inputs ------------------------------------------------------------------------------

def _folder_files(repo, folder, extensions):
    path = os.path.join(repo.root, folder)
    try:
        names = os.listdir(path)
    except OSError:
        return []
    return sorted(n for n in names if os.path.splitext(n)[1] in extensions
                  and os.path.isfile(os.path.join(path, n)) and (folder + "/" + n) != repo.rel(repo.manifest))


def input_record(repo, inputs):
    """The hash of every input, and what else lay beside them: a file that later
    appears next to an input may be one the generator would read too."""
    hashes = {}
    for name in sorted(set(inputs)):
        path = os.path.join(repo.root, name)
        if not os.path.isfile(path):
            raise Fault("%s: the generator names it as an input, but there is no such file" % name)
        hashes[name] = sha256_file(path)
    folders = {}
    for name in hashes:
        folder = os.path.dirname(name)
        folders.setdefault(folder, set()).add(os.path.splitext(name)[1])
    beside = {folder: _folder_files(repo, folder, exts) for folder, exts in sorted(folders.items())}
    return hashes, beside


def input_fault(repo, manifest):
    """The first input that differs from the manifest's record, or None."""
    hashes = manifest.get("inputs", {})
    for name, digest in sorted(hashes.items()):
        path = os.path.join(repo.root, name)
        if not os.path.isfile(path):
            return "input %s is missing" % name
        if sha256_file(path) != digest:
            return "input %s changed" % name
    for folder, known in sorted(manifest.get("beside_inputs", {}).items()):
        exts = {os.path.splitext(n)[1] for n in hashes if os.path.dirname(n) == folder}
        for n in _folder_files(repo, folder, exts):
            if n not in known:
                return "input folder %s has a new file %s" % (folder or ".", n)
    return None


# ---- the manifest ------------------------------------------------------------------------

def load_manifest(repo, missing_ok=False):
    if not os.path.isfile(repo.manifest):
        if missing_ok:
            return None
        raise Fault("%s is missing" % repo.rel(repo.manifest))
    try:
        with open(repo.manifest, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        raise Fault("%s: %s" % (repo.rel(repo.manifest), e))
    if not isinstance(manifest, dict) or not isinstance(manifest.get("pictures"), dict):
        raise Fault("%s: needs a \"pictures\" object" % repo.rel(repo.manifest))
    return manifest


def manifest_text(manifest):
    """Sorted keys, one input and one picture per line, so a rebuild's diff reads picture by picture."""
    def block(key, entries):
        lines = ["    %s: %s" % (json.dumps(k), json.dumps(v, sort_keys=True, ensure_ascii=False))
                 for k, v in sorted(entries.items())]
        return "  %s: {\n%s\n  }" % (json.dumps(key), ",\n".join(lines)) if lines else "  %s: {}" % json.dumps(key)
    keys = sorted(manifest)
    return "{\n" + ",\n".join(block(k, manifest[k]) for k in keys) + "\n}\n"


def write_manifest(repo, manifest):
    tmp = repo.manifest + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(manifest_text(manifest))
    os.replace(tmp, repo.manifest)


def shipped_webps(repo, folders):
    """Every .webp under the managed folders of assets/art, by picture name."""
    found = []
    for folder in folders:
        base = os.path.join(repo.art, folder)
        for dirpath, _, files in os.walk(base):
            for f in files:
                if f.endswith(".webp"):
                    found.append(os.path.relpath(os.path.join(dirpath, f), repo.art)[:-len(".webp")]
                                 .replace(os.sep, "/"))
    return sorted(found)


def size_kb(n):
    return "%.1f" % (n / 1000.0)
