#!/usr/bin/env bash
# The game in a real window under its own Xvfb, driven by the scripted player:
# the splash, the consent screen (a country chosen, confirmed), the fade to the
# title, a new game, the room and a change of view. Each step's screenshot
# must show something, and differ from the one before where the screen changed.
# Without Xvfb the test is skipped. KEEP_SHOTS=DIR keeps the screenshots.
set -euo pipefail
oneroom=$1
command -v Xvfb >/dev/null || { echo "window_smoke: skipped (Xvfb is not installed)"; exit 0; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  if [ -n "${KEEP_SHOTS:-}" ]; then cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it on the descriptor given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "window_smoke: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
# A save of the tester's own is never touched.
export XDG_DATA_HOME=$work/data
# Sound plays into SDL's dummy device, so every clip is opened and decoded even on a machine without one.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Under the leak checker: the system's display and sound libraries keep
# one-time allocations to the end of the process; ours may not.
printf 'leak:libdbus\nleak:libX11\nleak:libxcb\nleak:libasound\nleak:libpulse\n' >"$work/lsan.supp"
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$work/lsan.supp}

cat >"$work/smoke.script" <<SCRIPT
boot
frames 2
expect scene "splash"
shot $work/1-splash.png
seconds 2.5
expect scene "gdpr"
shot $work/2-consent.png
choose gdprSystem.CountryList 113
frames 1
shot $work/3-japan.png
tap ConfirmButton
seconds 1.5
expect fading true
shot $work/4-fading.png
seconds 2
expect scene "title"
seconds 1.2
shot $work/5-title.png
tap NewGameButton
frames 1
seconds 4.2
expect scene "room1"
tap storywindowCloseButton
frames 1
tap HowtoCloseButton
seconds 1
shot $work/6-room.png
call Moves.STAGE005
frames 1
expect view 5
shot $work/7-view5.png
expect log []
SCRIPT

if ! "$oneroom" --script "$work/smoke.script" >"$work/out.txt" 2>"$work/err.txt"; then
  echo "window_smoke: the scripted window run failed" >&2
  cat "$work/err.txt" >&2
  exit 1
fi
if grep -E "^(sound |no audio device)" "$work/err.txt" >&2; then
  echo "window_smoke: the sound did not play" >&2
  exit 1
fi

python3 - "$work" <<'EOF'
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    assert depth == 8 and colour in (2, 6), f"{path}: unexpected PNG format"
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    pixels = [tuple(r[i:i + 3]) for r in rows[::4] for i in range(0, stride, bpp * 4)]  # every 4th pixel
    return width, height, pixels

work = sys.argv[1]
names = ["1-splash", "2-consent", "3-japan", "4-fading", "5-title", "6-room", "7-view5"]
shots = {n: read_png(f"{work}/{n}.png") for n in names}
failures = []
size = shots[names[0]][:2]
for n in names:
    w, h, px = shots[n]
    if (w, h) != size:
        failures.append(f"{n}: {w}x{h}, the others {size[0]}x{size[1]}")
    if len(set(px)) < 8:
        failures.append(f"{n}: looks blank ({len(set(px))} colours)")
    if w >= h:
        failures.append(f"{n}: not a portrait window ({w}x{h})")

def differs(a, b):
    pa, pb = shots[a][2], shots[b][2]
    return sum(x != y for x, y in zip(pa, pb)) > len(pa) // 200

for a, b in zip(names, names[1:]):
    if not differs(a, b):
        failures.append(f"{b}: the screen did not change from {a}")

def brightness(n):
    px = shots[n][2]
    return sum(sum(p) for p in px) / (3 * len(px))
if not brightness("4-fading") < brightness("3-japan") - 5:
    failures.append("4-fading: the fade to the title does not darken the screen")

if failures:
    print("window_smoke: " + "\nwindow_smoke: ".join(failures), file=sys.stderr)
    sys.exit(1)
print(f"window_smoke: {len(names)} screenshots at {size[0]}x{size[1]}: splash, consent, chosen country, fade, title, room, view 5")
EOF
