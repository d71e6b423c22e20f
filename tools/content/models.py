"""The composite models of the track's templates, as recipes of a few primitives.

Each recipe returns the parts of one model, in the model's own space: x right,
y up, z forward (the way the runner runs; a model faces the runner with its -z
side). The origin is where the object stands, on the floor. Obstacles keep
their footprint inside one lane (2.2 wide) unless their name says they span
more; the game sizes a track prop's collider to its model's bounds.
"""

WARNING = (1.0, 0.82, 0.1)  # the warning edge every blocker shares
STRIPE = (0.12, 0.12, 0.12)
WHITE = (0.95, 0.95, 0.95)
STEEL = (0.62, 0.64, 0.68)
DARK = (0.18, 0.18, 0.2)
GLASS = (0.55, 0.75, 0.9)
WOOD = (0.72, 0.52, 0.32)


def part(shape, position, size, color, rotation=(0, 0, 0), texture=""):
    return {
        "shape": shape,
        "position": list(position),
        "rotation": list(rotation),
        "size": list(size),
        "color": list(color),
        "texture": texture,
    }


def box(x, y, z, w, h, d, color, texture="", rotation=(0, 0, 0)):
    """A box standing with its bottom at y."""
    return part("Box", (x, y + h / 2, z), (w, h, d), color, rotation, texture)


def cylinder(x, y, z, diameter, h, color, rotation=(0, 0, 0), depth=None):
    return part("Cylinder", (x, y + h / 2, z), (diameter, h, depth or diameter), color, rotation)


def sphere(x, y, z, w, h, d, color):
    return part("Sphere", (x, y, z), (w, h, d), color)


def shade(color, factor):
    return tuple(round(min(1.0, c * factor), 3) for c in color)


# --- Blockers -----------------------------------------------------------------
# One silhouette per kind, in every environment's colours, with the shared
# warning edge. The runner stands 1.8 high and slides at 0.56; a jump clears a
# knee-high barrier, a slide passes under a bar whose lower edge is at 1.0.

BLOCKER_WIDTH = 2.2


def warning_band(y, h, d, z=0.0):
    """Yellow and black stripes across a blocker's face."""
    parts = []
    stripes = 8
    w = BLOCKER_WIDTH / stripes
    for i in range(stripes):
        color = WARNING if i % 2 == 0 else STRIPE
        parts.append(box(-BLOCKER_WIDTH / 2 + w * (i + 0.5), y, z, w, h, d, color))
    return parts


def blocker(kind, body, trim):
    parts = []
    if kind == "jump":
        # A knee-high barrier on two feet, its top edge striped.
        parts.append(box(0, 0.12, 0, BLOCKER_WIDTH, 0.6, 0.3, body))
        parts += warning_band(0.72, 0.22, 0.34)
        for x in (-0.9, 0.9):
            parts.append(box(x, 0, 0, 0.25, 0.12, 0.5, trim))
    elif kind == "slide":
        # A sign hanging from the ceiling with a clear gap below its edge.
        parts.append(box(0, 1.3, 0, BLOCKER_WIDTH, 1.7, 0.25, body))
        parts += warning_band(1.0, 0.3, 0.29)
        for x in (-0.8, 0.8):
            parts.append(box(x, 3.0, 0, 0.06, 0.6, 0.06, trim))
        parts.append(box(0, 3.6, 0, BLOCKER_WIDTH + 0.2, 0.12, 0.3, trim))
    elif kind == "jumpslide":
        # A striped bar at mid height between two thin posts at the lane's edges.
        for x in (-1.05, 1.05):
            parts.append(box(x, 0, 0, 0.1, 1.6, 0.1, trim))
        parts += warning_band(1.0, 0.6, 0.25)
    else:
        # A full-height wall that fills its lane.
        parts.append(box(0, 0, 0, BLOCKER_WIDTH, 3.2, 0.6, body))
        parts.append(box(0, 3.2, 0, BLOCKER_WIDTH + 0.1, 0.3, 0.65, trim))
        parts += warning_band(0.0, 0.35, 0.64)
        parts.append(box(0, 1.4, -0.31, 1.2, 0.9, 0.02, shade(body, 1.35)))
    return parts


ENVIRONMENT_COLOURS = {
    "Brimwold": ((0.45, 0.55, 0.72), (0.85, 0.87, 0.9)),
    "Garage": ((0.36, 0.37, 0.42), (0.2, 0.2, 0.22)),
    "Warehouse": ((0.6, 0.44, 0.28), (0.3, 0.32, 0.35)),
    "Cafeteria": ((0.88, 0.45, 0.3), (0.95, 0.9, 0.8)),
}


# --- Office (Brimwold) --------------------------------------------------------

def desk(width, depth, color=WOOD, screens=1):
    parts = [box(0, 0.72, 0, width, 0.08, depth, color, "Wood Grain")]
    for x in (-width / 2 + 0.06, width / 2 - 0.06):
        parts.append(box(x, 0, 0, 0.08, 0.72, depth - 0.1, STEEL))
    parts.append(box(0, 0.3, depth / 2 - 0.05, width - 0.2, 0.4, 0.04, STEEL))
    for i in range(screens):
        x = -width / 2 + width * (i + 0.5) / screens
        parts.append(box(x, 0.8, 0.1, 0.55, 0.36, 0.04, DARK))
        parts.append(box(x, 0.8, 0.14, 0.06, 0.06, 0.06, DARK))
    return parts


