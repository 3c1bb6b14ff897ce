#!/usr/bin/env python3
"""Draws the door pictures of the room tiles (24-bit BMP) into assets/images.

DoorClose*: a closed wooden door in its frame; DoorOpen*: the same door swung
open, showing the dark room behind it. Sizes follow the tiles that use them:
160 (tiles 100-160), 80 (tile 90), 65 (the low bar tile).
"""
import os
import struct
import sys

SIZES = {"160": (70, 80), "80": (39, 45), "65": (26, 28)}
FRAME = (90, 60, 40)
DOOR = (176, 112, 64)
DOOR_DARK = (140, 86, 48)
KNOB = (240, 200, 60)
ROOM = (40, 40, 52)
WALL = (232, 226, 214)


def write_bmp(path, w, h, pixel):
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):  # bottom-up rows
        line = bytearray()
        for x in range(w):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (row - w * 3)
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def door(w, h, opened):
    fx, fy = max(1, w // 10), max(1, h // 12)  # frame thickness
    inner_l, inner_r, inner_t = fx, w - fx - 1, fy

    def pixel(x, y):
        if x < inner_l or x > inner_r or y < inner_t:
            return FRAME
        if not opened:
            panel_border = x in (inner_l, inner_r) or y == inner_t
            knob_x = inner_r - max(2, w // 8)
            if abs(x - knob_x) <= max(1, w // 30) and abs(y - h * 11 // 20) <= max(1, h // 40):
                return KNOB
            # two sunken panels
            px0, px1 = inner_l + w // 8, inner_r - w // 8
            if px0 <= x <= px1 and (inner_t + h // 10 <= y <= h * 2 // 5 or h * 3 // 5 <= y <= h - h // 8):
                return DOOR_DARK
            return DOOR_DARK if panel_border else DOOR
        # open: the room is dark, the door leaf stands narrow at the left edge, in perspective
        leaf_w = max(3, (inner_r - inner_l) // 3)
        rel = x - inner_l
        if rel < leaf_w:
            slope = (h // 10) * rel // leaf_w
            if inner_t + slope <= y <= h - 1 - slope:
                return DOOR if rel < leaf_w - 1 else DOOR_DARK
            return WALL
        return ROOM
    return pixel


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "images")
    os.makedirs(out, exist_ok=True)
    for name, (w, h) in SIZES.items():
        write_bmp(os.path.join(out, f"DoorClose{name}.bmp"), w, h, door(w, h, False))
        write_bmp(os.path.join(out, f"DoorOpen{name}.bmp"), w, h, door(w, h, True))


if __name__ == "__main__":
    main()
