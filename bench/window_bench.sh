#!/usr/bin/env bash
# The window player measured as a whole process, side by side with a bare SDL
# program that opens the same window and draws as many pictures a frame:
#   cold start to the first presented frame (the splash),
#   CPU time per frame in the room while the view strip moves every frame,
#   peak memory (resident set) of the room run.
# Runs under its own Xvfb, so it needs no display and disturbs none. Without a
# GPU both programs draw with SDL's software renderer; SDL_RENDER_DRIVER=opengl
# measures both on OpenGL instead. Exits 1 when a target is missed.
#
#   bench/window_bench.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
oneroom=$build/oneroom
bare=$build/bare_sdl
for program in "$oneroom" "$bare"; do
  [ -x "$program" ] || { echo "window_bench: $program is missing; build first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "window_bench: Xvfb is not installed" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it on the descriptor given.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "window_bench: Xvfb did not start" >&2; exit 2; }
export DISPLAY=:$(head -n1 "$work/display")
# The game's save stays untouched: preferences go to the scratch folder.
export XDG_DATA_HOME=$work/data

# The room, its first-visit windows already seen: every frame shows another
# of the 200 views, twice round.
{
  echo "load room1"
  echo "flag 157 on"
  echo "flag 158 on"
  echo "load room1"
  echo "frames 60"
  for _ in 1 2; do
    for v in $(seq 1 200); do printf 'call Moves.STAGE%03d\nframes 1\n' "$v"; done
  done
} >"$work/room.script"
printf 'boot\nframes 1\n' >"$work/start.script"

# run NAME WARMUP COMMAND...: one measured process; its stats land in $work/NAME.json.
run() {
  local name=$1 warmup=$2
  shift 2
  ONEROOM_STATS="$work/$name.json" ONEROOM_STATS_WARMUP=$warmup \
    python3 -c 'import os,sys,time; os.environ["ONEROOM_STATS_T0_NS"]=str(time.clock_gettime_ns(time.CLOCK_MONOTONIC)); os.execvp(sys.argv[1], sys.argv[1:])' \
    "$@" >/dev/null 2>"$work/$name.err" || { echo "window_bench: $name failed:" >&2; cat "$work/$name.err" >&2; exit 1; }
}

# Each measure is the median of several runs, the two programs taking turns,
# so that a busy moment on the machine falls on both alike.
frames=$((60 + 400))
run room1 60 "$oneroom" --script "$work/room.script"
drawn=$(python3 -c 'import json,sys; print(max(1, round(json.load(open(sys.argv[1]))["drawn_per_frame"])))' "$work/room1.json")
run bare1 60 "$bare" "$drawn" "$frames"
for i in 2 3; do
  run "room$i" 60 "$oneroom" --script "$work/room.script"
  run "bare$i" 60 "$bare" "$drawn" "$frames"
done
# The play command itself, paced at the display's rate: after the splash the
# consent screen waits for the player, and an unchanged frame is not drawn again.
ONEROOM_STATS="$work/idle.json" ONEROOM_STATS_WARMUP=240 timeout -s INT 6 "$oneroom" >/dev/null 2>&1 || true
for i in 1 2 3 4 5; do
  run "start$i" 1 "$oneroom" --script "$work/start.script"
  run "barestart$i" 1 "$bare" "$drawn" 1
done

python3 - "$work" "$drawn" <<'EOF'
import json, statistics, sys
work, drawn = sys.argv[1], sys.argv[2]
load = lambda name: json.load(open(f"{work}/{name}.json"))
median = lambda name, runs, key: statistics.median(load(f"{name}{i}")[key] for i in range(1, runs + 1))
rows = [
    ("first frame (ms, median of 5)", median("start", 5, "first_frame_ms"), median("barestart", 5, "first_frame_ms"), 300),
    ("CPU per frame (ms, median of 3)", median("room", 3, "cpu_ms_per_frame"), median("bare", 3, "cpu_ms_per_frame"), 1.0),
    ("peak memory (MB)", median("room", 3, "peak_rss_mb"), median("bare", 3, "peak_rss_mb"), 120),
]
print(f"window benchmark under Xvfb: room views changing every frame, {drawn} pictures and texts a frame")
print(f"{'measure':<32}{'oneroom':>10}{'bare SDL':>10}{'ratio':>8}{'target':>10}  verdict")
ok = True
for name, ours, theirs, target in rows:
    ratio = ours / theirs if theirs else float("inf")
    good = ours < target and ratio <= 1.5
    ok &= good
    print(f"{name:<32}{ours:>10.2f}{theirs:>10.2f}{ratio:>8.2f}{'<' + str(target):>10}  {'ok' if good else 'MISSED'}")
idle = load("idle")
print(f"{'idle frame, play loop (ms CPU)':<32}{idle['cpu_ms_per_frame']:>10.2f}{'':>10}{'':>8}{'<1.0':>10}  {idle['wall_ms_per_frame']:.1f} ms apart")
print(f"{'frame interval (ms, unpaced)':<32}{median('room', 3, 'wall_ms_per_frame'):>10.2f}{median('bare', 3, 'wall_ms_per_frame'):>10.2f}")
sys.exit(0 if ok else 1)
EOF