def cabinet(width, height, depth, color, drawers):
    parts = [box(0, 0, 0, width, height, depth, color)]
    for i in range(drawers):
        y = height * (i + 0.5) / drawers
        parts.append(box(0, y - 0.02, -depth / 2 - 0.01, width * 0.3, 0.04, 0.02, STEEL))
        parts.append(box(0, height * i / drawers, -depth / 2 - 0.005, width - 0.06, 0.015, 0.01,
                         shade(color, 0.7)))
    return parts


def conference_table(length, seats):
    parts = [box(0, 0.72, 0, 2.0, 0.08, length, WOOD, "Wood Grain")]
    for z in (-length / 2 + 0.4, length / 2 - 0.4):
        parts.append(box(0, 0, z, 0.8, 0.72, 0.2, DARK))
    for i in range(seats):
        z = -length / 2 + length * (i + 0.5) / seats
        for x in (-0.95, 0.95):
            parts.append(box(x, 0, z, 0.25, 0.45, 0.45, DARK))
            parts.append(box(x * 1.08, 0.45, z, 0.08, 0.5, 0.45, DARK))
    return parts


def plant(height, leaves):
    return [
        cylinder(0, 0, 0, 0.5, 0.5, (0.75, 0.72, 0.68)),
        sphere(0, 0.5 + (height - 0.5) / 2, 0, 0.8, height - 0.5, 0.8, leaves),
        sphere(0.15, 0.5 + (height - 0.5) * 0.7, 0.1, 0.5, (height - 0.5) * 0.6, 0.5,
               shade(leaves, 1.2)),
    ]


def office_models():
    m = {}
    m["ExecutiveDesk"] = desk(2.0, 1.0, (0.45, 0.28, 0.16), 1)
    m["_3_Desk"] = desk(2.1, 1.0, WOOD, 3)
    # the second row of three stands behind the first
    second = desk(2.1, 1.0, WOOD, 3)
    m["_6_Desk"] = desk(2.1, 1.0, WOOD, 3) + [
        dict(p, position=[p["position"][0], p["position"][1], p["position"][2] + 1.1])
        for p in second
    ]
    m["Table_Walkable"] = [box(0, 0.7, 0, 2.1, 0.1, 3.0, (0.8, 0.8, 0.82), "Wood Grain")] + [
        box(x, 0, z, 0.1, 0.7, 0.1, STEEL) for x in (-0.95, 0.95) for z in (-1.4, 1.4)
    ]
    m["Photocopier"] = [
        box(0, 0, 0, 1.2, 0.9, 0.8, (0.85, 0.85, 0.82)),
        box(0, 0.9, 0.05, 1.2, 0.25, 0.7, (0.7, 0.7, 0.72)),
        box(0.3, 0.9, -0.3, 0.35, 0.1, 0.15, DARK),
        box(0, 0.4, -0.41, 0.9, 0.08, 0.02, STEEL),
    ]
    m["Sofa"] = [
        box(0, 0, 0, 2.0, 0.45, 0.9, (0.3, 0.45, 0.6)),
        box(0, 0.45, 0.35, 2.0, 0.45, 0.2, (0.3, 0.45, 0.6)),
        box(-0.95, 0.45, 0, 0.15, 0.25, 0.9, (0.26, 0.4, 0.55)),
        box(0.95, 0.45, 0, 0.15, 0.25, 0.9, (0.26, 0.4, 0.55)),
    ]
    m["Trolley"] = [
        box(0, 0.15, 0, 0.8, 0.06, 1.2, STEEL),
        box(0, 0.65, 0, 0.8, 0.06, 1.2, STEEL),
        box(0, 0.2, 0, 0.7, 0.45, 1.0, (0.55, 0.4, 0.25)),
    ] + [box(x, 0, z, 0.06, 0.95, 0.06, DARK) for x in (-0.37, 0.37) for z in (-0.57, 0.57)]
    m["Whiteboard"] = [
        box(0, 0.9, 0, 1.8, 1.1, 0.05, WHITE),
        box(0, 0.85, 0, 1.9, 0.06, 0.08, STEEL),
        box(-0.3, 1.4, -0.03, 0.6, 0.04, 0.01, (0.2, 0.4, 0.85)),
        box(0.2, 1.2, -0.03, 0.8, 0.04, 0.01, (0.85, 0.2, 0.2)),
    ] + [box(x, 0, 0, 0.06, 2.0, 0.3, STEEL) for x in (-0.92, 0.92)]
    m["Almirah"] = cabinet(1.4, 2.2, 0.6, (0.55, 0.58, 0.62), 2) + [
        box(0, 0, -0.305, 0.02, 2.2, 0.01, DARK)]
    m["AC"] = [box(0, 2.4, 0, 1.0, 0.35, 0.25, WHITE), box(0, 2.45, -0.13, 0.9, 0.04, 0.01, STEEL)]
    m["Painting"] = [box(0, 1.3, 0, 1.4, 0.9, 0.05, (0.35, 0.25, 0.15)),
                     box(0, 1.38, -0.03, 1.25, 0.75, 0.01, (0.3, 0.55, 0.7)),
                     box(0.2, 1.38, -0.04, 0.5, 0.35, 0.01, (0.9, 0.7, 0.3))]
    m["BrimwoldChair"] = [
        cylinder(0, 0, 0, 0.5, 0.08, DARK),
        box(0, 0.08, 0, 0.06, 0.35, 0.06, STEEL),
        box(0, 0.43, 0, 0.5, 0.08, 0.5, (0.2, 0.3, 0.5)),
        box(0, 0.5, 0.22, 0.5, 0.55, 0.08, (0.2, 0.3, 0.5)),
    ]
    m["BrimwoldFrontDoor"] = [
        box(-4.2, 0, 0, 0.6, 3.6, 0.4, WHITE),
        box(4.2, 0, 0, 0.6, 3.6, 0.4, WHITE),
        box(0, 3.6, 0, 9.0, 0.5, 0.4, WHITE),
        box(0, 3.7, -0.21, 3.0, 0.3, 0.02, (0.2, 0.4, 0.8)),
    ]
    cab_colors = [(0.55, 0.58, 0.62), (0.85, 0.85, 0.82), (0.4, 0.45, 0.55),
                  (0.6, 0.45, 0.3), (0.7, 0.72, 0.75), (0.3, 0.35, 0.45)]
    cab_shapes = [(2.0, 1.2, 4), (2.0, 1.6, 4), (2.0, 2.2, 5), (2.0, 1.0, 2), (2.0, 3.3, 6),
                  (2.0, 0.8, 2)]
    for i, ((w, h, n), c) in enumerate(zip(cab_shapes, cab_colors), start=1):
        m[f"BrimwoldCabinet_{i}"] = cabinet(w, h, 0.6, c, n)
    m["BrimwoldConferenceTable_1"] = conference_table(2.4, 2)
    m["BrimwoldConferenceTable_2"] = conference_table(3.2, 3)
    m["BrimwoldConferenceTable_Medium"] = conference_table(4.2, 4)
    m["BrimwoldConferenceTable_Large"] = conference_table(5.6, 5)
    for name, color in (("RecycleBinGreen", (0.2, 0.6, 0.3)), ("RecycleBinBlue", (0.2, 0.4, 0.8))):
        m[name] = [cylinder(0, 0, 0, 0.6, 0.8, color), cylinder(0, 0.8, 0, 0.64, 0.08,
                                                                 shade(color, 0.7))]
    m["RecycleBinSets_2"] = [
        cylinder(x, 0, 0, 0.6, 0.8, c) for x, c in ((-0.45, (0.2, 0.6, 0.3)),
                                                    (0.45, (0.2, 0.4, 0.8)))
    ] + [cylinder(x, 0.8, 0, 0.64, 0.08, DARK) for x in (-0.45, 0.45)]
    m["IndoorPlant_1"] = plant(1.4, (0.2, 0.55, 0.25))
    m["IndoorPlant_2"] = plant(1.8, (0.25, 0.6, 0.2))
    m["IndoorPlant_3"] = plant(1.1, (0.15, 0.45, 0.3))
    return m


