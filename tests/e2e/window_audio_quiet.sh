#!/bin/sh
# A machine without a sound card: the window says so in the game's own one
# line, and ALSA's own probe messages ("ALSA lib ...") stay off the terminal.
# Without Xvfb the test is skipped.
set -eu
oneroom=$1
command -v xvfb-run >/dev/null || { echo "window_audio_quiet: skipped (xvfb-run is not installed)"; exit 0; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'boot\nframes 2\n' >"$dir/boot.script"
# Under the leak checker: the system's display and sound libraries keep one-time allocations to the end.
printf 'leak:libdbus\nleak:libX11\nleak:libxcb\nleak:libasound\nleak:libpulse\n' >"$dir/lsan.supp"
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$dir/lsan.supp}
# ALSA itself, not SDL's dummy device; with no card (or none that opens) it probes and fails.
XDG_DATA_HOME=$dir/data SDL_AUDIODRIVER=alsa xvfb-run -a "$oneroom" --script "$dir/boot.script" >/dev/null 2>"$dir/err" || {
    echo "window_audio_quiet: the window run failed" >&2; cat "$dir/err" >&2; exit 1; }
if grep -q '^ALSA lib' "$dir/err"; then
    echo "window_audio_quiet: ALSA's messages reached stderr:" >&2; cat "$dir/err" >&2; exit 1
fi
