#!/usr/bin/python3
"""Assembles the browser site from a built module and the shipped assets.

    build_site.py MODULE_DIR SITE_DIR

MODULE_DIR holds the site's oneroom.js and oneroom.wasm (build-web/site).
SITE_DIR gets index.html, the JS layer, the module, the scene data packaged
for its in-memory file system (oneroom.data), the pictures, the sounds as
WebM, font subsets of the characters the game shows, flags, icons, the web app
manifest and a service worker whose cache is named by the site's content hash.
"""
import glob
import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor

import brotli

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
FILE_PACKAGER = "/usr/share/emscripten/tools/file_packager.py"
FLAG_SVGS = "/usr/share/iso-flags-svg/country-4x3"
FLAG_SIZE = (120, 90)   # the country picker shows its flag at 240 x 180 points, its rows far smaller
FLAG_QUALITY = "70"
ICON_CROP = (0, 420, 1080, 1080)  # a square of the title picture: the wardrobe and the bed
FONTS = {  # the desktop's chain: main face, Japanese, Korean
    "dejavu-sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "droid-sans-fallback": "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "nanum-gothic": "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
}
FAMILIES = {"dejavu-sans": "oneroom-sans", "droid-sans-fallback": "oneroom-jp", "nanum-gothic": "oneroom-ko"}  # js/draw.js names them


# Named by their content's hash (name.0123456789ab.ext), so a server may let browsers keep them for good;
# the page, its worker and its manifest keep their names and are asked for anew each visit.
HASHED = ("oneroom.js", "oneroom.wasm", "oneroom.data", "oneroom.data.js", "js/*.js", "fonts/*.woff2", "sound/sounds.json")
# Sent compressed when the browser takes it: brotli or gzip, made once here at the strongest setting.
COMPRESSED = (".js", ".wasm", ".data", ".json", ".html", ".webmanifest", ".txt")
IMPORT = re.compile(r"""(from\s+|import\s*\(\s*)'\./([A-Za-z0-9_]+\.js)'""")


class Fault(Exception):
    pass


def run(*cmd):
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        raise Fault("%s: %s" % (" ".join(cmd[:2]), (done.stderr or done.stdout).strip().splitlines()[-1:]))


def kept_out():
    """What the rooms kept out of the site put under assets/ ("art/shed/", "scenes/shed.json", …):
    a room made to prove the tools is played natively, never downloaded to a phone."""
    done = subprocess.run(["/usr/bin/python3", "-m", "tools.room.folder", "--kept-out"], cwd=ROOT,
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise Fault("tools.room.folder: %s" % (done.stderr or done.stdout).strip().splitlines()[-1:])
    return tuple(done.stdout.split())


def shipped(path, kept):
    rel = os.path.relpath(path, ASSETS).replace(os.sep, "/")
    return not any(rel == k or (k.endswith("/") and rel.startswith(k)) for k in kept)


def copy_tree_files(src, dst, pattern, kept=()):
    for path in glob.glob(os.path.join(src, pattern), recursive=True):
        if not shipped(path, kept):
            continue
        rel = os.path.relpath(path, src)
        os.makedirs(os.path.dirname(os.path.join(dst, rel)), exist_ok=True)
        shutil.copy2(path, os.path.join(dst, rel))


def country_codes():
    text = open(os.path.join(ROOT, "game", "ads", "country_list.cpp"), encoding="utf-8").read()
    return sorted({c.lower() for c in re.findall(r'\{"([A-Z]{2})",', text)})


def flags(site):
    """Each country's flag as a small WebP; the names the platform reports as shipped."""
    out = os.path.join(site, "art", "flags")
    os.makedirs(out, exist_ok=True)
    codes = [c for c in country_codes() if os.path.exists(os.path.join(FLAG_SVGS, c + ".svg"))]

    def one(code):
        with tempfile.NamedTemporaryFile(suffix=".png") as png:
            run("rsvg-convert", "-w", str(FLAG_SIZE[0]), "-h", str(FLAG_SIZE[1]),
                os.path.join(FLAG_SVGS, code + ".svg"), "-o", png.name)
            run("cwebp", "-quiet", "-q", FLAG_QUALITY, png.name, "-o", os.path.join(out, code + ".webp"))

    with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "2"))) as pool:
        list(pool.map(one, codes))
    return ["flags/" + c for c in codes]


def pictures(site, kept):
    copy_tree_files(os.path.join(ASSETS, "art"), os.path.join(site, "art"), "**/*.webp", kept)
    names = [os.path.relpath(p, ASSETS + "/art")[:-len(".webp")]
             for p in glob.glob(os.path.join(ASSETS, "art", "**", "*.webp"), recursive=True) if shipped(p, kept)]
    return sorted(names + flags(site))


