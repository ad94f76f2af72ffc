#!/usr/bin/env bash
# Makes sure this Debian machine has what oneroom builds, tests and plays with.
# As root it installs what is missing; otherwise it prints the one line to run.
set -euo pipefail

packages=(
  cmake g++ make pkg-config python3
  libgtest-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libwebp-dev
  fonts-dejavu-core fonts-droid-fallback fonts-nanum iso-flags-svg xvfb xauth
  librsvg2-bin webp  # rebuilding the pictures (tools/art/build_pictures.py); playing and testing need neither
  fluidsynth fluid-soundfont-gm ffmpeg  # rebuilding the sound (tools/sound/build_sounds.py)
  opus-tools  # the sound build's encoder, and the decoder the loops' seam test reads them with
  # The room's puzzle graph (tools/solver/puzzle_graph.py draws it with dot).
  graphviz
)
# Fuzzing (scripts/fuzz.sh): libFuzzer and the sanitizers of a clang new enough for std::source_location.
packages+=(clang-16 libclang-rt-16-dev)

# The browser build (Emscripten), its site (font subsets, sizes) and its end-to-end test (Chromium;
# playwright-core comes from npm at test time). NodeSource's nodejs brings npm; Debian's has it apart.
packages+=(emscripten node-acorn nodejs chromium brotli python3-fonttools python3-brotli)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "setup: missing packages; run this once, then try again:" >&2
  echo "sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
