#!/usr/bin/env python3
"""Packs the phone page: art at the density the largest phone needs, gathered into a few
sprite sheets in the order the scenes need them, sounds as Opus with an
MP3 twin, every file under a content-hashed name, the build's table of files inlined in the
page, and the offline worker listing what it keeps.

Usage: package_web.py CATALOG ASSETS MODULE_DIR WEB_DIR OUT
  CATALOG     the resource catalog's source (nominal sheet sizes)
  ASSETS      Png/ and Sounds/ as the asset generator writes them
  MODULE_DIR  trevolo.js and trevolo.wasm
  WEB_DIR     the page's sources (index.html, trevolo-page.js, sw-body.js, ...)
  OUT         the folder to serve (already holding icons/)
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

# The page bounds its canvas at 2 device pixels per CSS pixel, so the tallest canvas it draws
# is 860 pixels (a 430-pixel-high phone held sideways). Pixels per nominal pixel that each
# sheet needs there, from the largest scale the game draws it at; the full-screen pictures
# and the seat bands are drawn across the screen's height of 1080 nominal pixels. The
# browser tests check that nothing is drawn larger than its file.
DENSITY = {
    "cards": 1.6, "jolly": 1.6, "retro": 1.6, "stock": 1.6,
    "fiori": 2.4, "picche": 2.4, "cuori": 2.4, "quadri": 2.4,
    "cifre": 1.8,
    "pnlInfo": 0.74, "2pl": 0.8, "4pl": 0.8, "play": 0.8, "logo": 0.8, "adCard": 0.8,
    "skip": 0.8, "ordinamento": 0.94, "suono": 0.94, "home": 0.94, "tasto": 1.74, "tondo": 1.02,
    "table": 0.8, "menuBg": 0.8, "sudT": 0.8, "nordT": 0.8, "East": 0.8, "Ovest": 0.8,
}
# The sheets with words painted again in English ("...En") are drawn at the same scales,
# belong to the same scenes, and come only to a game in English (see english()).
DENSITY.update({name + "En": DENSITY[name] for name in ("pnlInfo", "2pl", "4pl", "play", "adCard", "skip")})
# Full-screen pictures with soft texture: lossy at a lower quality looks the same.
SOFT = {"table", "menuBg"}
# What each scene draws, in the order the page needs them: the menu, then a deal; the rest
# (end-of-deal panels, dialogs, the house ad, the screens' veils) comes last. A sheet left
# out of these lists only arrives later, never goes missing.
MENU = ["menuBg", "logo", "2pl", "4pl", "play", "tasto"]
GAME = ["table", "stock", "retro", "cards", "jolly", "home", "ordinamento", "suono", "tondo",
        "sudT", "nordT", "East", "Ovest", "fiori", "picche", "cuori", "quadri", "cifre",
        "evidenzia"]
# Sheets fetched as files of their own: big pictures, each drawn alone and let go once off
# the screen (the small veils the screens draw need not hold them decoded), and the seat
# bands, soft gradients that a PNG of their own keeps small. Everything else of a group
# shares one sprite sheet.
OWN_FILE = SOFT | {"pnlInfo", "leave", "adCard", "sudT", "nordT", "East", "Ovest"}
# Edge pixels repeated around each picture of a sprite sheet, so that filtering at its
# border never reaches a neighbour.
GUTTER = 2
SHEET_WIDTH = 2048
JOBS = int(os.environ.get("TREVOLO_JOBS", os.cpu_count() or 4))


def digest(path):
    return hashlib.sha256(pathlib.Path(path).read_bytes()).hexdigest()[:12]


def hashed_name(relative, path):
    stem, dot, ext = relative.rpartition(".")
    return f"{stem}.{digest(path)}.{ext}"


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def size_of(path):
    width, height = subprocess.check_output(["identify", "-format", "%w %h", str(path)]).split()
    return int(width), int(height)


def scaled(source, sheet, nominal_width, scratch):
    """The picture at its sheet's web density, as a lossless PNG."""
    density = DENSITY.get(sheet)
    resize = []
    width, _ = size_of(source)
    if density is not None and nominal_width:
        target = round(nominal_width * density)
        if target < width:
            resize = ["-filter", "Lanczos", "-resize", f"{target}x"]
    out = scratch / f"{sheet}-{source.stem}.png"
    run("convert", str(source), *resize, "-strip", str(out))
    return out