# --- Garage -------------------------------------------------------------------

def car(body, roof, length=4.2, width=2.0, height=1.5, lights=True, bar=None):
    parts = [
        box(0, 0.3, 0, width, 0.6, length, body),
        box(0, 0.9, 0.2, width - 0.25, 0.55, length * 0.5, roof),
        box(0, 0.95, 0.2 - length * 0.25 - 0.01, width - 0.35, 0.4, 0.02, GLASS),
    ]
    for x in (-width / 2 + 0.1, width / 2 - 0.1):
        for z in (-length / 2 + 0.75, length / 2 - 0.75):
            parts.append(cylinder(x, 0.0, z, 0.6, 0.25, DARK, rotation=(0, 0, 90), depth=0.6))
    if lights:
        for x in (-width / 2 + 0.35, width / 2 - 0.35):
            parts.append(box(x, 0.55, -length / 2 - 0.02, 0.4, 0.18, 0.04, (1.0, 0.97, 0.75)))
    if bar:
        parts.append(box(-0.3, 1.45, 0.2, 0.5, 0.12, 0.25, bar[0]))
        parts.append(box(0.3, 1.45, 0.2, 0.5, 0.12, 0.25, bar[1]))
    return parts


def divider(width):
    parts = []
    n = max(1, round(width / 1.1))
    w = width / n
    for i in range(n):
        x = -width / 2 + w * (i + 0.5)
        parts.append(box(x, 0, 0, w - 0.04, 0.75, 0.4, WHITE if i % 2 == 0 else (0.85, 0.15, 0.1)))
        parts.append(box(x, 0.75, 0, w - 0.04, 0.1, 0.3, shade(WHITE, 0.8)))
    return parts


