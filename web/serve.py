#!/usr/bin/python3
"""Serves the site on 127.0.0.1 with the cross-origin isolation headers that
threads need, and writes every request to a log (--log). A file with a
compressed copy beside it (FILE.br and FILE.gz, made by the build) is sent
compressed to a browser that accepts brotli or gzip, brotli first, as a
release host would."""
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
# The encodings a copy may be kept in, the preferred first.
ENCODINGS = {"br": ".br", "gzip": ".gz"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".data": "application/octet-stream"}

    def send_head(self):
        packed = self.compressed()
        if packed is None:
            return super().send_head()
        path, encoding, stat = packed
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
        f = open(path + ENCODINGS[encoding], "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.end_headers()
        return f

    def compressed(self):
        """The file asked for, the encoding to send it in and that copy's stat,
        when a compressed copy is to be sent."""
        accepts = [p.split(";")[0].strip() for p in self.headers.get("Accept-Encoding", "").split(",")]
        path = self.translate_path(self.path)
        try:
            plain = os.stat(path)
        except OSError:
            return None
        if not os.path.isfile(path):
            return None
        for encoding, suffix in ENCODINGS.items():
            if encoding not in accepts:
                continue
            try:
                packed = os.stat(path + suffix)
            except OSError:
                continue
            # A file changed after its copy was made is sent as it is now.
            if packed.st_mtime < plain.st_mtime:
                return None
            return path, encoding, packed
        return None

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
