#!/usr/bin/env python3
"""Draws the interface's icon set into assets/Sprites/Icons/ as PNG pictures.

    python3 tools/make_icons.py [assets folder]

One consistent set, in the palette of the game's look: gold coins, a cyan
gem, a violet hoverboard, a white paper roll, the red magnet, the orange
jetpack, the green 2X badge, the blue boots, a gift, a lock, a star, the
character portraits' frame, a trophy, a prize wheel, a video sign, a plus
badge, a placeholder, the level vault's safe, the premium vault's chest, the
remove-ads sign, the daily calendar's tick, cross, question mark and day
tiles, the prize wheel's face, pointer and lit and unlit lights, the
navigation bar's five symbols (white, for the bar's dark buttons), the
missions' lane, jump and slide signs with a finished mission's tick, and the
settings screen's switches (sound, music and haptics, each on and off).
Every picture is drawn from shapes given by their signed
distance, so its edges are smooth at any size the screens scale it to; each
coloured icon has a dark rim that keeps it readable on light and dark panels.
Standard library only; the same pictures every time.
"""

import math
import os
import struct
import sys
import zlib

SIZE = 256  # pixels a side; the screens draw icons between 40 and 180 pixels

# --- The palette --------------------------------------------------------------

RIM = (0.10, 0.08, 0.12)
WHITE = (1.0, 1.0, 1.0)
GOLD = (1.00, 0.80, 0.18)
GOLD_DARK = (0.85, 0.58, 0.08)
GOLD_LIGHT = (1.00, 0.93, 0.55)
CYAN = (0.30, 0.86, 0.98)
CYAN_DARK = (0.10, 0.55, 0.85)
CYAN_LIGHT = (0.75, 0.97, 1.00)
VIOLET = (0.62, 0.36, 0.95)
VIOLET_DARK = (0.40, 0.20, 0.72)
PAPER = (0.97, 0.97, 0.94)
PAPER_SHADE = (0.80, 0.80, 0.78)
RED = (0.92, 0.18, 0.20)
RED_DARK = (0.70, 0.10, 0.14)
STEEL = (0.86, 0.88, 0.92)
ORANGE = (1.00, 0.55, 0.12)
ORANGE_DARK = (0.80, 0.36, 0.06)
FLAME = (1.00, 0.85, 0.25)
GREEN = (0.24, 0.78, 0.36)
GREEN_DARK = (0.12, 0.55, 0.22)
BLUE = (0.22, 0.48, 0.95)
BLUE_DARK = (0.12, 0.30, 0.70)
GREY = (0.55, 0.58, 0.65)
GREY_DARK = (0.36, 0.38, 0.45)
ACCENT = (1.00, 0.58, 0.12)


# --- Signed distances (pixels; negative inside) -------------------------------

def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry):
    # Near enough to the true distance at the edge, which is all the edge needs.
    def d(x, y):
        px, py = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(px, py)
        if k == 0:
            return -min(rx, ry)
        grad = math.hypot(px / rx, py / ry) / k
        return (k - 1.0) / grad
    return d, (cx - rx, cy - ry, cx + rx, cy + ry)


def box(cx, cy, hw, hh, radius=0.0, angle=0.0):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def d(x, y):
        dx, dy = x - cx, y - cy
        lx, ly = c * dx + s * dy, -s * dx + c * dy
        qx, qy = abs(lx) - hw + radius, abs(ly) - hh + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    reach = math.hypot(hw, hh)
    return d, (cx - reach, cy - reach, cx + reach, cy + reach)


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        length2 = vx * vx + vy * vy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, (px * vx + py * vy) / length2))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r)


def polygon(points):
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            length2 = vx * vx + vy * vy
            t = max(0.0, min(1.0, (px * vx + py * vy) / length2))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return -best if inside else best
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return d, (min(xs), min(ys), max(xs), max(ys))


def ring(cx, cy, r, width):
    return (lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2), (
        cx - r - width, cy - r - width, cx + r + width, cy + r + width)