def garage_models():
    m = {}
    police = ((0.92, 0.92, 0.95), (0.15, 0.25, 0.75))
    red = ((0.8, 0.12, 0.12), (0.55, 0.08, 0.08))
    yellow = ((0.95, 0.8, 0.15), (0.7, 0.58, 0.1))
    m["PoliceCar"] = car(*police, bar=((0.9, 0.1, 0.1), (0.1, 0.2, 0.95)))
    m["PrivateCarRed"] = car(*red)
    m["PrivateCarYellow"] = car(*yellow)
    m["DynamicPoliceCar"] = m["PoliceCar"]
    m["DynamicPrivateCarRed"] = m["PrivateCarRed"]
    m["DynamicPrivateCarYellow"] = m["PrivateCarYellow"]
    m["Flatbed"] = [
        box(0, 0.4, -2.2, 2.1, 1.6, 1.6, (0.2, 0.45, 0.7)),
        box(0, 1.3, -2.95, 1.9, 0.6, 0.02, GLASS),
        box(0, 0.4, 0.9, 2.1, 0.25, 4.4, STEEL),
        box(0, 0.65, 0.9, 2.1, 0.3, 0.1, WARNING),
    ] + [cylinder(x, 0, z, 0.7, 0.3, DARK, (0, 0, 90), 0.7) for x in (-0.95, 0.95)
         for z in (-2.2, 0.4, 2.2)] + [
        box(x, 0.75, -3.02, 0.35, 0.2, 0.04, (1.0, 0.97, 0.75)) for x in (-0.7, 0.7)]
    m["GarbageTruck"] = [
        box(0, 0.4, -2.6, 2.2, 2.0, 1.8, (0.25, 0.55, 0.3)),
        box(0, 1.5, -3.51, 1.9, 0.7, 0.02, GLASS),
        box(0, 0.4, 0.9, 2.2, 2.9, 5.0, (0.3, 0.62, 0.35)),
        box(0, 1.5, 0.9, 2.24, 0.3, 5.0, WARNING),
    ] + [cylinder(x, 0, z, 0.8, 0.3, DARK, (0, 0, 90), 0.8) for x in (-1.0, 1.0)
         for z in (-2.6, 1.0, 2.6)] + [
        box(x, 0.8, -3.52, 0.35, 0.2, 0.04, (1.0, 0.97, 0.75)) for x in (-0.75, 0.75)]
    m["TeleHandler"] = [
        box(0, 0.4, 0, 2.0, 0.8, 3.6, (0.95, 0.6, 0.1)),
        box(0.45, 1.2, -0.2, 0.9, 1.2, 1.2, (0.95, 0.6, 0.1)),
        box(0.45, 1.5, -0.81, 0.8, 0.7, 0.02, GLASS),
        box(-0.4, 1.2, 0.3, 0.4, 0.4, 3.2, DARK, rotation=(-12, 0, 0)),
        box(-0.4, 0.2, -1.9, 1.2, 0.1, 0.6, STEEL),
    ] + [cylinder(x, 0, z, 0.9, 0.4, DARK, (0, 0, 90), 0.9) for x in (-0.95, 0.95)
         for z in (-1.2, 1.2)]
    m["IndicatorObstacle"] = [
        box(0, 0, 0, 0.6, 0.06, 0.6, DARK),
        cylinder(0, 0.06, 0, 0.45, 0.4, (1.0, 0.45, 0.05)),
        cylinder(0, 0.46, 0, 0.32, 0.16, WHITE),
        cylinder(0, 0.62, 0, 0.22, 0.28, (1.0, 0.45, 0.05)),
    ]
    m["TrafficSignObstacle"] = [
        cylinder(0, 0, 0, 0.08, 2.2, STEEL),
        cylinder(0, 2.2, 0, 0.8, 0.05, (0.85, 0.1, 0.1), rotation=(90, 0, 0), depth=0.8),
        box(0, 2.55, -0.05, 0.55, 0.12, 0.02, WHITE),
    ]
    m["Tyre"] = [cylinder(0, 0, 0, 0.9, 0.35, DARK), cylinder(0, 0.35, 0, 0.9, 0.35, DARK),
                 cylinder(0, 0.7, 0, 0.4, 0.02, (0.35, 0.35, 0.38))]
    m["Tyre_Combined"] = [cylinder(x, 0, z, 0.85, 0.32, DARK) for x in (-0.5, 0.5)
                          for z in (0.0,)] + [cylinder(x, 0.32, 0, 0.85, 0.32, DARK)
                                              for x in (-0.5, 0.5)] + [
        cylinder(0, 0.64, 0, 0.85, 0.3, DARK)]
    m["RoadDividerObstacle"] = divider(2.0)
    # The sets: one, two and three lanes wide; then the same two deep.
    for i, lanes in enumerate((1, 2, 3), start=1):
        m[f"RoadDividerObstacle_set_{i}"] = divider(2.2 + 2.5 * (lanes - 1))
    for i, lanes in enumerate((1, 2, 3), start=4):
        row = divider(2.2 + 2.5 * (lanes - 1))
        m[f"RoadDividerObstacle_set_{i}"] = row + [
            dict(p, position=[p["position"][0], p["position"][1], p["position"][2] + 1.2])
            for p in row]
    m["Petrol_Pump"] = [
        box(0, 0, 0, 1.0, 0.15, 0.8, DARK),
        box(0, 0.15, 0, 0.8, 1.7, 0.6, (0.85, 0.15, 0.12)),
        box(0, 1.2, -0.31, 0.55, 0.4, 0.02, GLASS),
        box(0, 1.85, 0, 0.9, 0.25, 0.7, WHITE),
        box(0.45, 0.6, 0, 0.1, 0.4, 0.1, DARK),
    ]
    return m


