#!/usr/bin/env bash
# The window player measured as a whole process, side by side with a bare SDL
# program (bench/bare_sdl.cpp) that opens the same window and draws as many
# pictures a frame, in the same run, the two taking turns:
#   cold start to the first presented frame (the splash), beside the bare program's;
#   cold start straight into the room to its first frame, beside the bare
#     program's first frame with one view decoded in it;
#   CPU time per frame in the room while the view strip moves every frame (a
#     new view to decode, upload and draw every frame), beside the floor: the
#     bare program decoding, uploading and drawing a new view every frame;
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
printf 'load room1\nframes 1\n' >"$work/roomstart.script"
views=assets/art/room

# run NAME WARMUP COMMAND...: one measured process; its stats land in $work/NAME.json.
run() {
  local name=$1 warmup=$2
  shift 2
  ONEROOM_STATS="$work/$name.json" ONEROOM_STATS_WARMUP=$warmup \
    python3 -c 'import os,sys,time; os.environ["ONEROOM_STATS_T0_NS"]=str(time.clock_gettime_ns(time.CLOCK_MONOTONIC)); os.execvp(sys.argv[1], sys.argv[1:])' \
    "$@" >/dev/null 2>"$work/$name.err" || { echo "window_bench: $name failed:" >&2; cat "$work/$name.err" >&2; exit 1; }
}

# Each measure is the median of several runs, the programs taking turns,
# so that a busy moment on the machine falls on all alike; a start is short,
# so it is taken more often.
frames=$((60 + 400))
starts=11
run room1 60 "$oneroom" --script "$work/room.script"
drawn=$(python3 -c 'import json,sys; print(max(1, round(json.load(open(sys.argv[1]))["drawn_per_frame"])))' "$work/room1.json")
run floor1 60 "$bare" "$drawn" "$frames" "$views"
run bare1 60 "$bare" "$drawn" "$frames"
for i in 2 3; do
  run "room$i" 60 "$oneroom" --script "$work/room.script"
  run "floor$i" 60 "$bare" "$drawn" "$frames" "$views"
  run "bare$i" 60 "$bare" "$drawn" "$frames"
done
# The play command itself, paced at the display's rate: after the splash the
# consent screen waits for the player, and an unchanged frame is not drawn again.
ONEROOM_STATS="$work/idle.json" ONEROOM_STATS_WARMUP=240 timeout -s INT 6 "$oneroom" >/dev/null 2>&1 || true
for i in $(seq 1 $starts); do
  run "start$i" 1 "$oneroom" --script "$work/start.script"
  run "barestart$i" 1 "$bare" "$drawn" 1
  run "roomstart$i" 1 "$oneroom" --script "$work/roomstart.script"
  run "floorstart$i" 1 "$bare" "$drawn" 1 "$views"
done

python3 - "$work" "$drawn" "$starts" <<'EOF'
import json, statistics, sys
work, drawn, starts = sys.argv[1], sys.argv[2], int(sys.argv[3])
load = lambda name: json.load(open(f"{work}/{name}.json"))
median = lambda name, runs, key: statistics.median(load(f"{name}{i}")[key] for i in range(1, runs + 1))
first, bare_first = median("start", starts, "first_frame_ms"), median("barestart", starts, "first_frame_ms")
room_first, floor_first = median("roomstart", starts, "first_frame_ms"), median("floorstart", starts, "first_frame_ms")
cpu, floor_cpu = median("room", 3, "cpu_ms_per_frame"), median("floor", 3, "cpu_ms_per_frame")
peak = median("room", 3, "peak_rss_mb")
# The room's first frame may take twice the bare program's, plus the one decode the floor's first frame makes.
room_allowed = 2 * bare_first + (floor_first - bare_first)
rows = [
    (f"first frame (ms, median of {starts})", first, "bare SDL", bare_first, first / bare_first, "<= 1.5x", first / bare_first <= 1.5),
    (f"first room frame (ms, median of {starts})", room_first, "2x bare + 1 decode", room_allowed, room_first / room_allowed,
     "<= 1x", room_first <= room_allowed),
    ("CPU per frame (ms, median of 3)", cpu, "floor", floor_cpu, cpu / floor_cpu, "<= 1.5x", cpu / floor_cpu <= 1.5),
    ("peak memory (MB, median of 3)", peak, "floor", median("floor", 3, "peak_rss_mb"), 0, "<= 100", peak <= 100),
]
print(f"window benchmark under Xvfb: room views changing every frame, {drawn} pictures and texts a frame")
print(f"{'measure':<36}{'oneroom':>9}  {'beside':<19}{'':>9}{'ratio':>7}{'target':>9}  verdict")
ok = True
for name, ours, what, theirs, ratio, target, good in rows:
    ok &= good
    shown = f"{ratio:.2f}" if ratio else ""
    print(f"{name:<36}{ours:>9.2f}  {what:<19}{theirs:>9.2f}{shown:>7}{target:>9}  {'ok' if good else 'MISSED'}")
print(f"{'  bare first frame + 1 decode':<36}{'':>9}  {'':<19}{floor_first:>9.2f}")
print(f"{'  CPU per frame, bare, no decoding':<36}{'':>9}  {'':<19}{median('bare', 3, 'cpu_ms_per_frame'):>9.2f}")
decodes = statistics.median(load(f"room{i}").get("decodes_per_frame", 0) for i in range(1, 4))
print(f"{'  pictures decoded per frame':<36}{decodes:>9.2f}  {'floor':<19}{median('floor', 3, 'decodes_per_frame'):>9.2f}")
idle = load("idle")
print(f"{'idle frame, play loop (ms CPU)':<36}{idle['cpu_ms_per_frame']:>9.2f}  {idle['wall_ms_per_frame']:.1f} ms apart")
print(f"{'frame interval (ms, unpaced)':<36}{median('room', 3, 'wall_ms_per_frame'):>9.2f}  {'floor':<19}{median('floor', 3, 'wall_ms_per_frame'):>9.2f}")
sys.exit(0 if ok else 1)
EOF
