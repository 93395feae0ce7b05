# SPDX-License-Identifier: MIT
"""Serves the built page (build/web/site) as it is meant to be served.

Each file goes out as the precompressed copy the build wrote beside it (.br, else .gz) when the browser
takes that encoding. A file whose name carries its content's hash never changes, so the browser may keep
it for a year; everything else (index.html, the service worker) is asked for again on every load.

Usage: serve-site.py [--bind ADDRESS] [--port N] DIRECTORY   (port 0: a free one; the first line printed
says which: "serving DIRECTORY on port N")
"""

import argparse
import email.utils
import functools
import http.server
import os
import re
import sys

HASHED = re.compile(r"\.[0-9a-f]{10}\.[a-z0-9]+$")
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".ttf": "font/ttf",
    ".png": "image/png",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header takes (q above 0)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            taken.add(name.strip().lower())
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # One connection carries all of a load's requests: on a slow network each new one costs a round trip.
    protocol_version = "HTTP/1.1"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()
            path = os.path.join(path, "index.html")
        extension = os.path.splitext(path)[1]
        if not os.path.isfile(path) or extension not in TYPES:
            self.send_error(404, "Not found")
            return None
        taken = accepted(self.headers.get("Accept-Encoding"))
        chosen, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in taken and os.path.isfile(path + suffix):
                chosen, encoding = path + suffix, name
                break
        try:
            file = open(chosen, "rb")
        except OSError:
            self.send_error(404, "Not found")
            return None
        size = os.fstat(file.fileno()).st_size
        modified = os.stat(path).st_mtime
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if int(modified) <= email.utils.parsedate_to_datetime(since).timestamp():
                    file.close()
                    self.send_response(304)
                    self.send_caching(path)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        self.send_response(200)
        self.send_header("Content-Type", TYPES[extension])
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_caching(path)
        self.end_headers()
        return file

    def send_caching(self, path):
        self.send_header("Vary", "Accept-Encoding")
        if HASHED.search(os.path.basename(path)):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")

    def log_message(self, format, *args):
        if os.environ.get("EPOCHS_SERVE_QUIET") is None:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves the built page with its precompressed copies.")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("directory")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.directory, "index.html")):
        sys.exit(f"serve-site: no page in {args.directory} (build it with scripts/build.sh web)")
    handler = functools.partial(SiteHandler, directory=args.directory)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    print(f"serving {args.directory} on port {server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