# --- Warehouse ----------------------------------------------------------------

def drum(x, z, color, y=0.0):
    return [cylinder(x, y, z, 0.7, 1.0, color), cylinder(x, y + 0.3, z, 0.72, 0.05, DARK),
            cylinder(x, y + 0.7, z, 0.72, 0.05, DARK), cylinder(x, y + 1.0, z, 0.5, 0.02, DARK)]


def pallet(x=0.0, y=0.0, z=0.0, w=1.9, d=1.2):
    parts = [box(x, y + 0.12, z, w, 0.04, d, WOOD, "Wood Grain")]
    for dx in (-w / 2 + 0.1, 0, w / 2 - 0.1):
        parts.append(box(x + dx, y, z, 0.15, 0.12, d, shade(WOOD, 0.8)))
    return parts


def crate(x, y, z, s, color=(0.7, 0.5, 0.28)):
    return [box(x, y, z, s, s, s, color, "Wood Planks"),
            box(x, y + s * 0.45, z - s / 2 - 0.005, s * 1.0, s * 0.1, 0.01, shade(color, 0.7))]


def pallet_stack(layers, cartons):
    """Pallets of cartons, `layers` high; `cartons` across per layer."""
    parts = []
    y = 0.0
    for _ in range(layers):
        parts += pallet(y=y)
        w = 1.8 / cartons
        for i in range(cartons):
            parts.append(box(-0.9 + w * (i + 0.5), y + 0.16, 0, w - 0.05, 0.5, 1.1,
                             (0.75, 0.62, 0.42)))
        y += 0.7
    return parts