def keep_run_out(webm):
    """A loop is encoded with its own start after its end, which the stream
    marks to be dropped (DiscardPadding). Kept, it lets a decoder that drops a
    few samples too many at the start (Chromium drops 24) still loop whole:
    the page loops the loop's own length from the first sample it has."""
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_packets", "-show_entries", "packet=pos,size,side_data_list",
                            "-of", "json", webm], capture_output=True, text=True, check=True)
    data = bytearray(open(webm, "rb").read())
    for packet in json.loads(probe.stdout).get("packets", []):
        if not any(d.get("discard_padding", 0) > 0 for d in packet.get("side_data_list", [])):
            continue
        after = int(packet["pos"]) + int(packet["size"])
        at = data.find(b"\x75\xa2", after, after + 16)  # the block's DiscardPadding element follows its data
        length = data[at + 2] & 0x0F if at >= 0 and data[at + 2] & 0xF0 == 0x80 else 0
        if not 1 <= length <= 8:
            raise Fault("%s: no DiscardPadding after the packet at %s" % (webm, packet["pos"]))
        data[at + 3:at + 3 + length] = bytes(length)
    with open(webm, "wb") as f:
        f.write(data)


def sounds(site):
    out = os.path.join(site, "sound")
    subprocess.run(["/usr/bin/python3", "-m", "tools.sound.build_sounds", "--webm", out],
                   cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    manifest = json.load(open(os.path.join(ROOT, "tools", "sound", "manifest.json")))["sounds"]
    loops = {name: e["seconds"] for name, e in manifest.items() if e["kind"] in ("music", "ambient")}
    for name in loops:
        keep_run_out(os.path.join(out, name + ".webm"))
    effects = sorted(name for name, e in manifest.items() if e["kind"] not in ("music", "ambient"))
    with open(os.path.join(out, "sounds.json"), "w") as f:
        json.dump({"loops": loops, "effects": effects}, f, sort_keys=True)


def shown_characters():
    """Every character a scene, a rule or the game's code may put on the screen."""
    chars = set(chr(c) for c in range(0x20, 0x7f))
    for path in glob.glob(os.path.join(ASSETS, "scenes", "*.json")) + \
            glob.glob(os.path.join(ROOT, "game", "**", "*.cpp"), recursive=True):
        chars.update(open(path, encoding="utf-8").read())
    return "".join(sorted(c for c in chars if c.isprintable()))


def unicode_ranges(codes):
    """Code points as a CSS unicode-range: U+3000-303F, U+4E00, ..."""
    out, codes = [], sorted(codes)
    i = 0
    while i < len(codes):
        j = i
        while j + 1 < len(codes) and codes[j + 1] == codes[j] + 1:
            j += 1
        out.append("U+%X" % codes[i] if i == j else "U+%X-%X" % (codes[i], codes[j]))
        i = j + 1
    return ", ".join(out)


def renamed(path, family):
    """A subset is a modified font, which the fonts' licences let no one ship under the original's
    name (Nanum's reserved names, Bitstream Vera's): it is named as the page names it. The
    copyright and licence records stay."""
    from fontTools.ttLib import TTFont
    font = TTFont(path)
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in (1, 3, 4, 6, 16, 17, 21, 22)]
    for name_id, value in ((1, family), (2, "Regular"), (3, family + " subset"), (4, family), (6, family)):
        table.setName(value, name_id, 3, 1, 0x409)
        table.setName(value, name_id, 1, 0, 0)
    font.save(path)


def fonts(site):
    """The subsets, and in the page's js/fonts.js the characters each face serves:
    those the faces before it in the chain lack, so a face is fetched only for a text that needs it."""
    from fontTools.ttLib import TTFont
    out = os.path.join(site, "fonts")
    os.makedirs(out, exist_ok=True)
    shown = shown_characters()
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8") as text:
        text.write(shown)
        text.flush()
        for name, path in FONTS.items():
            subset = os.path.join(out, name + ".woff2")
            run("/usr/bin/python3", "-m", "fontTools.subset", path, "--text-file=" + text.name,
                "--flavor=woff2", "--layout-features=*", "--output-file=" + subset)
            renamed(subset, FAMILIES[name])
    faces, covered = [], set()
    for i, (name, path) in enumerate(FONTS.items()):
        cmap = TTFont(path).getBestCmap()
        mine = {ord(c) for c in shown if ord(c) in cmap and ord(c) not in covered}
        covered |= mine
        faces.append([FAMILIES[name], "fonts/%s.woff2" % name, "" if i == 0 else unicode_ranges(mine)])
    script = os.path.join(site, "js", "fonts.js")
    text = open(script, encoding="utf-8").read()
    text, count = re.subn(r"const FACES = \[.*?\n\];", lambda _: "const FACES = %s;" % json.dumps(faces), text, flags=re.S)
    if count != 1:
        raise Fault("js/fonts.js: no FACES list to fill in")
    with open(script, "w", encoding="utf-8") as f:
        f.write(text)