def encode(picture, quality, scratch, stem):
    """The smaller of lossy WebP and PNG."""
    webp, png = scratch / f"{stem}.webp", scratch / f"{stem}.png"
    run("convert", str(picture), "-quality", quality, "-define", "webp:alpha-quality=100",
        "-define", "webp:method=6", str(webp))
    run("convert", str(picture), "-strip", "-define", "png:compression-level=9", str(png))
    return min((webp, png), key=lambda p: p.stat().st_size)


def shelves(sizes):
    """Places rectangles (with their gutters) on shelves of one sheet, tallest first:
    returns the positions of their insides, and the sheet's size."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    places = [None] * len(sizes)
    x = y = shelf = width = 0
    for i in order:
        w, h = sizes[i][0] + 2 * GUTTER, sizes[i][1] + 2 * GUTTER
        if x > 0 and x + w > SHEET_WIDTH:
            y, x, shelf = y + shelf, 0, 0
        places[i] = (x + GUTTER, y + GUTTER)
        x, shelf, width = x + w, max(shelf, h), max(width, x + w)
    return places, (width, y + shelf)


def sprite_sheet(pictures, scratch, stem):
    """One picture holding all of them, each with its edge repeated into its gutter."""
    sizes = [size_of(p) for p in pictures]
    places, (width, height) = shelves(sizes)
    layers = []
    for picture, (w, h), (x, y) in zip(pictures, sizes, places):
        layers += ["(", str(picture), "-set", "option:distort:viewport",
                   f"{w + 2 * GUTTER}x{h + 2 * GUTTER}-{GUTTER}-{GUTTER}", "-virtual-pixel", "Edge",
                   "-filter", "point", "-distort", "SRT", "0", "+repage", ")",
                   "-geometry", f"+{x - GUTTER}+{y - GUTTER}", "-composite"]
    out = scratch / f"{stem}-sheet.png"
    run("convert", "-size", f"{width}x{height}", "xc:none", *layers, str(out))
    return out, [[x, y, w, h] for (x, y), (w, h) in zip(places, sizes)]


def pack_sound(source, scratch):
    opus = scratch / (source.stem + ".opus")
    mp3 = scratch / (source.stem + ".mp3")
    run("opusenc", "--quiet", "--bitrate", "40", str(source), str(opus))
    run("lame", "--quiet", "-V", "6", str(source), str(mp3))
    return opus, mp3


def english(sheet):
    return sheet.endswith("En")


def italian(sheet):
    """The sheet an English twin stands for; the sheet itself for any other."""
    return sheet[:-2] if english(sheet) else sheet


def main():
    catalog, assets, module_dir, web, out = map(pathlib.Path, sys.argv[1:6])
    nominal = {name: int(w) for name, _, w, _, _ in
               re.findall(r'\{"Png/(\w+)",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}', catalog.read_text())}
    # [url, bytes, phase, language] in the order the page fetches them: phase 0 the menu,
    # 1 the game, 2 the rest; language 1 for English words, fetched only for a game in
    # English, 2 for Italian words with an English twin, only for a game in Italian, 0 for
    # art without words or a sprite sheet holding some of both.
    files = []
    sheets = {p.name for p in (assets / "Png").iterdir()}
    art = {}  # image as the catalog names it -> [file, x, y, width, height]; no rectangle: all of it
    sounds = {}  # sound file as the catalog names it -> {"opus": [url, bytes], "mp3": [...]}

    def place(built, relative):
        name = hashed_name(relative, built)
        target = out / name
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)
        return [name, target.stat().st_size]

    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        scratch = pathlib.Path(tmp)
        images = sorted((assets / "Png").glob("*/*.png"))
        phase = {sheet: 0 for sheet in MENU} | {sheet: 1 for sheet in GAME}

        def group_of(picture):
            return phase.get(italian(picture.parent.name), 2)

        images.sort(key=group_of)
        pictures = dict(zip(images, pool.map(
            lambda p: scaled(p, p.parent.name, nominal.get(p.parent.name), scratch), images)))
        for group, en in [(g, en) for g in range(3) for en in (False, True)]:
            members = [p for p in images if group_of(p) == group and english(p.parent.name) == en]
            alone = [p for p in members if italian(p.parent.name) in OWN_FILE]
            shared = [p for p in members if italian(p.parent.name) not in OWN_FILE]
            for source in alone:
                quality = "80" if source.parent.name in SOFT else "90"
                built = encode(pictures[source], quality, scratch, f"{source.parent.name}-{source.stem}")
                art[f"Png/{source.parent.name}/{source.name}"] = [len(files)]
                language = 1 if en else 2 if source.parent.name + "En" in sheets else 0
                files.append(place(built, f"assets/Png/{source.parent.name}/{source.stem}{built.suffix}") +
                             [group, language])
            if shared:
                name = ["menu", "game", "more"][group] + ("En" if en else "")
                sheet, rects = sprite_sheet([pictures[p] for p in shared], scratch, name)
                built = encode(sheet, "90", scratch, name)
                for source, rect in zip(shared, rects):
                    art[f"Png/{source.parent.name}/{source.name}"] = [len(files), *rect]
                files.append(place(built, f"assets/Png/{name}{built.suffix}") + [group, int(en)])
        clips = sorted((assets / "Sounds").glob("*.wav"))
        for source, (opus, mp3) in zip(clips, pool.map(lambda p: pack_sound(p, scratch), clips)):
            sounds[f"Sounds/{source.name}"] = {
                "opus": place(opus, f"assets/Sounds/{source.stem}.opus"),
                "mp3": place(mp3, f"assets/Sounds/{source.stem}.mp3"),
            }

    # The page's scripts, in the order index.html lists them, go into the page itself, so
    # that they run (and count, and ask for what the game's language needs) the moment the
    # page arrives.
    html = (web / "index.html").read_text()
    parts = re.findall(r'<script src="(page-[\w-]+\.js|trevolo-page\.js)"></script>\n', html)
    script = "\n".join((web / part).read_text() for part in parts)
    assert "</script" not in script
    page_name = hashlib.sha256(script.encode()).hexdigest()[:12]  # not served: it names the version
    module_script = place(module_dir / "trevolo.js", "trevolo.js")
    wasm = place(module_dir / "trevolo.wasm", "trevolo.wasm")
    shutil.copyfile(web / "manifest.webmanifest", out / "manifest.webmanifest")

    every = sorted([page_name, module_script[0], wasm[0]] + [f[0] for f in files] +
                   [f[0] for s in sounds.values() for f in s.values()])
    version = hashlib.sha256("\n".join(every).encode()).hexdigest()[:16]
    build = {"version": version, "wasm": wasm, "files": files, "art": art, "sounds": sounds}
    html = html.replace("/*BUILD*/", "window.trevoloBuild = " + json.dumps(build, separators=(",", ":")) + ";")
    for part in parts[:-1]:
        html = html.replace(f'<script src="{part}"></script>\n', "")
    html = html.replace('<script src="trevolo-page.js"></script>', "<script>\n" + script + "</script>")
    # The module and the menu's art are asked for as soon as the page's head arrives, beside
    # the scripts, the same way the page's own fetches ask (so those find them).
    early = [wasm[0]] + [f[0] for f in files if f[2] == 0 and f[3] != 1]
    html = html.replace("<!--PRELOAD-->", "\n".join(
        f'<link rel="preload" href="{url}" as="fetch" crossorigin>' for url in early))
    html = html.replace('src="trevolo.js"', f'src="{module_script[0]}"')
    (out / "index.html").write_text(html)

    # Sounds are not listed: the page keeps the one format it plays as it loads it.
    icons = sorted(str(p.relative_to(out)) for p in (out / "icons").glob("*.png"))
    shell = ["./", "manifest.webmanifest", *icons, module_script[0], wasm[0]]
    # The English art is kept as it is first drawn (the worker keeps what the page fetches),
    # so an Italian player's first visit downloads none of it.
    listed = shell + sorted(f[0] for f in files if f[3] != 1)
    worker = [f"const CACHE = 'trevolo-{version}';", "const FILES = ["]
    worker += [f"    './{f}'," if f != "./" else "    './'," for f in listed]
    worker += ["];", (web / "sw-body.js").read_text()]
    (out / "sw.js").write_text("\n".join(worker))
    print(version)


main()
