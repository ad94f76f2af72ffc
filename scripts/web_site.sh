#!/bin/sh
# Builds the browser site into build-web/site: the module (scripts/web_build.sh),
# then index.html, the JS layer, scene data, pictures, WebM sounds, font
# subsets, icons, the manifest, the service worker and the credits. Usage: scripts/web_site.sh [OUT]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-web
out=${1:-$build/site}
"$root/scripts/web_build.sh" "$build" >/dev/null
/usr/bin/python3 "$root/platform/web/site/build_site.py" "$build/site-module" "$out"
# The third-party fonts, flags and libraries the site carries, and their licences.
cp "$root/CREDITS" "$out/CREDITS.txt"
