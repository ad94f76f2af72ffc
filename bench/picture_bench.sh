#!/usr/bin/env bash
# Pictures in the window player, over the room's 200 shipped views
# (1080 × 1080 WebP), in a 1080 × 1920 window on SDL's software renderer (SDL_VIDEODRIVER=dummy: no
# display needed):
#   a move to a neighbouring view never shown: the frame's time with its
#     picture decoded ahead, beside the same move without (taking turns);
#   a walk through all 200 views twice: peak memory (resident), beside the
#     same walk without the pictures, and decodes per round.
# Exits 1 when a target is missed.
#
#   bench/picture_bench.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
frames=$build/picture_frames
[ -x "$frames" ] || { echo "picture_bench: $frames is missing; build first (needs libwebp-dev)" >&2; exit 2; }
[ -f assets/art/room/v001.webp ] || { echo "picture_bench: no shipped pictures; run python3 -m tools.build_room room1" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$frames" make "$work"
# Each measure in a process of its own, so peak memory is the walk's alone.
"$frames" ahead "$work/assets" >"$work/ahead.json"
"$frames" walk "$work/assets" >"$work/walk.json"
"$frames" walk "$work/bare" >"$work/bare.json"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
load = lambda name: json.load(open(f"{work}/{name}.json"))
ahead, walk, bare = load("ahead"), load("walk"), load("bare")
ok = True
def row(name, ours, base, target, good):
    global ok
    ok &= good
    print(f"{name:<46}{ours:>10}{base:>12}{target:>10}  {'ok' if good else 'MISSED'}")
print(f"pictures in the window: the 200 shipped views (1080 x 1080 WebP), 1080 x 1920 window, software renderer")
print(f"{'measure':<46}{'measured':>10}{'baseline':>12}{'target':>10}  verdict")
row(f"move to an unseen view, frame ms (median of {ahead['moves'] // 2})",
    f"{ahead['ahead_median_ms']:.1f}", f"{ahead['cold_median_ms']:.1f}", "< 16", ahead['ahead_median_ms'] < 16)
row("  the same, slowest", f"{ahead['ahead_max_ms']:.1f}", f"{ahead['cold_max_ms']:.1f}", "", True)
row("  move to a view already shown (floor)", f"{ahead['shown_median_ms']:.1f}", "", "", True)
row("walk 200 views twice, peak memory MB", f"{walk['peak_rss_mb']:.1f}", f"{bare['peak_rss_mb']:.1f}", "< 150",
    walk['peak_rss_mb'] < 150)
row("  decodes, round 1 / round 2", f"{walk['decodes_round1']} / {walk['decodes_round2']}", "", "", True)
# Every picture was decoded in round 1, and the room asks ahead for its neighbours
# too; a second decode is needless unless the cache had let the picture go.
again = walk['decodes_round2'] <= walk['evictions']
row("  round 2 decodes only pictures let go", f"{walk['decodes_round2']}", f"{walk['evictions']} let go", "<= let go", again)
print(f"baselines: the move without decoding ahead; the walk without picture files. "
      f"Budget {walk['budget_mb']:.0f} MiB, {walk['held_mb']:.1f} MiB held at the end, {walk['evictions']} let go.")
sys.exit(0 if ok else 1)
PY
