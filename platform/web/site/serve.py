#!/usr/bin/python3
"""Serves a built site folder as a production server would: serve.py PORT DIR.

Each file's brotli or gzip copy (made at site build) when the browser accepts
it; a long cache for the files whose names carry their content's hash, and
no-cache (ask each time, a 304 when unchanged) for the rest, so a new build is
seen at once while unchanged code is never fetched twice. The service worker
keeps the whole site for offline starts."""
import functools
import http.server
import os
import re
import sys

HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z0-9]+$")  # name.0123456789ab.ext (build_site.py)
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = re.search(r"q\s*=\s*([0-9.]+)", params)
        try:
            if q is None or float(q.group(1)) > 0:
                codings.add(name.strip().lower())
        except ValueError:
            pass
    return codings


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".mjs": "text/javascript", ".json": "application/json",
                      ".webm": "audio/webm", ".webp": "image/webp", ".woff2": "font/woff2",
                      ".data": "application/octet-stream", ".txt": "text/plain; charset=utf-8",
                      ".html": "text/html; charset=utf-8"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if path.endswith((".br", ".gz")) or not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        self.coding = None
        sent = path
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        for coding, suffix in ENCODINGS:
            if coding in codings and os.path.isfile(path + suffix):
                self.coding, sent = coding, path + suffix
                break
        try:
            f = open(sent, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        stat = os.fstat(f.fileno())
        # Unchanged since the browser's copy: a 304, no body.
        since = self.headers.get("If-Modified-Since")
        if since and since == self.date_time_string(int(os.stat(path).st_mtime)):
            f.close()
            self.send_response(304)
            self.send_common(path)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(stat.st_size))
        if self.coding:
            self.send_header("Content-Encoding", self.coding)
        self.send_common(path)
        self.end_headers()
        return f

    def send_common(self, path):
        self.send_header("Last-Modified", self.date_time_string(int(os.stat(path).st_mtime)))
        self.send_header("Vary", "Accept-Encoding")
        hashed = HASHED.search(os.path.basename(path))
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if hashed else "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that goes away in the middle of a file is no fault of the site.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main(argv):
    if len(argv) != 3 or not argv[1].isdigit():
        print("usage: serve.py PORT DIR", file=sys.stderr)
        return 2
    port, folder = int(argv[1]), argv[2]
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print("serve.py: no site in %s (scripts/web_site.sh builds one)" % folder, file=sys.stderr)
        return 1
    try:
        server = Server(("", port), functools.partial(Handler, directory=folder))
    except OSError as e:
        print("serve.py: port %d: %s" % (port, e.strerror), file=sys.stderr)
        return 1
    print("serving %s on http://localhost:%d/ (and this machine's address on the network)" % (folder, server.server_address[1]),
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
