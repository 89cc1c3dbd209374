#!/usr/bin/python3
"""Serves the site on 127.0.0.1 with the cross-origin isolation headers that
threads need, and writes every request to a log (--log)."""
import argparse
import functools
import http.server
import sys

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, default=8000)
parser.add_argument("--dir", required=True)
parser.add_argument("--log", default=None)
args = parser.parse_args()
log = open(args.log, "a", buffering=1) if args.log else None


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *a):
        if log:
            log.write("%s %s\n" % (self.address_string(), fmt % a))


server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), functools.partial(Handler, directory=args.dir))
print("cardova: serving %s on http://127.0.0.1:%d/" % (args.dir, args.port), flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    sys.exit(0)