def warehouse_models():
    m = {}
    blue, red = (0.15, 0.35, 0.75), (0.8, 0.18, 0.12)
    m["DrumBluePivot"] = drum(0, 0, blue)
    m["DrumRedPivot"] = drum(0, 0, red)
    m["DrumBluePivot_Set_5"] = sum((drum(x, z, blue) for x, z in
                                    ((-0.7, 0), (0, 0), (0.7, 0), (-0.35, 0.7), (0.35, 0.7))), [])
    m["DrumRedPivot_Set_5"] = sum((drum(x, z, red) for x, z in
                                   ((-0.7, 0), (0, 0), (0.7, 0), (-0.35, 0.7), (0.35, 0.7))), [])
    m["CargoPivot"] = [
        box(0, 0, 0, 2.1, 2.4, 2.2, (0.2, 0.45, 0.5)),
        box(0, 2.2, 0, 2.12, 0.2, 2.22, shade((0.2, 0.45, 0.5), 0.7)),
    ] + [box(x, 0, -1.11, 0.06, 2.4, 0.02, shade((0.2, 0.45, 0.5), 0.7))
         for x in (-0.7, -0.35, 0, 0.35, 0.7)]
    # A crane's hook block hanging over a lane from its trolley: slide under it.
    m["CranePivot"] = [
        box(0, 5.0, 0, 9.0, 0.5, 0.6, WARNING),
        box(0, 4.5, 0, 0.8, 0.5, 0.8, DARK),
        box(0, 1.9, 0, 0.06, 2.6, 0.06, DARK),
        box(0, 1.1, 0, 1.6, 0.8, 0.5, WARNING),
        box(0, 1.0, 0, 1.6, 0.1, 0.52, STRIPE),
    ]
    m["ForkliftsPivot"] = [
        box(0, 0.2, 0.3, 1.6, 0.9, 2.2, (0.95, 0.7, 0.1)),
        box(0, 1.1, 0.6, 1.4, 0.12, 1.4, DARK),
        box(-0.65, 1.1, 0.0, 0.08, 1.1, 0.08, DARK),
        box(0.65, 1.1, 0.0, 0.08, 1.1, 0.08, DARK),
        box(0, 0, -0.9, 1.4, 2.4, 0.12, STEEL),
        box(-0.4, 0.05, -1.5, 0.15, 0.08, 1.2, STEEL),
        box(0.4, 0.05, -1.5, 0.15, 0.08, 1.2, STEEL),
    ] + [cylinder(x, 0, z, 0.5, 0.3, DARK, (0, 0, 90), 0.5) for x in (-0.8, 0.8)
         for z in (-0.4, 1.0)]
    m["RackUnitPivot"] = [box(x, 0, z, 0.1, 4.0, 0.1, (0.2, 0.35, 0.7)) for x in (-1.0, 1.0)
                          for z in (-0.5, 0.5)] + [
        box(0, y, 0, 2.1, 0.08, 1.1, (0.95, 0.55, 0.1)) for y in (0.3, 1.5, 2.7, 3.9)] + \
        sum((crate(x, y + 0.08, 0, 0.6) for x, y in ((-0.6, 0.3), (0.2, 0.3), (-0.3, 1.5),
                                                     (0.5, 1.5), (0.0, 2.7))), [])
    m["RollingLadderPivot"] = [box(x, 0, 0, 0.08, 3.0, 0.08, STEEL) for x in (-0.35, 0.35)] + [
        box(0, y, 0, 0.7, 0.05, 0.3, STEEL) for y in (0.4, 0.9, 1.4, 1.9, 2.4)] + [
        box(0, 2.9, 0.1, 0.8, 0.06, 0.6, WARNING)]
    m["SignPivot"] = [box(0, 0, 0, 0.1, 2.2, 0.1, STEEL),
                      box(0, 2.2, 0, 1.4, 0.6, 0.05, (0.1, 0.55, 0.25)),
                      box(0, 2.45, -0.03, 1.1, 0.12, 0.01, WHITE)]
    door = [box(-4.3, 0, 0, 0.5, 4.5, 0.5, (0.45, 0.45, 0.48)),
            box(4.3, 0, 0, 0.5, 4.5, 0.5, (0.45, 0.45, 0.48)),
            box(0, 4.5, 0, 9.1, 0.6, 0.5, (0.45, 0.45, 0.48))] + [
        box(-4.3 + 8.6 * i / 9, 4.3, -0.26, 0.4, 0.2, 0.02, WARNING if i % 2 == 0 else STRIPE)
        for i in range(10)]
    m["WarehouseDoorway"] = door
    m["WarehouseDoorwayEnd"] = door + [box(0, 5.1, -0.26, 2.0, 0.35, 0.02, (0.1, 0.55, 0.25))]
    m["PalletPivot"] = pallet()
    m["Pallet_Pivot_Sets_3"] = pallet_stack(1, 3)
    m["Pallet_Pivot_Sets_3_2"] = pallet_stack(1, 2)
    m["Pallet_Pivot_Sets_6"] = pallet_stack(2, 3)
    m["Pallet_Pivot_Sets_6_2"] = pallet_stack(2, 2)
    m["Pallet_Pivot_Sets_9"] = pallet_stack(3, 3)
    m["Pallet_Pivot_Sets_9_2"] = pallet_stack(3, 2)
    m["Pallet_Pivot_Sets_9_3"] = pallet_stack(3, 1)
    m["WoddenBoxPivot"] = crate(0, 0, 0, 0.9)
    stacks = {
        "Wooden_Box_Pivot_Sets_1_2": [(0, 0), (0, 1)],
        "Wooden_Box_Pivot_Sets_1_3": [(0, 0), (0, 1), (0, 2)],
        "Wooden_Box_Pivot_Sets_3": [(-1, 0), (0, 0), (1, 0)],
        "Wooden_Box_Pivot_Sets_3_2": [(-0.5, 0), (0.5, 0), (0, 1)],
        "Wooden_Box_Pivot_Sets_6": [(-1, 0), (0, 0), (1, 0), (-0.5, 1), (0.5, 1), (0, 2)],
        "Wooden_Box_Pivot_Sets_6_2": [(-1, 0), (0, 0), (1, 0), (-1, 1), (0, 1), (1, 1)],
        "Wooden_Box_Pivot_Sets_9": [(c, r) for r in range(3) for c in (-1, 0, 1)],
        "Wooden_Box_Pivot_Sets_9_2": [(c, r) for r in range(2) for c in (-1, 0, 1)] +
                                     [(-0.5, 2), (0.5, 2), (0, 3)],
        "Wooden_Box_Pivot_Sets_9_3": [(c, 0) for c in (-1, 0, 1)] +
                                     [(c, 1) for c in (-1, 0, 1)] + [(-1, 2), (0, 2), (1, 2)],
    }
    for name, cells in stacks.items():
        s = 0.7
        m[name] = sum((crate(c * s, r * s, 0, s - 0.03, (0.7, 0.5, 0.28) if (r + int(c)) % 2 == 0
                             else (0.62, 0.45, 0.26)) for c, r in cells), [])
    return m


# --- Cafeteria ----------------------------------------------------------------

ORANGE = (0.95, 0.5, 0.15)
CAFE_BLUE = (0.2, 0.45, 0.85)


def chair(x, z, color, facing=1):
    return [box(x, 0.42, z, 0.45, 0.06, 0.45, color),
            box(x, 0.45, z + facing * 0.2, 0.45, 0.45, 0.05, color)] + [
        box(x + dx, 0, z + dz, 0.04, 0.42, 0.04, STEEL) for dx in (-0.19, 0.19)
        for dz in (-0.19, 0.19)]


def cafe_table(x, z, color, w=1.0, d=1.0):
    return [box(x, 0.72, z, w, 0.06, d, color), box(x, 0, z, 0.08, 0.72, 0.08, STEEL),
            box(x, 0, z, 0.5, 0.03, 0.5, STEEL)]


def table_set(color, chairs):
    parts = cafe_table(0, 0, color)
    spots = [(0, -0.7, 1), (0, 0.7, -1), (-0.7, 0, 1), (0.7, 0, 1)]
    for x, z, f in spots[:chairs]:
        parts += chair(x, z, color, f)
    return parts


def counter(width, height, depth, color, glass=False, top=STEEL):
    parts = [box(0, 0, 0, width, height, depth, color), box(0, height, 0, width + 0.05, 0.05,
                                                              depth + 0.05, top)]
    if glass:
        parts.append(box(0, height + 0.05, 0.1, width - 0.1, 0.45, depth - 0.3, GLASS))
        for i in range(4):
            parts.append(sphere(-width / 2 + width * (i + 0.5) / 4, height + 0.15, 0.1, 0.25,
                                0.15, 0.25, (0.9, 0.6, 0.3) if i % 2 else (0.85, 0.35, 0.3)))
    return parts