def icons(site):
    out = os.path.join(site, "icons")
    os.makedirs(out, exist_ok=True)
    x, y, w, h = ICON_CROP
    for size in (192, 512):
        run("dwebp", "-quiet", os.path.join(ASSETS, "art", "title", "background.webp"), "-crop",
            str(x), str(y), str(w), str(h), "-scale", str(size), str(size), "-o",
            os.path.join(out, "icon-%d.png" % size))


def scene_data(site, picture_names, kept):
    """Scenes, rules and settings, and the list of pictures, as one package for the module's file system."""
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "assets")
        shutil.copytree(os.path.join(ASSETS, "scenes"), os.path.join(data, "scenes"),
                        ignore=lambda d, names: [n for n in names if not shipped(os.path.join(d, n), kept)])
        shutil.copytree(os.path.join(ASSETS, "config"), os.path.join(data, "config"))
        with open(os.path.join(data, "pictures.txt"), "w") as f:
            f.write("\n".join(picture_names) + "\n")
        # Names relative to the site: the loader holds them, and the same data makes the same site.
        done = subprocess.run(["/usr/bin/python3", FILE_PACKAGER, "oneroom.data", "--preload", data + "@/assets",
                               "--js-output=oneroom.data.js"], cwd=site, capture_output=True, text=True)
        if done.returncode != 0:
            raise Fault("file_packager: %s" % done.stderr.strip().splitlines()[-1:])
    # The packager names each package by a random id; the data's own hash keeps the site's hash its content's.
    loader = os.path.join(site, "oneroom.data.js")
    digest = hashlib.sha256(open(os.path.join(site, "oneroom.data"), "rb").read()).hexdigest()
    text = re.sub(r'"package_uuid": "[^"]*"', '"package_uuid": "%s"' % digest[:32], open(loader, encoding="utf-8").read())
    with open(loader, "w", encoding="utf-8") as f:
        f.write(text)


def page(module_dir, site):
    for name in ("oneroom.js", "oneroom.wasm"):
        shutil.copy2(os.path.join(module_dir, name), site)
    copy_tree_files(os.path.join(HERE, "..", "js"), os.path.join(site, "js"), "*.js")
    for name in ("index.html", "manifest.webmanifest"):
        shutil.copy2(os.path.join(HERE, name), site)


def site_files(site):
    return sorted(os.path.relpath(p, site) for p in glob.glob(os.path.join(site, "**", "*"), recursive=True)
                  if os.path.isfile(p) and not p.endswith((".br", ".gz")))


def hashed_name(site, rel):
    digest = hashlib.sha256(open(os.path.join(site, rel), "rb").read()).hexdigest()[:12]
    stem, ext = os.path.splitext(rel)
    return "%s.%s%s" % (stem, digest, ext)


def hash_names(site):
    """Renames the files the page names to name.HASH.ext, rewrites the JS layer's
    imports to match (a module's name hashes its imports' names too), and gives
    the page the map from each plain name to its hashed one."""
    names = {}
    todo = sorted(rel for pattern in HASHED for rel in (os.path.relpath(p, site) for p in glob.glob(os.path.join(site, pattern))))
    while todo:
        ready = []
        for rel in todo:
            text = open(os.path.join(site, rel), encoding="utf-8").read() if rel.startswith("js/") else ""
            imports = ["js/" + m.group(2) for m in IMPORT.finditer(text)]
            if all(i in names for i in imports):
                ready.append(rel)
                if imports:
                    text = IMPORT.sub(lambda m: "%s'./%s'" % (m.group(1), os.path.basename(names["js/" + m.group(2)])), text)
                    with open(os.path.join(site, rel), "w", encoding="utf-8") as f:
                        f.write(text)
        if not ready:
            raise Fault("the JS layer's imports go round in a circle: %s" % ", ".join(todo))
        for rel in ready:
            names[rel] = hashed_name(site, rel)
            os.rename(os.path.join(site, rel), os.path.join(site, names[rel]))
            todo.remove(rel)
    index = os.path.join(site, "index.html")
    text = open(index, encoding="utf-8").read()
    for plain, hashed in names.items():
        text = text.replace('"%s"' % plain, '"%s"' % hashed)
    # Inside a script element "</" could end it early; the map's names never hold one.
    text = text.replace("@FILES@", json.dumps(names, sort_keys=True, separators=(",", ":")))
    with open(index, "w", encoding="utf-8") as f:
        f.write(text)


