#!/usr/bin/env python3
"""Plain stand-in art and silent sounds for every sheet and clip of the resource catalog,
for web builds made before the asset generator has run. Usage: placeholder_assets.py CATALOG OUT"""
import pathlib
import re
import struct
import sys
import wave
import zlib


def png(path, width, height, rgba, border):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        edge_y = y < 4 or y >= height - 4
        for x in range(width):
            rows.extend(border if edge_y or x < 4 or x >= width - 4 else rgba)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def main():
    catalog, out = pathlib.Path(sys.argv[1]).read_text(), pathlib.Path(sys.argv[2])
    sheets = re.findall(r'\{"(Png/\w+)",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}', catalog)
    for path, count, width, height, _ in sheets:
        folder = out / path
        folder.mkdir(parents=True, exist_ok=True)
        for i in range(int(count)):
            shade = 90 + (i * 37) % 140
            png(folder / f"{i}.png", int(width), int(height), bytes([shade, 200, 255 - shade, 255]),
                bytes([20, 20, 20, 255]))
    clips = re.findall(r'inline constexpr const char\* k\w+ = "(\w+)";', catalog)
    (out / "Sounds").mkdir(parents=True, exist_ok=True)
    for clip in clips:
        with wave.open(str(out / "Sounds" / f"{clip}.wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(22050)
            w.writeframes(b"\0\0" * 2205)


main()
