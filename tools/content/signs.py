"""The tutorial's signs: a board over the track with an arrow and the key or
swipe the lesson asks for, in letters drawn as strokes.

A sign faces the runner (its -z side) and is centred on its origin. The
remote signs, for a TV, name the remote's buttons.
"""

from models import part

BOARD = (0.1, 0.2, 0.45)
RIM = (1.0, 0.82, 0.1)
ARROW = (1.0, 0.82, 0.1)
INK = (0.97, 0.97, 0.97)
REMOTE_BOARD = (0.55, 0.22, 0.05)

# Strokes on a grid 4 wide and 6 high, (x1, y1, x2, y2), for the capitals the
# signs use.
GLYPHS = {
    "A": [(0, 0, 2, 6), (2, 6, 4, 0), (1, 2.6, 3, 2.6)],
    "B": [(0, 0, 0, 6), (0, 6, 3, 6), (3, 6, 3.6, 5.2), (3.6, 5.2, 3.6, 3.8), (3.6, 3.8, 3, 3),
          (0, 3, 3, 3), (3, 3, 4, 2.2), (4, 2.2, 4, 0.8), (4, 0.8, 3, 0), (3, 0, 0, 0)],
    "C": [(4, 6, 0, 6), (0, 6, 0, 0), (0, 0, 4, 0)],
    "D": [(0, 0, 0, 6), (0, 6, 2.5, 6), (2.5, 6, 4, 4.5), (4, 4.5, 4, 1.5), (4, 1.5, 2.5, 0),
          (2.5, 0, 0, 0)],
    "E": [(4, 6, 0, 6), (0, 6, 0, 0), (0, 0, 4, 0), (0, 3, 3, 3)],
    "H": [(0, 0, 0, 6), (4, 0, 4, 6), (0, 3, 4, 3)],
    "I": [(2, 0, 2, 6), (1, 6, 3, 6), (1, 0, 3, 0)],
    "J": [(4, 6, 4, 1), (4, 1, 3, 0), (3, 0, 1, 0), (1, 0, 0, 1.2)],
    "K": [(0, 0, 0, 6), (0, 2.4, 4, 6), (1.3, 3.4, 4, 0)],
    "L": [(0, 6, 0, 0), (0, 0, 4, 0)],
    "M": [(0, 0, 0, 6), (0, 6, 2, 3), (2, 3, 4, 6), (4, 6, 4, 0)],
    "N": [(0, 0, 0, 6), (0, 6, 4, 0), (4, 0, 4, 6)],
    "O": [(0, 0, 0, 6), (0, 6, 4, 6), (4, 6, 4, 0), (4, 0, 0, 0)],
    "P": [(0, 0, 0, 6), (0, 6, 4, 6), (4, 6, 4, 3), (4, 3, 0, 3)],
    "R": [(0, 0, 0, 6), (0, 6, 4, 6), (4, 6, 4, 3), (4, 3, 0, 3), (1.5, 3, 4, 0)],
    "S": [(4, 6, 0, 6), (0, 6, 0, 3), (0, 3, 4, 3), (4, 3, 4, 0), (4, 0, 0, 0)],
    "T": [(0, 6, 4, 6), (2, 6, 2, 0)],
    "U": [(0, 6, 0, 0), (0, 0, 4, 0), (4, 0, 4, 6)],
    "W": [(0, 6, 1, 0), (1, 0, 2, 3.5), (2, 3.5, 3, 0), (3, 0, 4, 6)],
    "X": [(0, 0, 4, 6), (0, 6, 4, 0)],
    "2": [(0, 6, 4, 6), (4, 6, 4, 3), (4, 3, 0, 3), (0, 3, 0, 0), (0, 0, 4, 0)],
    "/": [(0.5, 0, 3.5, 6)],
    "+": [(2, 1, 2, 5), (0, 3, 4, 3)],
    " ": [],
}


def stroke(x1, y1, x2, y2, width, z, color):
    import math
    length = math.hypot(x2 - x1, y2 - y1) + width
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    return part("Box", (round((x1 + x2) / 2, 4), round((y1 + y2) / 2, 4), z),
                (round(length, 4), width, 0.02), color, (0, 0, round(angle, 3)))


