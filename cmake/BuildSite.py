# SPDX-License-Identifier: MIT
"""Puts the page's files together into the served site.

Every file but index.html and the service worker is served under a name that carries its content's hash
(epochs.wasm becomes epochs.0123456789.wasm), so a browser may keep it for good and an update never
mixes an old file with a new one. Templates name those files as {{asset:NAME}}, the game's own texts as
{{text:KEY}} (from the designer data), the build's version as {{version}} and, in the service worker,
the list of the site's files as {{files}} and, in the page, the page's own texts in every language as
{{translations}} and the app's manifest of each language as {{manifests}}; the manifest names its
language as {{lang}}. Text files also get precompressed .br and .gz copies, so the
server only picks one.

Usage: BuildSite.py --stage DIR --texts FILE.json... --brotli PATH --out DIR --stamp FILE
                    --index index.html --worker sw.js --manifest manifest.webmanifest --script A.js ...
                    --translation CODE=FILE.json... --font-letters U+0020-007E,...
(the scripts are joined, in order, into page.js). Every letter of every translation must be among the
letters the page's fonts were cut down to, since the page draws all of the game's texts in them.
"""

import argparse
import gzip
import hashlib
import html
import json
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import zlib

COMPRESSED = {".html", ".js", ".wasm", ".webmanifest", ".ttf", ".json"}
PLACEHOLDER = re.compile(r"\{\{(asset|text):([^}]+)\}\}|\{\{(version|files|translations|manifests|lang)\}\}")


def png(side, rgba):
    """A square picture's straight RGBA bytes as a PNG file; each row filtered the way it packs best."""
    stride = side * 4
    rows = []
    previous = bytes(stride)
    for y in range(side):
        row = rgba[y * stride:(y + 1) * stride]
        sub = bytes((row[i] - (row[i - 4] if i >= 4 else 0)) & 255 for i in range(stride))
        up = bytes((row[i] - previous[i]) & 255 for i in range(stride))
        cost = lambda data: sum(v if v < 128 else 256 - v for v in data)
        rows.append(min((b"\x00" + row, b"\x01" + sub, b"\x02" + up), key=lambda r: cost(r[1:])))
        previous = row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def hashed(name, data):
    path = pathlib.PurePosixPath(name)
    digest = hashlib.sha256(data).hexdigest()[:10]
    return str(path.with_name(f"{path.stem}.{digest}{path.suffix}"))


def render(template, escape, assets, texts, version="", files=None, translations=None, manifests=None, lang="en"):
    def replace(match):
        kind, key, whole = match.group(1), match.group(2), match.group(3)
        if whole == "version":
            return version
        if whole == "lang":
            return lang
        if whole == "manifests":
            return json.dumps(manifests, sort_keys=True)
        if whole == "files":
            return json.dumps(files)
        if whole == "translations":
            # Only what the template itself shows; the game's texts come with the program.
            shown = set(m.group(2) for m in PLACEHOLDER.finditer(template) if m.group(1) == "text")
            table = {code: {k: v for k, v in texts.items() if k in shown} for code, texts in translations.items()}
            return json.dumps(table, ensure_ascii=False, sort_keys=True).replace("</", "<\\/")
        table = assets if kind == "asset" else texts
        if key not in table:
            sys.exit(f"BuildSite: the template names {kind} '{key}', which the site does not have")
        return escape(table[key])

    return PLACEHOLDER.sub(replace, template)


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for inner in value.values():
            yield from strings(inner)


def check_letters(letters, translations):
    """Every letter a language shows must be among the cut-down fonts' letters, or the page draws a box."""
    ranges = []
    for part in letters.split(","):
        first, _, last = part.removeprefix("U+").partition("-")
        ranges.append((int(first, 16), int(last or first, 16)))
    for code, texts in translations.items():
        missing = sorted({c for text in texts.values() for s in strings(text) for c in s
                          if c != "\n" and not any(a <= ord(c) <= b for a, b in ranges)})
        if missing:
            names = ", ".join(f"U+{ord(c):04X} {c!r}" for c in missing)
            sys.exit(f"BuildSite: the page's fonts lack letters of the {code} texts: {names}")


def main():
    parser = argparse.ArgumentParser()
    for option in ("--stage", "--brotli", "--out", "--stamp", "--index", "--worker", "--manifest"):
        parser.add_argument(option, required=True)
    parser.add_argument("--texts", action="append", required=True)
    parser.add_argument("--script", action="append", required=True)
    parser.add_argument("--translation", action="append", required=True)
    parser.add_argument("--font-letters", required=True)
    args = parser.parse_args()
    stage = pathlib.Path(args.stage)
    texts = {}
    for source in args.texts:
        texts.update(json.loads(pathlib.Path(source).read_text(encoding="utf-8")))
    translations = {}
    for given in args.translation:
        code, source = given.split("=", 1)
        translations[code] = json.loads(pathlib.Path(source).read_text(encoding="utf-8"))
    check_letters(args.font_letters, translations)

    files = {}
    for path in sorted(stage.rglob("*")):
        if path.is_file() and path.suffix != ".rgba":
            files[path.relative_to(stage).as_posix()] = path.read_bytes()
    for path in sorted(stage.glob("icons/*.rgba")):
        data = path.read_bytes()
        side = int(path.stem.rsplit("-", 1)[1])
        if len(data) != side * side * 4:
            sys.exit(f"BuildSite: {path} holds {len(data)} bytes, not a picture {side} pixels square")
        files[f"icons/{path.stem}.png"] = png(side, data)
    files["page.js"] = "\n".join(pathlib.Path(s).read_text(encoding="utf-8") for s in args.script).encode()

    assets = {name: hashed(name, data) for name, data in files.items()}
    # One manifest a language, so that an installed app describes itself in the page's language; the
    # game's own catalogue stands in for a text a translation lacks.
    manifest_template = pathlib.Path(args.manifest).read_text(encoding="utf-8")
    manifests = {}
    for code in ["en", *sorted(c for c in translations if c != "en")]:
        name = "manifest.webmanifest" if code == "en" else f"manifest-{code}.webmanifest"
        manifest = render(manifest_template, lambda v: json.dumps(v)[1:-1], assets,
                          {**texts, **translations.get(code, {})}, lang=code).encode()
        files[name] = manifest
        assets[name] = hashed(name, manifest)
        manifests[code] = assets[name]

    index_template = pathlib.Path(args.index).read_text(encoding="utf-8")
    worker_template = pathlib.Path(args.worker).read_text(encoding="utf-8")
    plain_index = render(index_template, html.escape, assets, texts, translations=translations, manifests=manifests)
    version = hashlib.sha256((plain_index + worker_template).encode()).hexdigest()[:10]
    index = render(index_template, html.escape, assets, texts, version, translations=translations,
                   manifests=manifests)
    served = sorted(assets.values())
    worker = render(worker_template, lambda v: json.dumps(v)[1:-1], assets, texts, version, ["index.html", *served])

    out = pathlib.Path(args.out)
    if out.exists():
        shutil.rmtree(out)
    site = {assets[name]: data for name, data in files.items()}
    site["index.html"] = index.encode()
    site["sw.js"] = worker.encode()
    for name, data in site.items():
        target = out / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        if target.suffix not in COMPRESSED:
            continue
        brotli = subprocess.run([args.brotli, "-q", "11", "-c", "-"], input=data, capture_output=True, check=True)
        for suffix, packed in ((".br", brotli.stdout), (".gz", gzip.compress(data, 9, mtime=0))):
            if len(packed) < len(data):
                target.with_name(target.name + suffix).write_bytes(packed)
    pathlib.Path(args.stamp).write_text(version + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
