#!/usr/bin/python3
"""serve.py ROOT [--host HOST] [--port PORT]: serves the static site that web/make-dist.py wrote
to ROOT, and nothing else, on 127.0.0.1 unless another address is given (0 picks a free port).
It prints "Serving http://HOST:PORT/" once it listens.

HTTP/1.1 with keep-alive; GET and HEAD only. A path that leaves ROOT, names a hidden file, the
_headers note or a precompressed copy, or is no regular file is 404. A file with a brotli
(.br) or gzip (.gz) copy beside it is sent in the form the browser accepts (brotli first).
The cache rules are those of ROOT/_headers, and the headers it gives every path (the
Content-Security-Policy among them) are sent with every answer: files under assets/ (whose names carry their
content's hash) are cached for a year and immutable, everything else is revalidated on every
use. Every answer has an ETag (of the form sent) and a Last-Modified date; a request that
names them (If-None-Match, If-Modified-Since) is answered 304 when the file has not changed."""
import argparse
import email.utils
import errno
import hashlib
import http.server
import os
import posixpath
import sys
import threading
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".png": "image/png", ".json": "application/json",
         ".webmanifest": "application/manifest+json", ".txt": "text/plain; charset=utf-8",
         ".css": "text/css; charset=utf-8"}
IMMUTABLE = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # keep-alive: every answer has a Content-Length
    root = ""
    everywhere = []  # (name, value): the headers _headers gives every path ("/*")
    tags = {}  # path -> ((mtime, size), etag)
    lock = threading.Lock()
    server_version = "RimshotSite"
    sys_version = ""

    def do_GET(self):
        self.respond(with_body=True)

    def do_HEAD(self):
        self.respond(with_body=False)

    def resolve(self):
        """The file the request names inside the root, and its path in the site; or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if "\0" in path:
            return None
        parts = [part for part in posixpath.normpath("/" + path).split("/") if part]
        if not parts:
            parts = ["index.html"]
        if any(part.startswith((".", "_")) for part in parts) or parts[-1].endswith((".br", ".gz")):
            return None
        candidate = os.path.realpath(os.path.join(self.root, *parts))
        if os.path.commonpath([candidate, self.root]) != self.root or not os.path.isfile(candidate):
            return None
        return candidate, "/".join(parts)

    def chosen_form(self, path):
        """The file to send for `path` and its Content-Encoding (None for the file itself)."""
        accepted = [part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")]
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return path + suffix, encoding
        return path, None

    @classmethod
    def etag_of(cls, path, stat):
        key = (stat.st_mtime_ns, stat.st_size)
        with cls.lock:
            kept = cls.tags.get(path)
            if kept and kept[0] == key:
                return kept[1]
        with open(path, "rb") as file:
            tag = '"' + hashlib.sha256(file.read()).hexdigest()[:20] + '"'
        with cls.lock:
            cls.tags[path] = (key, tag)
        return tag

    def unchanged(self, etag, modified):
        match = self.headers.get("If-None-Match")
        if match is not None:
            return etag in [tag.strip() for tag in match.split(",")] or match.strip() == "*"
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                return int(modified) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                return False
        return False

    def respond(self, with_body):
        found = self.resolve()
        if not found:
            self.send_error(404, "Not found")
            return
        path, site_path = found
        sent, encoding = self.chosen_form(path)
        stat = os.stat(sent)
        etag = self.etag_of(sent, stat)
        modified = stat.st_mtime
        if self.unchanged(etag, modified):
            self.send_response(304)
            self.send_common(site_path, etag, modified, encoding)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_common(site_path, etag, modified, encoding)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if with_body:
            with open(sent, "rb") as file:
                self.wfile.write(file.read())

    def send_common(self, site_path, etag, modified, encoding):
        self.send_header("Cache-Control", IMMUTABLE if site_path.startswith("assets/") else REVALIDATE)
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.send_header("Vary", "Accept-Encoding")
        for name, value in self.everywhere:
            self.send_header(name, value)
        if encoding:
            self.send_header("Content-Encoding", encoding)

    def log_message(self, format, *args):
        if os.environ.get("RIMSHOT_SERVE_LOG"):
            sys.stderr.write("serve: " + format % args + "\n")


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        """A browser that drops a connection (a reload, a closed tab) is no error of the site."""
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            super().handle_error(request, client_address)


def headers_everywhere(root):
    """The headers of the "/*" rule of ROOT/_headers, as (name, value) pairs."""
    try:
        lines = open(os.path.join(root, "_headers"), encoding="utf-8").read().split("\n")
    except FileNotFoundError:
        return []
    found, inside = [], False
    for line in lines:
        if line.strip() and not line.startswith(("#", " ", "\t")):
            inside = line.strip() == "/*"
        elif inside and ":" in line:
            name, value = line.strip().split(":", 1)
            found.append((name.strip(), value.strip()))
    return found


def listen(host, port):
    """The server on host:port; a port that cannot be had ends the program with one line."""
    try:
        return SiteServer((host, port), SiteHandler)
    except OSError as error:
        if error.errno in (errno.EADDRINUSE, errno.EACCES):
            reason = "is in use" if error.errno == errno.EADDRINUSE else "is not open to this user"
            sys.exit("serve: port %d on %s %s; pick another with --port N (0: any free one)" % (port, host, reason))
        sys.exit("serve: cannot listen on %s port %d: %s" % (host, port, error.strerror))


def main():
    parser = argparse.ArgumentParser(description="Serves the game's static site.")
    parser.add_argument("root")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    options = parser.parse_args()
    SiteHandler.root = os.path.realpath(options.root)
    SiteHandler.everywhere = headers_everywhere(SiteHandler.root)
    if not os.path.isfile(os.path.join(SiteHandler.root, "index.html")):
        sys.exit("serve: no index.html in " + SiteHandler.root)
    server = listen(options.host, options.port)
    print("Serving http://%s:%d/" % (options.host, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
