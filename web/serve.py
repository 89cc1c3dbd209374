#!/usr/bin/python3
"""Serves the site on 127.0.0.1 with the cross-origin isolation headers that
threads need, and writes every request to a log (--log). A file with a
gzipped copy beside it (FILE.gz, made by the build) is sent compressed to a
browser that accepts gzip, as a release host would."""
import argparse
import email.utils
import functools
import http.server
import os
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

    def send_head(self):
        gz = self.gzipped()
        if gz is None:
            return super().send_head()
        path, stat = gz
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError, IndexError):
                pass
        f = open(path + ".gz", "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.end_headers()
        return f

    def gzipped(self):
        """The file asked for and its .gz's stat, when the .gz is to be sent."""
        accepts = [p.split(";")[0].strip() for p in self.headers.get("Accept-Encoding", "").split(",")]
        if "gzip" not in accepts:
            return None
        path = self.translate_path(self.path)
        try:
            plain, packed = os.stat(path), os.stat(path + ".gz")
        except OSError:
            return None
        # A file changed after its copy was made is sent as it is now.
        if not os.path.isfile(path) or packed.st_mtime < plain.st_mtime:
            return None
        return path, packed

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
