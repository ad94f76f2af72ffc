#!/usr/bin/python3
"""Serves a site folder: serve.py PORT DIR. The types a browser insists on
for wasm and the manifest, and no caching, so a rebuilt site is seen at once
(the service worker keeps it offline)."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".webm": "audio/webm", ".webp": "image/webp",
                      ".woff2": "font/woff2", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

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
    server = Server(("", port), functools.partial(Handler, directory=folder))
    print("serving %s on http://localhost:%d/ (and this machine's address on the network)" % (folder, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