def arc(cx, cy, r, width, start, end):
    """A band along a circle from `start` to `end` degrees (counter-clockwise,
    0 to the right, y down as in the picture), with round ends."""
    a0, a1 = math.radians(start), math.radians(end)
    e0 = (cx + r * math.cos(a0), cy - r * math.sin(a0))
    e1 = (cx + r * math.cos(a1), cy - r * math.sin(a1))

    def d(x, y):
        angle = math.atan2(-(y - cy), x - cx) % (2 * math.pi)
        lo, hi = a0 % (2 * math.pi), a1 % (2 * math.pi)
        within = lo <= angle <= hi if lo <= hi else angle >= lo or angle <= hi
        if within:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1])) - width / 2
    return d, (cx - r - width, cy - r - width, cx + r + width, cy + r + width)


def union(*shapes):
    def d(x, y):
        return min(s[0](x, y) for s in shapes)
    return d, (min(s[1][0] for s in shapes), min(s[1][1] for s in shapes),
               max(s[1][2] for s in shapes), max(s[1][3] for s in shapes))


def subtract(shape, cut):
    return (lambda x, y: max(shape[0](x, y), -cut[0](x, y))), shape[1]


def intersect(shape, other):
    return (lambda x, y: max(shape[0](x, y), other[0](x, y))), shape[1]


def grow(shape, by):
    x0, y0, x1, y1 = shape[1]
    return (lambda x, y: shape[0](x, y) - by), (x0 - by, y0 - by, x1 + by, y1 + by)


# --- Painting -------------------------------------------------------------------