def cafeteria_models():
    m = {}
    m["Cafe_Balti"] = [cylinder(0, 0, 0, 0.45, 0.5, (0.2, 0.55, 0.8)),
                       cylinder(0, 0.5, 0, 0.5, 0.04, (0.15, 0.4, 0.6))]
    m["Cafe_Fridge"] = [box(0, 0, 0, 1.1, 2.1, 0.8, WHITE), box(0, 0.1, -0.41, 0.95, 1.3, 0.02,
                                                                  GLASS),
                        box(0, 1.5, -0.41, 0.95, 0.5, 0.02, (0.85, 0.2, 0.2)),
                        box(0.42, 0.7, -0.43, 0.04, 0.5, 0.03, STEEL)]
    m["Cafe_Food_Showcase"] = counter(2.0, 0.9, 0.9, (0.6, 0.35, 0.25), glass=True)
    m["Cafe_Shelve"] = [box(x, 0, 0, 0.06, 2.0, 0.5, STEEL) for x in (-0.9, 0.9)] + [
        box(0, y, 0, 1.85, 0.04, 0.5, WOOD) for y in (0.4, 0.9, 1.4, 1.9)] + [
        cylinder(-0.6 + 0.3 * i, 0.44 + 0.5 * (i % 3), 0, 0.18, 0.3,
                 (0.9, 0.3, 0.2) if i % 2 else (0.3, 0.7, 0.3)) for i in range(5)]
    m["Cafe_Food_Warmer"] = counter(2.0, 0.9, 0.8, STEEL) + [
        box(x, 0.95, 0, 0.55, 0.12, 0.55, (0.9, 0.65, 0.3)) for x in (-0.65, 0, 0.65)] + [
        box(0, 1.5, 0, 2.0, 0.06, 0.8, STEEL), box(-0.95, 0.95, 0, 0.05, 0.55, 0.05, STEEL),
        box(0.95, 0.95, 0, 0.05, 0.55, 0.05, STEEL)]
    m["Cafe_Chair_Blue"] = chair(0, 0, CAFE_BLUE)
    m["Cafe_Chair_Orange"] = chair(0, 0, ORANGE)
    m["Cafe_Table_Orange"] = cafe_table(0, 0, ORANGE)
    m["Cafe_Table_Blue"] = cafe_table(0, 0, CAFE_BLUE)
    for i, chairs in enumerate((1, 2, 3, 4, 2, 3), start=1):
        m[f"Cafe_Orange_Table_Chair_Set_{i}"] = table_set(ORANGE, chairs)
    m["Cafe_Blue_Table_4_Chair"] = table_set(CAFE_BLUE, 4)
    for i, chairs in zip((1, 3, 5, 7, 9), (1, 2, 3, 4, 2)):
        m[f"Cafe_Blue_Table_Chair_Set_{i}"] = table_set(CAFE_BLUE, chairs)
    m["Cafe_Small_Almirah"] = cabinet(1.0, 1.4, 0.5, (0.9, 0.75, 0.55), 3)
    appliance = {
        "Cafe_Orange_Table_Microwave": [box(0, 0.78, 0.05, 0.6, 0.35, 0.4, WHITE),
                                        box(-0.05, 0.83, -0.16, 0.4, 0.25, 0.02, DARK)],
        "Cafe_Orage_Table_Expresso": [box(0, 0.78, 0.05, 0.45, 0.5, 0.4, (0.3, 0.3, 0.32)),
                                      box(0, 0.9, -0.2, 0.2, 0.06, 0.1, STEEL)],
        "Cafe_Orange_Table_Oven": [box(0, 0.78, 0.05, 0.8, 0.5, 0.5, STEEL),
                                   box(0, 0.85, -0.21, 0.6, 0.3, 0.02, DARK)],
        "Cafe_Hot_Plate_Food_Warmer": [box(0, 0.78, 0, 0.9, 0.1, 0.6, DARK),
                                       box(-0.2, 0.88, 0, 0.35, 0.1, 0.35, (0.9, 0.6, 0.25))],
    }
    for name, top in appliance.items():
        m[name] = cafe_table(0, 0, ORANGE, 1.2, 0.8) + top
    m["Cafe_Sale_Pivot"] = [box(-0.3, 0, 0, 0.06, 1.2, 0.5, DARK, rotation=(0, 0, -10)),
                            box(0.3, 0, 0, 0.06, 1.2, 0.5, DARK, rotation=(0, 0, 10)),
                            box(0, 0.4, -0.05, 0.75, 0.75, 0.03, (0.95, 0.85, 0.2)),
                            box(0, 0.7, -0.07, 0.5, 0.12, 0.01, (0.85, 0.15, 0.1))]
    m["Cafeteria_Door_Area"] = [
        box(-4.3, 0, 0, 0.5, 3.4, 0.4, ORANGE), box(4.3, 0, 0, 0.5, 3.4, 0.4, ORANGE),
        box(0, 3.4, 0, 9.1, 0.5, 0.4, ORANGE), box(0, 3.5, -0.21, 3.2, 0.3, 0.02, WHITE)]
    m["Cafe_Food_Court"] = counter(3.0, 1.0, 1.0, (0.55, 0.3, 0.2), glass=True) + [
        box(0, 2.6, 0.3, 3.2, 0.6, 0.1, ORANGE), box(0, 2.7, 0.24, 2.0, 0.35, 0.02, WHITE)] + [
        box(x, 1.0, 0.45, 0.08, 1.6, 0.08, STEEL) for x in (-1.5, 1.5)]
    m["Cafe_Food_Court_Area"] = m["Cafe_Food_Court"] + table_set(ORANGE, 2) + [
        dict(p, position=[p["position"][0] + 1.4, p["position"][1], p["position"][2] - 1.8])
        for p in table_set(CAFE_BLUE, 2)]
    return m


