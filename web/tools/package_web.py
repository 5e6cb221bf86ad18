#!/usr/bin/env python3
"""Packs the phone page: art at the density the largest phone needs, sounds as Opus with an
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

# Pixels per nominal pixel that each sheet needs on the tallest phone canvas we size for
# (1290 device pixels high, a large phone held sideways at 3x), from the largest scale the
# game draws it at there. The browser tests check that nothing is drawn larger than its file.
DENSITY = {
    "cards": 2.4, "jolly": 2.4, "retro": 2.4, "stock": 2.4,
    "fiori": 3.6, "picche": 3.6, "cuori": 3.6, "quadri": 3.6,
    "cifre": 2.7,
    "pnlInfo": 1.1, "2pl": 1.2, "4pl": 1.2, "play": 1.2, "logo": 1.2, "adCard": 1.2,
    "skip": 1.2, "ordinamento": 1.4, "suono": 1.4, "home": 1.4, "tasto": 2.6,
}
# The English twins of the sheets with words are drawn at the same scales.
DENSITY.update({name + "En": DENSITY[name] for name in ("pnlInfo", "2pl", "4pl", "play", "adCard", "skip")})
# Full-screen pictures with soft texture: lossy at a lower quality looks the same.
SOFT = {"table", "menuBg"}
JOBS = int(os.environ.get("TREVOLO_JOBS", os.cpu_count() or 4))


def digest(path):
    return hashlib.sha256(pathlib.Path(path).read_bytes()).hexdigest()[:12]


def hashed_name(relative, path):
    stem, dot, ext = relative.rpartition(".")
    return f"{stem}.{digest(path)}.{ext}"


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def pack_image(source, sheet, nominal_width, scratch):
    """The smaller of lossy WebP and PNG at the sheet's web density."""
    density = DENSITY.get(sheet)
    resize = []
    width = int(subprocess.check_output(["identify", "-format", "%w", str(source)]))
    if density is not None and nominal_width:
        target = round(nominal_width * density)
        if target < width:
            resize = ["-filter", "Lanczos", "-resize", f"{target}x"]
    quality = "80" if sheet in SOFT else "90"
    base = scratch / f"{sheet}-{source.stem}"
    webp, png = base.with_suffix(".webp"), base.with_suffix(".png")
    run("convert", str(source), *resize, "-quality", quality, "-define", "webp:alpha-quality=100",
        str(webp))
    run("convert", str(source), *resize, "-strip", "-define", "png:compression-level=9", str(png))
    return min((webp, png), key=lambda p: p.stat().st_size)


def pack_sound(source, scratch):
    opus = scratch / (source.stem + ".opus")
    mp3 = scratch / (source.stem + ".mp3")
    run("opusenc", "--quiet", "--bitrate", "40", str(source), str(opus))
    run("lame", "--quiet", "-V", "6", str(source), str(mp3))
    return opus, mp3


def main():
    catalog, assets, module_dir, web, out = map(pathlib.Path, sys.argv[1:6])
    nominal = {name: int(w) for name, _, w, _, _ in
               re.findall(r'\{"Png/(\w+)",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}', catalog.read_text())}
    table = {}  # file as the catalog names it -> [url, bytes]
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
        packed = pool.map(lambda p: pack_image(p, p.parent.name, nominal.get(p.parent.name), scratch),
                          images)
        for source, built in zip(images, packed):
            key = f"Png/{source.parent.name}/{source.name}"
            table[key] = place(built, f"assets/Png/{source.parent.name}/{source.stem}{built.suffix}")
        clips = sorted((assets / "Sounds").glob("*.wav"))
        for source, (opus, mp3) in zip(clips, pool.map(lambda p: pack_sound(p, scratch), clips)):
            sounds[f"Sounds/{source.name}"] = {
                "opus": place(opus, f"assets/Sounds/{source.stem}.opus"),
                "mp3": place(mp3, f"assets/Sounds/{source.stem}.mp3"),
            }

    page_script = place(web / "trevolo-page.js", "trevolo-page.js")
    module_script = place(module_dir / "trevolo.js", "trevolo.js")
    wasm = place(module_dir / "trevolo.wasm", "trevolo.wasm")
    shutil.copyfile(web / "manifest.webmanifest", out / "manifest.webmanifest")

    every = sorted([page_script[0], module_script[0], wasm[0]] + [v[0] for v in table.values()] +
                   [f[0] for s in sounds.values() for f in s.values()])
    version = hashlib.sha256("\n".join(every).encode()).hexdigest()[:16]
    build = {"version": version, "wasm": wasm, "files": table, "sounds": sounds}
    html = (web / "index.html").read_text()
    html = html.replace("/*BUILD*/", "window.trevoloBuild = " + json.dumps(build, separators=(",", ":")) + ";")
    html = html.replace('src="trevolo-page.js"', f'src="{page_script[0]}"')
    html = html.replace('src="trevolo.js"', f'src="{module_script[0]}"')
    (out / "index.html").write_text(html)

    # Sounds are not listed: the page keeps the one format it plays as it loads it.
    icons = sorted(str(p.relative_to(out)) for p in (out / "icons").glob("*.png"))
    shell = ["./", "manifest.webmanifest", *icons, page_script[0], module_script[0], wasm[0]]
    # The English art is kept as it is first drawn (the worker keeps what the page fetches),
    # so an Italian player's first visit downloads none of it.
    listed = shell + sorted(v[0] for k, v in table.items() if not k.split("/")[1].endswith("En"))
    worker = [f"const CACHE = 'trevolo-{version}';", "const FILES = ["]
    worker += [f"    './{f}'," if f != "./" else "    './'," for f in listed]
    worker += ["];", (web / "sw-body.js").read_text()]
    (out / "sw.js").write_text("\n".join(worker))
    print(version)


main()
