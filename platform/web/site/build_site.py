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
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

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


class Fault(Exception):
    pass


def run(*cmd):
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        raise Fault("%s: %s" % (" ".join(cmd[:2]), (done.stderr or done.stdout).strip().splitlines()[-1:]))


def copy_tree_files(src, dst, pattern):
    for path in glob.glob(os.path.join(src, pattern), recursive=True):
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


def pictures(site):
    copy_tree_files(os.path.join(ASSETS, "art"), os.path.join(site, "art"), "**/*.webp")
    names = [os.path.relpath(p, ASSETS + "/art")[:-len(".webp")]
             for p in glob.glob(os.path.join(ASSETS, "art", "**", "*.webp"), recursive=True)]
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
    subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "tools", "sound", "build_sounds.py"), "--webm", out],
                   check=True, stdout=subprocess.DEVNULL)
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


def fonts(site):
    out = os.path.join(site, "fonts")
    os.makedirs(out, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8") as text:
        text.write(shown_characters())
        text.flush()
        for name, path in FONTS.items():
            run("/usr/bin/python3", "-m", "fontTools.subset", path, "--text-file=" + text.name,
                "--flavor=woff2", "--layout-features=*", "--output-file=" + os.path.join(out, name + ".woff2"))


def icons(site):
    out = os.path.join(site, "icons")
    os.makedirs(out, exist_ok=True)
    x, y, w, h = ICON_CROP
    for size in (192, 512):
        run("dwebp", "-quiet", os.path.join(ASSETS, "art", "title", "background.webp"), "-crop",
            str(x), str(y), str(w), str(h), "-scale", str(size), str(size), "-o",
            os.path.join(out, "icon-%d.png" % size))


def scene_data(site, picture_names):
    """Scenes, rules and settings, and the list of pictures, as one package for the module's file system."""
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "assets")
        shutil.copytree(os.path.join(ASSETS, "scenes"), os.path.join(data, "scenes"))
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


def service_worker(site):
    files = sorted(os.path.relpath(p, site) for p in glob.glob(os.path.join(site, "**", "*"), recursive=True)
                   if os.path.isfile(p) and os.path.basename(p) != "sw.js")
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
        scene_data(site, pictures(site))
        sounds(site)
        fonts(site)
        icons(site)
        version, count = service_worker(site)
    except (Fault, subprocess.CalledProcessError, OSError) as e:
        print("build_site: %s" % e, file=sys.stderr)
        return 1
    print("site %s: %d files, version %s" % (site, count + 1, version))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