# --- Pick-ups and the track's pieces -------------------------------------------

def pickup_models():
    gold = (1.0, 0.8, 0.2)
    m = {}
    m["Coin"] = [part("Cylinder", (0, 0, 0), (0.7, 0.08, 0.7), gold, (90, 0, 0)),
                 part("Cylinder", (0, 0, -0.045), (0.45, 0.02, 0.45), shade(gold, 1.15),
                      (90, 0, 0))]
    red, tip = (0.9, 0.15, 0.15), (0.85, 0.85, 0.9)
    m["Magnet Power-up"] = [
        part("Box", (-0.25, 0.1, 0), (0.18, 0.55, 0.18), red),
        part("Box", (0.25, 0.1, 0), (0.18, 0.55, 0.18), red),
        part("Box", (-0.25, 0.45, 0), (0.18, 0.15, 0.18), tip),
        part("Box", (0.25, 0.45, 0), (0.18, 0.15, 0.18), tip),
        part("Box", (0, -0.2, 0), (0.68, 0.18, 0.18), red),
    ]
    green = (0.2, 0.75, 0.3)
    m["2X Power-up"] = [
        part("Cylinder", (0, 0, 0), (0.8, 0.1, 0.8), green, (90, 0, 0)),
        part("Cylinder", (0, 0, 0.01), (0.9, 0.06, 0.9), WHITE, (90, 0, 0)),
        # "2": top, middle and bottom strokes with the two joining ones
        part("Box", (-0.15, 0.14, -0.07), (0.16, 0.04, 0.02), WHITE),
        part("Box", (-0.15, 0.0, -0.07), (0.16, 0.04, 0.02), WHITE),
        part("Box", (-0.15, -0.14, -0.07), (0.16, 0.04, 0.02), WHITE),
        part("Box", (-0.08, 0.07, -0.07), (0.04, 0.14, 0.02), WHITE),
        part("Box", (-0.22, -0.07, -0.07), (0.04, 0.14, 0.02), WHITE),
        # "X"
        part("Box", (0.13, 0, -0.07), (0.04, 0.32, 0.02), WHITE, (0, 0, 30)),
        part("Box", (0.13, 0, -0.07), (0.04, 0.32, 0.02), WHITE, (0, 0, -30)),
    ]
    blue = (0.2, 0.4, 0.95)
    m["Boots Power-up"] = [
        part("Box", (0, 0.1, 0.05), (0.3, 0.55, 0.3), blue),
        part("Box", (0, -0.12, -0.12), (0.32, 0.16, 0.6), blue),
        part("Box", (0, -0.22, -0.12), (0.34, 0.05, 0.62), WHITE),
        part("Box", (0, 0.36, 0.05), (0.32, 0.06, 0.32), WHITE),
    ]
    orange = (1.0, 0.55, 0.1)
    m["Jetpack Power-up"] = [
        part("Capsule", (-0.18, 0, 0), (0.3, 0.8, 0.3), orange),
        part("Capsule", (0.18, 0, 0), (0.3, 0.8, 0.3), orange),
        part("Box", (0, 0.1, 0.12), (0.5, 0.4, 0.08), DARK),
        part("Cylinder", (-0.18, -0.45, 0), (0.18, 0.1, 0.18), STEEL),
        part("Cylinder", (0.18, -0.45, 0), (0.18, 0.1, 0.18), STEEL),
    ]
    m["Letter Tile"] = [part("Box", (0, 0, 0), (0.8, 0.8, 0.1), WHITE),
                        part("Box", (0, 0, 0.06), (0.86, 0.86, 0.04), (0.2, 0.45, 0.85))]
    return m


def blocker_models():
    m = {}
    for environment, (body, trim) in ENVIRONMENT_COLOURS.items():
        for kind in ("block", "jump", "jumpslide", "slide"):
            m[f"{environment}_path_blocker_{kind}"] = blocker(kind, body, trim)
    return m


ALL = {}
for recipes in (blocker_models, office_models, garage_models, warehouse_models,
                cafeteria_models, pickup_models):
    ALL.update(recipes())

# Templates the game builds without a model file of their own name: coin
# groups, the parking barriers, the turning sign and the clock, the pick-ups
# (their models are named "<pick-up> Power-up" and "Letter Tile").
TEMPLATE_ONLY = {"LeftParkingGateObstacle", "RightParkingGateObstacle", "Sign", "WallClock_2",
                 "Magnet", "Boots", "_2X", "Jetpack", "Alphabet"}
