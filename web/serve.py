#!/usr/bin/python3
"""serve.py ROOT [--host HOST] [--port PORT]: serves the files of the built page in ROOT and
nothing else, on 127.0.0.1 unless another address is given (0 picks a free port). It prints
"Serving http://HOST:PORT/" once it listens. GET and HEAD only; a path that leaves ROOT,
names a hidden file or is no regular file is 404. Responses are gzip-compressed when the
browser accepts it (kept per file until the file changes) and never cached by the browser,
so a rebuilt page is picked up on reload. The page's files are compressed before it listens,
so the first visit waits for no compression."""
import argparse
import gzip
import http.server
import os
import posixpath
import sys
import threading
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".png": "image/png", ".json": "application/json"}


class PageHandler(http.server.BaseHTTPRequestHandler):
    root = ""
    compressed = {}  # path -> (mtime, size, gzip bytes)
    lock = threading.Lock()
    server_version = "RimshotPage"
    sys_version = ""

    def do_GET(self):
        self.respond(with_body=True)

    def do_HEAD(self):
        self.respond(with_body=False)

    def resolve(self):
        """The file the request names inside the root, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if "\0" in path:
            return None
        parts = [part for part in posixpath.normpath("/" + path).split("/") if part]
        if not parts:
            parts = ["index.html"]
        if any(part.startswith(".") for part in parts):
            return None
        candidate = os.path.realpath(os.path.join(self.root, *parts))
        if os.path.commonpath([candidate, self.root]) != self.root or not os.path.isfile(candidate):
            return None
        return candidate

    @classmethod
    def body_of(cls, path, gzipped):
        with open(path, "rb") as file:
            raw = file.read()
        if not gzipped:
            return raw
        stat = os.stat(path)
        with cls.lock:
            kept = cls.compressed.get(path)
            if kept and kept[:2] == (stat.st_mtime_ns, stat.st_size):
                return kept[2]
        packed = gzip.compress(raw, compresslevel=9, mtime=0)
        with cls.lock:
            cls.compressed[path] = (stat.st_mtime_ns, stat.st_size, packed)
        return packed

    def respond(self, with_body):
        path = self.resolve()
        if not path:
            self.send_error(404, "Not found")
            return
        gzipped = "gzip" in self.headers.get("Accept-Encoding", "")
        body = self.body_of(path, gzipped)
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        if os.environ.get("RIMSHOT_SERVE_LOG"):
            sys.stderr.write("serve: " + format % args + "\n")


def main():
    parser = argparse.ArgumentParser(description="Serves the built web page.")
    parser.add_argument("root")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    options = parser.parse_args()
    PageHandler.root = os.path.realpath(options.root)
    if not os.path.isfile(os.path.join(PageHandler.root, "index.html")):
        sys.exit("serve: no index.html in " + PageHandler.root)
    for name in os.listdir(PageHandler.root):
        path = os.path.join(PageHandler.root, name)
        if not name.startswith(".") and os.path.isfile(path):
            PageHandler.body_of(path, gzipped=True)
    server = http.server.ThreadingHTTPServer((options.host, options.port), PageHandler)
    server.daemon_threads = True
    print("Serving http://%s:%d/" % (options.host, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
