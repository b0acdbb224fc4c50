#!/usr/bin/python3
"""make-dist.py PAGE_DIR DIST_DIR: writes the built page in PAGE_DIR as a static site to
DIST_DIR, for any static host:
- the game's files go to assets/ under names that carry a hash of their content
  (rimshot.<hash>.wasm), and the page, the manifest and the service worker name them so;
- index.html and sw.js keep their names: the page and the worker must always be revalidated;
- every file but the PNG pictures (compressed already) gets a brotli (.br) and a gzip (.gz)
  copy beside it, made by Debian's brotli and gzip;
- _headers gives the cache rules in the form static hosts read (hashed files a year and
  immutable, the page and the worker revalidated every time), which web/serve.py follows.
DIST_DIR is emptied first; a folder that holds anything but an earlier site of ours is refused.
Prints the first visit's bytes as served, brotli and gzip."""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

MARK = ".rimshot-dist"
ASSETS = "assets"
# Files of the page that go under hashed names, in an order in which a file comes after those
# it names (the manifest names the icons).
HASHED = ["icon-192.png", "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png", "favicon-32.png",
          "screenshot-title.png", "screenshot-play.png", "manifest.webmanifest", "old-store-reader.js", "store.js", "rimshot.js", "rimshot.wasm"]
# What a first visit downloads: everything but the icons a browser only asks for when installing.
FIRST_VISIT = ["index.html", "favicon-32.png", "manifest.webmanifest", "old-store-reader.js", "store.js",
               "rimshot.js", "rimshot.wasm", "sw.js"]
HEADERS = """# Cache rules for static hosts that read _headers (web/serve.py follows the same).
/*
  X-Content-Type-Options: nosniff
/assets/*
  Cache-Control: public, max-age=31536000, immutable
/
  Cache-Control: no-cache
/index.html
  Cache-Control: no-cache
/sw.js
  Cache-Control: no-cache
"""


def hashed_name(path):
    digest = hashlib.sha256(path.read_bytes()).hexdigest()[:12]
    stem, dot, ext = path.name.partition(".")
    return f"{stem}.{digest}.{ext}"


def rename_in(text, names):
    """The text with every file name of the page replaced by its hashed path."""
    for plain, hashed in names.items():
        text = re.sub(r"(?<![\w./-])" + re.escape(plain) + r"(?![\w-])", hashed, text)
    return text


def manifest_in_assets(text):
    """The manifest's text as it reads from assets/: its addresses, written relative to the
    site's root where the page has it, name the root from there. (The id is resolved against
    the origin, wherever the manifest is.)"""
    manifest = json.loads(text)
    for key in ("start_url", "scope"):
        manifest[key] = "../" + manifest[key].removeprefix("./")
    return json.dumps(manifest, indent=2, ensure_ascii=False) + "\n"


def empty_dist(dist):
    if dist.exists():
        if any(dist.iterdir()) and not (dist / MARK).exists():
            sys.exit(f"make-dist: {dist} holds files that are not a site made here; give an empty or new folder")
        shutil.rmtree(dist)
    (dist / ASSETS).mkdir(parents=True)
    (dist / MARK).write_text("made by web/make-dist.py; emptied on every run\n")


def compress(path):
    if path.suffix == ".png":
        return
    subprocess.run(["brotli", "--best", "--keep", "--force", str(path)], check=True)
    with open(str(path) + ".gz", "wb") as out:
        subprocess.run(["gzip", "-9", "--no-name", "--stdout", str(path)], stdout=out, check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make-dist.py PAGE_DIR DIST_DIR")
    page, dist = Path(sys.argv[1]), Path(sys.argv[2])
    empty_dist(dist)
    names = {}
    for name in HASHED:
        text_like = name.endswith((".webmanifest", ".js"))
        source = page / name
        if text_like:
            # A hashed file names others by their own folder, assets/.
            content = rename_in(source.read_text(encoding="utf-8"),
                                {plain: hashed[len(ASSETS) + 1:] for plain, hashed in names.items()})
            if name == "manifest.webmanifest":
                content = manifest_in_assets(content)
            staged = dist / ASSETS / name
            staged.write_text(content, encoding="utf-8")
        else:
            staged = dist / ASSETS / name
            shutil.copyfile(source, staged)
        final = staged.with_name(hashed_name(staged))
        staged.rename(final)
        names[name] = f"{ASSETS}/{final.name}"

    version = hashlib.sha256("".join(sorted(names.values())).encode()).hexdigest()[:12]
    index = rename_in((page / "index.html").read_text(encoding="utf-8"), names)
    wasm_bytes = (page / "rimshot.wasm").stat().st_size
    index = index.replace("wasmBytes: 0", f"wasmBytes: {wasm_bytes}").replace("version: 'dev'", f"version: '{version}'")
    (dist / "index.html").write_text(index, encoding="utf-8")
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("var kVersion = 'dev';", f"var kVersion = '{version}';")
    worker = worker.replace("var kFiles = [];", "var kFiles = " + json.dumps(sorted(names.values())) + ";")
    (dist / "sw.js").write_text(worker, encoding="utf-8")
    (dist / "_headers").write_text(HEADERS, encoding="utf-8")

    for path in sorted(dist.rglob("*")):
        if path.is_file() and path.name not in (MARK, "_headers") and path.suffix not in (".br", ".gz"):
            compress(path)

    def served(name, suffix):
        path = dist / names.get(name, name)
        packed = Path(str(path) + suffix)
        return (packed if packed.exists() else path).stat().st_size
    brotli = sum(served(name, ".br") for name in FIRST_VISIT)
    gzipped = sum(served(name, ".gz") for name in FIRST_VISIT)
    print(f"make-dist: {dist} version {version}; a first visit is {brotli} bytes with brotli, {gzipped} with gzip")


if __name__ == "__main__":
    main()
