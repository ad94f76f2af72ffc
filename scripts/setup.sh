#!/usr/bin/env bash
# Makes sure this Debian machine has what oneroom needs.
#   scripts/setup.sh        what building and playing the game needs
#   scripts/setup.sh --dev  and what the test command, the browser site, fuzzing and the content tools need
# As root it installs what is missing; otherwise it prints the one line to run.
# Supported: Debian 12 (bookworm) or later, or a system with its packages and CMake 3.25 or later.
set -euo pipefail
cd "$(dirname "$0")/.."

dev=false
case "${1:-}" in
  "") ;;
  --dev) dev=true ;;
  *) echo "usage: scripts/setup.sh [--dev]" >&2; exit 2 ;;
esac

unsupported() {
  echo "setup: $1; oneroom builds on Debian 12 (bookworm) or later (CMake 3.25 or later for its presets, g++ 12)" >&2
  exit 1
}
command -v dpkg-query >/dev/null && command -v apt-get >/dev/null || unsupported "this system has no apt-get"
if [ -r /etc/os-release ]; then
  # shellcheck disable=SC1091
  . /etc/os-release
  if [ "${ID:-}" = debian ] && [ -n "${VERSION_ID:-}" ] && [ "${VERSION_ID%%.*}" -lt 12 ]; then
    unsupported "this is Debian ${VERSION_ID}"
  fi
fi

# Building and playing.
packages=(
  cmake g++ make pkg-config
  libcli11-dev nlohmann-json3-dev libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-droid-fallback fonts-nanum  # read at run time from /usr/share/fonts
  iso-flags-svg                                       # the consent screen's flags, from /usr/share/iso-flags-svg
)
if $dev; then
  # The tests, benchmarks and window screenshots.
  packages+=(python3 libgtest-dev libbenchmark-dev libwebp-dev xvfb xauth)
  # Rebuilding the pictures (python3 -m tools.build_room NAME).
  packages+=(librsvg2-bin webp)
  # Rebuilding the sound (python3 -m tools.sound.build_sounds); opus-tools also decodes the loops for their seam test.
  packages+=(fluidsynth fluid-soundfont-gm ffmpeg opus-tools)
  # The room's puzzle graph (python3 -m tools.solver.puzzle_graph draws it with dot).
  packages+=(graphviz)
  # Fuzzing (scripts/fuzz.sh): libFuzzer and the sanitizers of a clang new enough for std::source_location.
  packages+=(clang-16 libclang-rt-16-dev)
  # The browser build (Emscripten) and its site (font subsets, precompression).
  packages+=(emscripten node-acorn brotli python3-fonttools python3-brotli)
  # The site's end-to-end tests: the browsers (WebKit through WebKitGTK's WebDriver, under Xvfb;
  # Gecko through firefox-esr), and Node.js for their drivers (npm, below).
  packages+=(nodejs chromium webkit2gtk-driver firefox-esr)
  # NodeSource's nodejs brings npm; Debian's has it apart.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages; run this once, then try again:" >&2
    echo "sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "setup: installing ${#missing[@]} packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Presets of version 6 need CMake 3.25; an older system may have installed an older one.
cmake_version=$(cmake --version | head -n1 | awk '{print $3}')
if ! printf '3.25\n%s\n' "$cmake_version" | sort -V -C; then
  unsupported "CMake here is $cmake_version"
fi

# The browser tests' drivers come from npm once and are kept: the test command needs no network after this.
if $dev && ! (cd tests/e2e/web && npm ls --no-update-notifier >/dev/null 2>&1); then
  echo "setup: installing the browser tests' drivers (npm, tests/e2e/web)"
  (cd tests/e2e/web && npm ci --no-audit --no-fund --no-update-notifier --loglevel=error)
fi
exit 0