CANVAS = [1080, 1920]  # the engine's canvas, which the page letterboxes as the picture's "contain"


def splash_picture(site):
    """The splash scene's one full-canvas picture, shown by the page itself
    while the module downloads (js/main.js takes it away once the canvas has
    it): the same picture at the same place, so nothing moves when the game
    begins. A splash of another shape gets none."""
    index = os.path.join(site, "index.html")
    text = open(index, encoding="utf-8").read()
    scene = json.load(open(os.path.join(ASSETS, "scenes", "splash.json"), encoding="utf-8"))
    shown = [o for o in scene.get("objects", []) if isinstance(o.get("image"), dict) and o["image"].get("picture")]
    img = preload = ""
    if len(shown) == 1 and shown[0].get("size") == CANVAS and shown[0]["image"].get("color", "#ffffff").lower() == "#ffffff" \
            and not shown[0].get("pos") and os.path.isfile(os.path.join(site, "art", shown[0]["image"]["picture"] + ".webp")):
        src = "art/%s.webp" % shown[0]["image"]["picture"]
        # The consent screen's pictures, fetched while the splash stands: its 2 s are the time there is.
        after = json.dumps(sorted(scene_pictures(json.load(open(os.path.join(ASSETS, "scenes", "gdpr.json"), encoding="utf-8")))))
        img = ('<img id="splash" alt="" fetchpriority="high" src="%s" data-next="%s" '
               'onload="this.dataset.shown = performance.now()">' % (html.escape(src), html.escape(after)))
        preload = '<link rel="preload" href="%s" as="image" fetchpriority="high">' % html.escape(src)
    with open(index, "w", encoding="utf-8") as f:
        f.write(text.replace("<!--@SPLASH@-->", img).replace("<!--@SPLASH_PRELOAD@-->", preload))


def scene_pictures(node):
    """Every picture a scene's objects name."""
    if isinstance(node, dict):
        found = {node["picture"]} if isinstance(node.get("picture"), str) else set()
        return found.union(*(scene_pictures(v) for v in node.values()))
    if isinstance(node, list):
        return set().union(*(scene_pictures(v) for v in node))
    return set()


def precompress(site):
    """A .br and a .gz beside each file that compresses, when smaller (serve.py picks by Accept-Encoding)."""
    def one(rel):
        path = os.path.join(site, rel)
        data = open(path, "rb").read()
        gz = zlib.compressobj(9, zlib.DEFLATED, 31)  # gzip's own wrapping
        for suffix, packed in ((".br", brotli.compress(data, quality=11)), (".gz", gz.compress(data) + gz.flush())):
            if len(packed) < len(data):
                with open(path + suffix, "wb") as f:
                    f.write(packed)
                shutil.copystat(path, path + suffix)

    with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "2"))) as pool:
        list(pool.map(one, [rel for rel in site_files(site) if rel.endswith(COMPRESSED)]))


def service_worker(site):
    files = [rel for rel in site_files(site) if rel != "sw.js"]
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0" + open(os.path.join(site, rel), "rb").read())
    version = digest.hexdigest()[:16]
    template = open(os.path.join(HERE, "sw.js"), encoding="utf-8").read()
    text = template.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + files, indent=0))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)
    return version, len(files)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    module_dir, site = argv[1], argv[2]
    for name in ("oneroom.js", "oneroom.wasm"):
        if not os.path.exists(os.path.join(module_dir, name)):
            print("build_site: no %s in %s (scripts/web_build.sh)" % (name, module_dir), file=sys.stderr)
            return 1
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    try:
        page(module_dir, site)
        kept = kept_out()
        scene_data(site, pictures(site, kept), kept)
        sounds(site)
        fonts(site)
        icons(site)
        splash_picture(site)
        hash_names(site)
        version, count = service_worker(site)
        precompress(site)
    except (Fault, subprocess.CalledProcessError, OSError) as e:
        print("build_site: %s" % e, file=sys.stderr)
        return 1
    print("site %s: %d files, version %s" % (site, count + 1, version))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
