#!/bin/sh
# Serves the built site (scripts/web_site.sh) on this machine and the local
# network as a production server would (platform/web/site/serve.py: brotli or
# gzip by Accept-Encoding, a long cache for content-hashed files, no-cache for
# the rest): scripts/web_serve.sh [PORT [SITE_DIR]]. A phone on the same
# network opens http://<this machine's address>:PORT/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
site=${2:-$root/build-web/site}
[ -f "$site/index.html" ] || { echo "web_serve: no site in $site (scripts/web_site.sh)" >&2; exit 1; }
exec /usr/bin/python3 "$root/platform/web/site/serve.py" "$port" "$site"