class Picture:
    def __init__(self):
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(SIZE * SIZE)]

    def paint(self, shape, color, alpha=1.0):
        """Lays `shape` over the picture in `color`, its edge a pixel wide."""
        d, (x0, y0, x1, y1) = shape
        for py in range(max(0, int(y0) - 2), min(SIZE, int(y1) + 3)):
            row = py * SIZE
            for px in range(max(0, int(x0) - 2), min(SIZE, int(x1) + 3)):
                cover = 0.5 - d(px + 0.5, py + 0.5)
                if cover <= 0.0:
                    continue
                a = min(cover, 1.0) * alpha
                p = self.pixels[row + px]
                out = a + p[3] * (1.0 - a)
                for i in range(3):
                    p[i] = (color[i] * a + p[i] * p[3] * (1.0 - a)) / out
                p[3] = out

    def outlined(self, shape, color, rim=9.0):
        """The shape with a dark rim around it."""
        self.paint(grow(shape, rim), RIM)
        self.paint(shape, color)

    def png(self):
        raw = bytearray()
        for y in range(SIZE):
            raw.append(0)
            for x in range(SIZE):
                r, g, b, a = self.pixels[y * SIZE + x]
                raw += bytes((round(r * 255), round(g * 255), round(b * 255), round(a * 255)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def star_points(cx, cy, outer, inner, points=5, turn=90.0):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        out.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return out


# --- The icons -------------------------------------------------------------------

def coin(p):
    body = circle(128, 128, 100)
    p.outlined(body, GOLD_DARK)
    p.paint(circle(128, 128, 84), GOLD)
    p.paint(ring(128, 128, 66, 7), GOLD_DARK)
    # A raised bar across the face, and the shine at the top left.
    p.paint(box(128, 128, 14, 40, 7), GOLD_DARK)
    p.paint(box(124, 124, 12, 38, 6), GOLD_LIGHT)
    p.paint(arc(128, 128, 72, 10, 110, 160), (1.0, 1.0, 0.9), 0.8)


def gem(p):
    outline = [(60, 92), (96, 52), (160, 52), (196, 92), (128, 212)]
    p.outlined(polygon(outline), CYAN)
    p.paint(polygon([(60, 92), (196, 92), (128, 212)]), CYAN_DARK)
    p.paint(polygon([(96, 92), (160, 92), (128, 212)]), CYAN)
    p.paint(polygon([(96, 52), (128, 92), (160, 52)]), CYAN_LIGHT)
    p.paint(polygon([(60, 92), (96, 52), (112, 92)]), CYAN_LIGHT, 0.7)
    p.paint(polygon([(100, 66), (112, 58), (104, 84)]), WHITE, 0.9)


def hoverboard(p):
    # The glow under the board, then the board at a slant with its stripe.
    p.paint(ellipse(128, 196, 92, 18), CYAN, 0.55)
    p.paint(ellipse(128, 196, 60, 10), CYAN_LIGHT, 0.8)
    deck = box(128, 128, 104, 30, 30, angle=12)
    p.outlined(deck, VIOLET)
    p.paint(box(128, 122, 96, 14, 14, angle=12), VIOLET_DARK)
    p.paint(box(128, 120, 70, 6, 6, angle=12), CYAN)
    p.paint(box(96, 108, 30, 4, 4, angle=12), WHITE, 0.6)


def roll(p):
    # A roll of paper on its side: the body, its round end with the tube, and
    # the loose sheet.
    body = union(box(140, 128, 72, 64, 14), circle(68, 128, 64))
    p.outlined(body, PAPER)
    p.paint(box(150, 170, 64, 10, 5), PAPER_SHADE, 0.7)
    p.paint(circle(68, 128, 56), WHITE)
    p.paint(ring(68, 128, 40, 4), PAPER_SHADE)
    p.paint(circle(68, 128, 20), (0.72, 0.58, 0.42))
    p.paint(circle(68, 128, 12), (0.45, 0.34, 0.24))
    sheet = polygon([(170, 192), (212, 192), (212, 236), (176, 226)])
    p.outlined(sheet, PAPER, 7)


def magnet(p):
    horseshoe = union(arc(128, 112, 64, 44, 0, 180), capsule(64, 112, 64, 196, 22),
                      capsule(192, 112, 192, 196, 22))
    p.outlined(horseshoe, RED)
    p.paint(arc(128, 112, 64, 14, 30, 150), (1.0, 0.45, 0.45), 0.7)
    p.paint(box(64, 192, 22, 22, 6), STEEL)
    p.paint(box(192, 192, 22, 22, 6), STEEL)
    p.paint(box(64, 180, 22, 6, 2), GREY)
    p.paint(box(192, 180, 22, 6, 2), GREY)


def jetpack(p):
    for cx in (92, 164):
        p.paint(polygon([(cx - 22, 188), (cx + 22, 188), (cx, 244)]), ORANGE, 0.9)
        p.paint(polygon([(cx - 12, 188), (cx + 12, 188), (cx, 226)]), FLAME)
    tanks = union(box(92, 116, 32, 76, 30), box(164, 116, 32, 76, 30), box(128, 112, 24, 44, 8))
    p.outlined(tanks, ORANGE)
    p.paint(box(92, 116, 16, 64, 14), ORANGE_DARK, 0.35)
    p.paint(box(164, 116, 16, 64, 14), ORANGE_DARK, 0.35)
    p.paint(box(84, 92, 6, 34, 6), (1.0, 0.82, 0.55), 0.8)
    p.paint(box(156, 92, 6, 34, 6), (1.0, 0.82, 0.55), 0.8)
    p.paint(box(92, 190, 24, 8, 3), GREY_DARK)
    p.paint(box(164, 190, 24, 8, 3), GREY_DARK)


def two_x(p):
    badge = circle(128, 128, 104)
    p.outlined(badge, GREEN)
    p.paint(ring(128, 128, 88, 8), GREEN_DARK)
    # "2X" in thick strokes.
    w = 15
    two = union(arc(92, 100, 24, 2 * w, -30, 180), capsule(112, 116, 70, 164, w),
                capsule(70, 164, 118, 164, w))
    cross = union(capsule(140, 88, 190, 164, w), capsule(190, 88, 140, 164, w))
    p.paint(grow(union(two, cross), 6), GREEN_DARK)
    p.paint(union(two, cross), WHITE)


def boots(p):
    boot = union(box(118, 100, 34, 62, 16),
                 box(136, 176, 74, 26, 24),
                 box(102, 160, 36, 40, 10))
    p.outlined(boot, BLUE)
    p.paint(box(118, 60, 38, 12, 8), BLUE_DARK)
    p.paint(box(140, 200, 78, 8, 6), STEEL)
    p.paint(capsule(178, 168, 196, 168, 8), (0.55, 0.75, 1.0), 0.8)
    # The power stripes.
    for y in (96, 124):
        p.paint(capsule(96, y, 142, y - 12, 5), WHITE, 0.85)


def gift(p):
    lid = box(128, 96, 96, 26, 8)
    body = box(128, 164, 82, 60, 8)
    p.outlined(union(lid, body), RED)
    p.paint(box(128, 116, 82, 6, 2), RED_DARK, 0.6)
    p.paint(box(128, 164, 16, 60, 2), GOLD)
    p.paint(box(128, 96, 16, 26, 2), GOLD)
    bow = union(ellipse(98, 56, 30, 18), ellipse(158, 56, 30, 18))
    p.outlined(bow, GOLD, 7)
    p.paint(circle(128, 62, 14), GOLD_DARK)


def lock(p):
    p.outlined(arc(128, 110, 44, 22, 0, 180), STEEL)
    p.outlined(capsule(84, 110, 84, 128, 11), STEEL, 7)
    p.outlined(capsule(172, 110, 172, 128, 11), STEEL, 7)
    body = box(128, 164, 78, 58, 16)
    p.outlined(body, GOLD)
    p.paint(box(128, 140, 70, 6, 3), GOLD_LIGHT, 0.7)
    p.paint(circle(128, 158, 14), RIM)
    p.paint(box(128, 180, 6, 18, 3), RIM)


def star(p):
    shape = polygon(star_points(128, 132, 112, 48))
    p.outlined(shape, GOLD)
    p.paint(polygon(star_points(128, 132, 80, 34)), GOLD_LIGHT, 0.6)


def portrait_frame(p):
    frame = box(128, 128, 108, 108, 28)
    p.outlined(frame, GOLD)
    p.paint(box(128, 128, 88, 88, 18), (0.20, 0.26, 0.40))
    # A head and shoulders in the frame.
    p.paint(circle(128, 106, 30), (0.85, 0.88, 0.95))
    p.paint(intersect(ellipse(128, 206, 64, 56), box(128, 178, 88, 38)), (0.85, 0.88, 0.95))


def plus(p):
    p.outlined(circle(128, 128, 100), GREEN)
    cross = union(box(128, 128, 60, 17, 8), box(128, 128, 17, 60, 8))
    p.paint(cross, WHITE)


def video(p):
    p.outlined(box(128, 128, 104, 74, 24), ACCENT)
    p.paint(polygon([(104, 84), (104, 172), (176, 128)]), WHITE)


def wheel(p):
    p.outlined(circle(128, 136, 100), GOLD)
    colours = [RED, BLUE, GREEN, ACCENT, VIOLET, CYAN, RED_DARK, GOLD_DARK]
    for i, colour in enumerate(colours):
        a0 = math.radians(i * 45.0)
        a1 = math.radians((i + 1) * 45.0)
        pts = [(128, 136)]
        for k in range(7):
            a = a0 + (a1 - a0) * k / 6
            pts.append((128 + 86 * math.cos(a), 136 - 86 * math.sin(a)))
        p.paint(polygon(pts), colour)
    p.paint(circle(128, 136, 18), GOLD_LIGHT)
    p.outlined(polygon([(108, 16), (148, 16), (128, 58)]), WHITE, 6)


def trophy(p):
    cup = union(intersect(circle(128, 70, 76), box(128, 110, 76, 42)),
                box(128, 60, 76, 20, 4))
    p.outlined(cup, GOLD)
    p.outlined(ring(52, 88, 22, 12), GOLD, 6)
    p.outlined(ring(204, 88, 22, 12), GOLD, 6)
    p.paint(cup, GOLD)
    p.outlined(box(128, 170, 14, 30, 4), GOLD_DARK, 6)
    p.outlined(box(128, 214, 58, 16, 6), GOLD_DARK, 6)
    p.paint(box(100, 84, 8, 26, 4), GOLD_LIGHT, 0.8)


def placeholder(p):
    p.outlined(box(128, 128, 100, 100, 26), GREY)
    mark = union(arc(128, 100, 30, 22, -60, 180), capsule(143, 126, 128, 146, 11))
    p.paint(mark, WHITE)
    p.paint(circle(128, 184, 14), WHITE)


# The navigation bar's symbols: white on the bar's buttons.

def nav_home(p):
    roof = polygon([(128, 30), (226, 120), (30, 120)])
    house = union(roof, box(128, 168, 72, 60, 6))
    p.paint(house, WHITE)
    p.paint(box(128, 188, 20, 40, 6), (0.16, 0.20, 0.30))


def nav_daily(p):
    page = box(128, 140, 90, 84, 16)
    p.paint(page, WHITE)
    p.paint(box(128, 86, 90, 30, 14), ACCENT)
    p.paint(box(128, 110, 90, 6, 0), ACCENT)
    for x in (84, 172):
        p.paint(capsule(x, 40, x, 76, 10), WHITE)
    for row in range(2):
        for col in range(3):
            p.paint(box(82 + col * 46, 148 + row * 40, 14, 12, 4), (0.16, 0.20, 0.30))


def nav_shop(p):
    bag = polygon([(54, 98), (202, 98), (186, 222), (70, 222)])
    p.paint(bag, WHITE)
    p.paint(arc(128, 98, 40, 16, 0, 180), WHITE)
    p.paint(circle(128, 156, 26), GOLD)
    p.paint(box(128, 156, 6, 14, 3), GOLD_DARK)


def nav_goals(p):
    p.paint(ring(128, 128, 92, 22), WHITE)
    p.paint(ring(128, 128, 52, 22), WHITE)
    p.paint(circle(128, 128, 16), ACCENT)
    p.paint(capsule(128, 128, 210, 46, 9), ACCENT)


def nav_settings(p):
    teeth = [box(128 + 82 * math.cos(math.radians(a)), 128 - 82 * math.sin(math.radians(a)),
                 20, 24, 6, angle=-a + 90) for a in range(0, 360, 45)]
    gear = union(circle(128, 128, 74), *teeth)
    p.paint(subtract(gear, circle(128, 128, 32)), WHITE)


# The home screen's vaults and the remove-ads button.

def vault(p):
    """A steel safe with its dial and handle: the level vault."""
    p.outlined(box(128, 134, 100, 96, 18), GREY)
    p.paint(box(128, 134, 82, 78, 10), STEEL)
    p.paint(box(128, 70, 82, 8, 3), WHITE, 0.5)
    p.outlined(circle(118, 134, 40), GREY_DARK, 6)
    p.paint(circle(118, 134, 26), STEEL)
    for angle in range(0, 360, 45):
        a = math.radians(angle)
        p.paint(capsule(118 + 30 * math.cos(a), 134 + 30 * math.sin(a),
                        118 + 36 * math.cos(a), 134 + 36 * math.sin(a), 3), RIM)
    p.paint(capsule(118, 134, 118, 112, 6), RIM)
    p.outlined(capsule(190, 112, 190, 156, 8), GOLD, 5)
    p.paint(box(72, 238, 18, 10, 3), GREY_DARK)
    p.paint(box(184, 238, 18, 10, 3), GREY_DARK)


def premium_chest(p):
    """A violet chest banded in gold with a jewel lock: the premium vault."""
    lid = union(intersect(ellipse(128, 110, 104, 60), box(128, 80, 104, 30)), box(128, 104, 104, 8))
    body = box(128, 168, 104, 62, 10)
    p.outlined(union(lid, body), VIOLET)
    p.paint(box(128, 112, 104, 6, 2), VIOLET_DARK)
    for x in (58, 198):
        p.paint(box(x, 140, 12, 88, 3), GOLD)
    p.paint(box(128, 112, 104, 5, 2), GOLD)
    p.outlined(box(128, 134, 24, 30, 6), GOLD, 5)
    p.paint(polygon([(128, 116), (142, 132), (128, 150), (114, 132)]), CYAN)
    p.paint(box(90, 150, 20, 6, 3), WHITE, 0.35)


def no_ads(p):
    """"AD" on a sign, struck through: the remove-ads purchase."""
    p.outlined(box(128, 128, 104, 76, 18), WHITE)
    # A
    p.paint(capsule(64, 166, 84, 92, 9), RIM)
    p.paint(capsule(104, 166, 84, 92, 9), RIM)
    p.paint(capsule(72, 140, 96, 140, 7), RIM)
    # D
    p.paint(subtract(intersect(ellipse(150, 129, 46, 40), box(170, 129, 36, 42)),
                     intersect(ellipse(150, 129, 28, 22), box(170, 129, 28, 24))), RIM)
    p.paint(box(140, 129, 9, 40, 2), RIM)
    p.outlined(ring(128, 128, 116, 20), RED, 0)
    p.paint(capsule(46, 46, 210, 210, 10), RED)


# The settings screen's switches: on in the accent colour, off in grey and struck through.

def speaker(p, colour):
    body = union(box(70, 128, 26, 30, 6), polygon([(76, 98), (132, 56), (132, 200), (76, 158)]))
    p.outlined(body, colour)


def strike(p):
    p.outlined(capsule(54, 54, 202, 202, 12), RED, 7)


def sound_on(p):
    speaker(p, ACCENT)
    p.outlined(arc(132, 128, 44, 14, -50, 50), ACCENT, 6)
    p.outlined(arc(132, 128, 84, 14, -50, 50), ACCENT, 6)


def sound_off(p):
    speaker(p, GREY)
    strike(p)


def note(p, colour):
    p.outlined(union(ellipse(84, 190, 34, 26), ellipse(184, 170, 34, 26),
                     box(112, 118, 9, 72), box(212, 98, 9, 72),
                     polygon([(103, 46), (221, 26), (221, 62), (103, 82)])), colour)


def music_on(p):
    note(p, ACCENT)


def music_off(p):
    note(p, GREY)
    strike(p)


def handset(p, colour):
    p.outlined(box(128, 128, 46, 86, 16), colour)
    p.paint(box(128, 128, 32, 64, 6), RIM)


def haptic_on(p):
    handset(p, ACCENT)
    for side in (-1, 1):
        for reach in (70, 100):
            x = 128 + side * reach
            p.outlined(capsule(x, 100 + reach / 5, x, 156 - reach / 5, 7), ACCENT, 5)


def haptic_off(p):
    handset(p, GREY)
    strike(p)


# The daily calendar's marks and day tiles, and the prize wheel's lights.

def check(p):
    p.outlined(circle(128, 128, 100), GREEN)
    tick = union(capsule(76, 132, 112, 168, 15), capsule(112, 168, 182, 90, 15))
    p.paint(tick, WHITE)


def cross(p):
    p.outlined(circle(128, 128, 100), RED)
    mark = union(capsule(88, 88, 168, 168, 15), capsule(168, 88, 88, 168, 15))
    p.paint(mark, WHITE)


def question(p):
    p.outlined(circle(128, 128, 100), GREY_DARK)
    mark = union(arc(128, 100, 32, 22, -60, 180), capsule(144, 128, 128, 150, 11))
    p.paint(mark, WHITE)
    p.paint(circle(128, 188, 14), WHITE)


def day_tile(colour, light):
    def draw(p):
        p.paint(box(128, 128, 124, 124, 30), colour)
        p.paint(box(128, 70, 110, 50, 24), light, 0.35)
    return draw


def light_on(p):
    p.paint(circle(128, 128, 120), GOLD_LIGHT, 0.35)
    p.outlined(circle(128, 128, 84), GOLD)
    p.paint(circle(110, 106, 30), WHITE, 0.7)


def light_off(p):
    p.outlined(circle(128, 128, 84), GREY_DARK)
    p.paint(circle(110, 106, 26), GREY, 0.5)


def wheel_face(p):
    """The prize wheel's face: eight wedges, the first centred at the top and
    the others counter-clockwise from it, as the wheel's slots are laid."""
    p.outlined(circle(128, 128, 120), GOLD, 6)
    colours = [RED, BLUE, GREEN, ACCENT, VIOLET, CYAN, RED_DARK, BLUE_DARK]
    for i, colour in enumerate(colours):
        mid = 90.0 + i * 45.0
        pts = [(128, 128)]
        for k in range(9):
            a = math.radians(mid - 22.5 + 45.0 * k / 8)
            pts.append((128 + 112 * math.cos(a), 128 - 112 * math.sin(a)))
        p.paint(polygon(pts), colour)
    p.paint(ring(128, 128, 112, 3), GOLD_LIGHT, 0.8)
    p.outlined(circle(128, 128, 22), GOLD_LIGHT, 5)


def wheel_pointer(p):
    p.outlined(polygon([(70, 40), (186, 40), (128, 216)]), WHITE, 8)
    p.paint(polygon([(96, 58), (160, 58), (128, 170)]), ACCENT, 0.9)


# The missions' kinds of move, and a finished mission's tick.

def mission_lanes(p):
    p.outlined(circle(128, 128, 104), BLUE)
    arrows = union(polygon([(40, 128), (92, 84), (92, 172)]),
                   polygon([(216, 128), (164, 84), (164, 172)]),
                   box(128, 128, 48, 16, 6))
    p.paint(arrows, WHITE)


def mission_jump(p):
    p.outlined(circle(128, 128, 104), GREEN)
    p.paint(union(polygon([(128, 40), (196, 118), (60, 118)]), box(128, 158, 22, 52, 8)), WHITE)


def mission_slide(p):
    p.outlined(circle(128, 128, 104), VIOLET)
    p.paint(union(polygon([(128, 216), (196, 138), (60, 138)]), box(128, 98, 22, 52, 8)), WHITE)


def mission_done(p):
    p.outlined(circle(128, 128, 104), GREEN)
    p.paint(union(capsule(76, 132, 112, 168, 17), capsule(112, 168, 184, 92, 17)), WHITE)


ICONS = {
    "Coin": coin,
    "Gem": gem,
    "Hoverboard": hoverboard,
    "Roll": roll,
    "Magnet": magnet,
    "Jetpack": jetpack,
    "Multiplier2X": two_x,
    "Boots": boots,
    "Gift": gift,
    "Lock": lock,
    "Star": star,
    "PortraitFrame": portrait_frame,
    "Plus": plus,
    "Video": video,
    "Wheel": wheel,
    "Trophy": trophy,
    "Placeholder": placeholder,
    "NavHome": nav_home,
    "NavDaily": nav_daily,
    "NavShop": nav_shop,
    "NavGoals": nav_goals,
    "NavSettings": nav_settings,
    "Vault": vault,
    "PremiumChest": premium_chest,
    "NoAds": no_ads,
    "SoundOn": sound_on,
    "SoundOff": sound_off,
    "MusicOn": music_on,
    "MusicOff": music_off,
    "HapticOn": haptic_on,
    "HapticOff": haptic_off,
    "Check": check,
    "Cross": cross,
    "Question": question,
    "DayLocked": day_tile((0.27, 0.36, 0.52), WHITE),
    "DayOpen": day_tile(ACCENT, GOLD_LIGHT),
    "DayDone": day_tile(GREEN_DARK, GREEN),
    "LightOn": light_on,
    "LightOff": light_off,
    "WheelFace": wheel_face,
    "WheelPointer": wheel_pointer,
    "MissionLanes": mission_lanes,
    "MissionJump": mission_jump,
    "MissionSlide": mission_slide,
    "MissionDone": mission_done,
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    folder = os.path.join(assets, "Sprites", "Icons")
    os.makedirs(folder, exist_ok=True)
    for name, draw in ICONS.items():
        picture = Picture()
        draw(picture)
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(picture.png())
        print("wrote", os.path.join("Sprites", "Icons", name + ".png"))


if __name__ == "__main__":
    main()