def text(line, x, y, height, z, color=INK):
    """The line's strokes with its left edge at x and its middle at y."""
    unit = height / 6.0
    width = max(0.05, height * 0.13)
    parts = []
    for i, ch in enumerate(line):
        left = x + i * 5.2 * unit
        for x1, y1, x2, y2 in GLYPHS[ch]:
            parts.append(stroke(left + x1 * unit, y - height / 2 + y1 * unit,
                                left + x2 * unit, y - height / 2 + y2 * unit, width, z, color))
    return parts


def text_width(line, height):
    return (len(line) * 5.2 - 1.2) * height / 6.0


def arrow(direction, cx, cy, size, z, color=ARROW):
    """A thick arrow pointing left, right, up or down."""
    shaft = size * 0.22
    head = size * 0.5
    dx, dy = {"left": (-1, 0), "right": (1, 0), "up": (0, 1), "down": (0, -1)}[direction]
    tip = (cx + dx * size / 2, cy + dy * size / 2)
    tail = (cx - dx * size / 2, cy - dy * size / 2)
    parts = [stroke(tail[0], tail[1], tip[0] - dx * shaft, tip[1] - dy * shaft, shaft, z, color)]
    for turn in (1, -1):
        # the two sides of the head, swept back from the tip
        bx = tip[0] - dx * head + (-dy) * turn * head * 0.9
        by = tip[1] - dy * head + dx * turn * head * 0.9
        parts.append(stroke(tip[0], tip[1], bx, by, shaft, z, color))
    return parts


def board(width, height, color):
    return [part("Box", (0, 0, 0), (width + 0.12, height + 0.12, 0.06), RIM),
            part("Box", (0, 0, -0.01), (width, height, 0.06), color)]


def sign(direction, lines, color=BOARD, key=0.44, word=0.26):
    """An arrow on the left (or none) and beside it the key, large, over the
    word, smaller; a line of one character is a key."""
    front = -0.045
    sizes = [key if len(line) == 1 else word for line in lines]
    widths = [text_width(line, size) for line, size in zip(lines, sizes)]
    arrow_size = 0.8 if direction else 0.0
    gap = 0.25 if direction else 0.0
    inner = arrow_size + gap + max(widths)
    width = max(1.7, inner + 0.5)
    spacing = 0.16
    block = sum(sizes) + spacing * (len(lines) - 1)
    height = max(1.1, block + 0.45)
    parts = board(width, height, color)
    left = -inner / 2
    if direction:
        parts += arrow(direction, left + arrow_size / 2, 0, arrow_size, front)
    x = left + arrow_size + gap
    y = block / 2
    for line, size, w in zip(lines, sizes, widths):
        y -= size / 2
        parts += text(line, x + (max(widths) - w) / 2, y, size, front)
        y -= size / 2 + spacing
    return parts


# By the move a tutorial point expects; the board says which key or swipe.
SIGNS = {
    "SwipeLeft": ("left", ["A"]),
    "SwipeRight": ("right", ["D"]),
    "SwipeUp": ("up", ["W", "JUMP"]),
    "SwipeDown": ("down", ["S", "SLIDE"]),
    "Tap": (None, ["DOUBLE TAP", "/ SPACE"]),
    "Throw": ("up", ["THROW", "M"]),
}
REMOTE_SIGNS = {
    "SwipeLeft": ("left", ["REMOTE"]),
    "SwipeRight": ("right", ["REMOTE"]),
    "SwipeUp": ("up", ["REMOTE"]),
    "SwipeDown": ("down", ["REMOTE"]),
    "Tap": (None, ["OK", "TWICE"]),
    "Throw": (None, ["MENU"]),
}


def sign_models():
    m = {}
    for move, (direction, lines) in SIGNS.items():
        m[f"Tutorial Sign {move}"] = sign(direction, lines)
    for move, (direction, lines) in REMOTE_SIGNS.items():
        m[f"Tutorial Remote Sign {move}"] = sign(direction, lines, REMOTE_BOARD, 0.3, 0.2)
    return m


MODELS = sign_models()
