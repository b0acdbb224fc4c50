#!/usr/bin/python3
"""make-dist.py PAGE_DIR DIST_DIR: writes the built page in PAGE_DIR as a static site to
DIST_DIR, for any static host:
- the game's files go to assets/ under names that carry a hash of their content
  (rimshot.<hash>.wasm), and the page, the manifest and the service worker name them so;
- index.html and sw.js keep their names: the page and the worker must always be revalidated;
- the PNG pictures are compressed losslessly by Debian's zopflipng; every other file gets a
  brotli (.br) and a gzip (.gz) copy beside it, made by Debian's brotli and gzip;
- the service worker keeps every file but those a browser asks for only when installing;
- _headers gives the cache rules in the form static hosts read (hashed files a year and
  immutable, the page and the worker revalidated every time), which web/serve.py follows.
DIST_DIR is emptied first; a folder that holds anything but an earlier site of ours is refused.
Prints the first visit's bytes as served, brotli and gzip (and writes them to the mark file,
.rimshot-dist, where the browser test reads them)."""
import concurrent.futures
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
          "screenshot-title.png", "screenshot-play.png", "manifest.webmanifest", "style.css", "old-store-reader.js",
          "store.js", "mixer-worklet.js", "mixer.js", "rimshot.js", "rimshot.wasm"]
# What the browser asks for only when it installs the game or shows its card: not kept by
# the service worker, so not moved on a first visit.
ON_REQUEST = ["icon-192.png", "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png",
              "screenshot-title.png", "screenshot-play.png"]
# Of those, what Chromium asks for on the first visit all the same (to tell whether the game
# can be installed): the manifest's smallest icon.
ASKED_AT_ONCE = ["icon-192.png"]
# The loader names the game's files and carries the version: it is hashed after them.
LOADER = "loader.js"
HEADERS = """# Cache rules for static hosts that read _headers (web/serve.py follows the same).
/*
  X-Content-Type-Options: nosniff
  Content-Security-Policy: default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'
/assets/*
  Cache-Control: public, max-age=31536000, immutable
/
  Cache-Control: no-cache
/index.html
  Cache-Control: no-cache
/sw.js
  Cache-Control: no-cache
"""


def rename_in(text, names, imported=None):
    """The text with every file name of the page replaced by its hashed path; a name written
    "./name" (a module's import, resolved from the module's own folder) by its path in
    `imported` when given."""
    for plain, hashed in names.items():
        def renamed(match, plain=plain, hashed=hashed):
            return "./" + imported[plain] if match[1] and imported else (match[1] or "") + hashed
        text = re.sub(r"(?<![\w./-])(\./)?" + re.escape(plain) + r"(?![\w-])", renamed, text)
    return text


def in_assets(names):
    """The hashed paths as a file under assets/ names them."""
    return {plain: hashed[len(ASSETS) + 1:] for plain, hashed in names.items()}


def manifest_in_assets(text):
    """The manifest's text as it reads from assets/: its addresses, written relative to the
    site's root where the page has it, name the root from there. (The id is resolved against
    the origin, wherever the manifest is.)"""
    manifest = json.loads(text)
    for key in ("start_url", "scope"):
        manifest[key] = "../" + manifest[key].removeprefix("./")
    return json.dumps(manifest, indent=2, ensure_ascii=False) + "\n"


def add_hashed(dist, name, content):
    """Writes `content` under assets/ with the hash of the content in its name; answers its path in the site."""
    digest = hashlib.sha256(content).hexdigest()[:12]
    stem, dot, ext = name.partition(".")
    (dist / ASSETS / f"{stem}.{digest}.{ext}").write_bytes(content)
    return f"{ASSETS}/{stem}.{digest}.{ext}"


def squeezed_png(source, cache):
    """The picture compressed losslessly as far as Debian's zopflipng goes, kept in `cache` by
    the hash of its source (zopflipng takes seconds a picture)."""
    data = source.read_bytes()
    kept = cache / (hashlib.sha256(data).hexdigest() + ".png")
    if not kept.exists():
        cache.mkdir(parents=True, exist_ok=True)
        staged = kept.with_suffix(".part.png")
        subprocess.run(["zopflipng", "-y", str(source), str(staged)], check=True, stdout=subprocess.DEVNULL)
        staged.rename(kept)
    return kept.read_bytes()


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
    pictures = [name for name in HASHED if name.endswith(".png")]
    with concurrent.futures.ThreadPoolExecutor() as pool:
        squeezed = dict(zip(pictures, pool.map(lambda name: squeezed_png(page / name, page.parent / "squeezed-pictures"),
                                               pictures)))
    for name in HASHED:
        source = page / name
        if name.endswith((".webmanifest", ".js", ".css")):
            # A hashed file names others by their own folder, assets/.
            content = rename_in(source.read_text(encoding="utf-8"), in_assets(names))
            if name == "manifest.webmanifest":
                content = manifest_in_assets(content)
            names[name] = add_hashed(dist, name, content.encode("utf-8"))
        else:
            names[name] = add_hashed(dist, name, squeezed[name] if name in squeezed else source.read_bytes())

    # The version changes with any file of the site, the page included.
    index_source = (page / "index.html").read_text(encoding="utf-8")
    version = hashlib.sha256("".join(sorted(names.values()) + [index_source]).encode()).hexdigest()[:12]
    # The loader names the files as the page (at the root) reaches them, and those it imports
    # from its own folder.
    loader = rename_in((page / LOADER).read_text(encoding="utf-8"), names, in_assets(names))
    wasm_bytes = (page / "rimshot.wasm").stat().st_size
    loader = loader.replace("wasmBytes: 0", f"wasmBytes: {wasm_bytes}").replace("version: 'dev'", f"version: '{version}'")
    names[LOADER] = add_hashed(dist, LOADER, loader.encode("utf-8"))
    (dist / "index.html").write_text(rename_in(index_source, names), encoding="utf-8")
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("const kVersion = 'dev';", f"const kVersion = '{version}';")
    kept = sorted(path for name, path in names.items() if name not in ON_REQUEST)
    worker = worker.replace("const kFiles = [];", "const kFiles = " + json.dumps(kept) + ";")
    (dist / "sw.js").write_text(worker, encoding="utf-8")
    (dist / "_headers").write_text(HEADERS, encoding="utf-8")

    for path in sorted(dist.rglob("*")):
        if path.is_file() and path.name not in (MARK, "_headers") and path.suffix not in (".br", ".gz"):
            compress(path)

    def served(name, suffix):
        path = dist / names.get(name, name)
        packed = Path(str(path) + suffix)
        return (packed if packed.exists() else path).stat().st_size
    # A first visit moves the page, the worker and every file the worker keeps, once each (the
    # worker takes the page's copies from the browser's cache).
    first_visit = ["index.html", "sw.js"] + [name for name in names if name not in ON_REQUEST or name in ASKED_AT_ONCE]
    brotli = sum(served(name, ".br") for name in first_visit)
    gzipped = sum(served(name, ".gz") for name in first_visit)
    figures = f"a first visit is {brotli} bytes with brotli, {gzipped} with gzip"
    (dist / MARK).write_text(f"made by web/make-dist.py; emptied on every run\n{figures}\n")
    print(f"make-dist: {dist} version {version}; {figures} (the bodies as sent)")


if __name__ == "__main__":
    main()
