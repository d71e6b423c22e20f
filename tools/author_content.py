#!/usr/bin/env python3
"""Expands the track's layout descriptions into the game's content.

    python3 tools/author_content.py [assets folder]

Reads tools/content/*.layout (segments and patterns described as rows of lane
cells), tools/content/models.py (the models as recipes of primitives),
tools/content/characters.py (the jointed runner and boss, the pieces they carry
and the poses of their clips) and tools/content/signs.py (the tutorial's
signs), and writes into the assets folder (assets/ by default):

- Spawn/Segments/<segment>.json and Spawn/Patterns/<pattern>.json;
- Spawn/Chunk Segments/<environment> Primary.json and <environment> End.json,
  from the `chunk` lines;
- Spawn/Pattern Collection/Master Pattern Collection.json, from the patterns'
  categories;
- Spawn/Pool/Pool Dictionary.json: every pair the layouts use, with a quantity
  that covers the most of it a run can have standing;
- Models/<name>.json for every template's model, character, carried piece and
  sign;
- Animators/Poses/<graph>.json: the keyframed joints of the clips of the
  runner's and the boss's animator graphs.

Standard library only; the output is the same byte for byte for the same input.
The format of a .layout file is described in assets/README.md.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "content"))

import characters  # noqa: E402
import models  # noqa: E402
import signs  # noqa: E402

LANE = 2.5
LANE_X = {"left": -LANE, "middle": 0.0, "right": LANE}
COIN_Y = 0.5
PICKUP_Y = 1.0
SIDE_X = 5.4  # side props stand between the track's edge and its wall
FLOOR_WIDTH = 9

# Pool types of the names a layout may use; a name not here is not placeable.
POWER_UPS = {"Magnet", "Boots", "_2X", "Jetpack"}
COIN_NAMES = {"Coin", "StraightCoin", "StraightCoin_10", "CoinLeftToRight", "CoinLeftToRight_1",
              "CoinLeftToRight_2", "CoinRightToLeft", "CoinRightToLeft_1", "CoinRightToLeft_2"}
MOVING = {"DynamicPoliceCar", "DynamicPrivateCarRed", "DynamicPrivateCarYellow"}
# Props drawn beside the track or over it, out of the runner's way.
DECORATIONS = {
    "IndoorPlant_1", "IndoorPlant_2", "IndoorPlant_3", "Sign", "WallClock_2", "Whiteboard",
    "Almirah", "AC", "Painting", "BrimwoldChair", "BrimwoldFrontDoor", "Petrol_Pump",
    "TrafficSignObstacle", "RackUnitPivot", "RollingLadderPivot", "SignPivot",
    "WarehouseDoorway", "WarehouseDoorwayEnd", "Cafe_Shelve", "Cafe_Small_Almirah",
    "Cafe_Sale_Pivot", "Cafeteria_Door_Area", "Cafe_Food_Court", "Cafe_Food_Court_Area",
    "Cafe_Fridge", "Cafe_Chair_Blue", "Cafe_Chair_Orange",
}
BLOCKER_KINDS = {"jump": "jump", "slide": "slide", "either": "jumpslide", "block": "block"}
ALIASES = {"coin": "Coin", "coins": "StraightCoin", "coins10": "StraightCoin_10",
           "letter": "Alphabet"}
ENVIRONMENTS = ["Brimwold", "Garage", "Warehouse", "Cafeteria"]


def object_type(name):
    if name in COIN_NAMES:
        return "Coin"
    if name in POWER_UPS:
        return "PowerUp"
    if name == "Alphabet":
        return "Letter"
    if name in MOVING:
        return "DynamicObstacle"
    if name in DECORATIONS:
        return "Decoration"
    return "Obstacle"


def number(value):
    value = round(value, 3)
    return int(value) if value == int(value) else value


def vec(x, y, z):
    return [number(x), number(y), number(z)]


class LayoutError(Exception):
    pass


# --- Reading the descriptions ---------------------------------------------------

class Piece:
    """A segment or a pattern being described."""

    def __init__(self, kind, name, length, environment, where):
        self.kind = kind
        self.name = name
        self.length = length
        self.environment = environment
        self.where = where
        self.objects = []
        self.slots = []
        self.inputs = []
        self.ceilings = []
        self.finish = None
        self.dynamic = False
        self.swappable = False
        self.category = None
        self.stairs = None
        self.decorate = True
        self.sides = []  # explicit side props, (z, side, name)


def cell_objects(token, x, z, environment, where, span=1):
    """The objects of one lane cell."""
    if token == ".":
        return []
    if token in BLOCKER_KINDS:
        name = f"{environment}_path_blocker_{BLOCKER_KINDS[token]}"
        return [{"objectType": "Obstacle", "objectName": name, "position": vec(x, 0, z)}]
    token = ALIASES.get(token, token)
    if token == "arc":
        # Coins over a jump, following the runner's arc around the row.
        out = []
        for i in range(-3, 4):
            height = COIN_Y + 2.4 * (1 - (i / 3.5) ** 2)
            out.append({"objectType": "Coin", "objectName": "Coin",
                        "position": vec(x, height, z + 2.2 * i)})
        return out
    kind = object_type(token)
    if kind == "DynamicObstacle":
        raise LayoutError(f"{where}: moving cars go on a `car` line, not in a row")
    if token not in models.ALL and kind != "Coin" and token not in models.TEMPLATE_ONLY:
        raise LayoutError(f"{where}: unknown cell {token!r}")
    y = {"Coin": COIN_Y, "PowerUp": PICKUP_Y, "Letter": PICKUP_Y}.get(kind, 0)
    return [{"objectType": kind, "objectName": token, "position": vec(x, y, z)}]


def parse_row(piece, words, where):
    z = float(words[1])
    cells = words[2:]
    if len(cells) != 3:
        raise LayoutError(f"{where}: a row has three cells, left, middle and right")
    xs = [-LANE, 0.0, LANE]
    i = 0
    while i < 3:
        token = cells[i]
        if token == "=":
            raise LayoutError(f"{where}: `=` continues the cell to its left")
        j = i + 1
        while j < 3 and cells[j] == "=":
            j += 1
        x = sum(xs[i:j]) / (j - i)
        piece.objects += cell_objects(token, x, z, piece.environment, where)
        i = j


def parse(path):
    pieces = []
    chunks = {}
    decor = {}
    environment = None
    piece = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number_, raw in enumerate(lines, start=1):
        where = f"{os.path.basename(path)}:{number_}"
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        head = words[0]
        if head == "environment":
            environment = words[1]
        elif head == "decor":
            decor[environment] = words[1:]
        elif head == "chunk":
            # chunk COLLECTION KEY SEGMENT...: the collection "<environment>
            # <COLLECTION>", an underscore standing for a space.
            zone, key = words[1].replace("_", " "), int(words[2])
            chunks.setdefault((environment, zone), {}).setdefault(key, []).extend(words[3:])
        elif head in ("segment", "pattern"):
            if piece is not None:
                raise LayoutError(f"{where}: `end` missing before {head}")
            # The name may have spaces; the length is the first number after it.
            at = next((i for i, w in enumerate(words[1:], 1) if w.replace(".", "").isdigit()),
                      None)
            if at is None or at == 1:
                raise LayoutError(f"{where}: {head} NAME LENGTH [flags]")
            piece = Piece(head, " ".join(words[1:at]), float(words[at]), environment, where)
            for flag in words[at + 1:]:
                if flag == "dynamic":
                    piece.dynamic = True
                elif flag == "swappable":
                    piece.swappable = True
                elif flag.startswith("category="):
                    piece.category = flag.split("=", 1)[1]
                elif flag == "bare":
                    piece.decorate = False
                elif flag in ("up", "down"):
                    piece.stairs = flag
                else:
                    raise LayoutError(f"{where}: unknown flag {flag!r}")
        elif head == "end":
            pieces.append(piece)
            piece = None
        elif piece is None:
            raise LayoutError(f"{where}: {head!r} outside a segment or pattern")
        elif head == "row":
            parse_row(piece, words, where)
        elif head == "side":
            # side Z left|right Name
            piece.sides.append((float(words[1]), words[2], words[3]))
        elif head == "over":
            # over Z Name: a prop standing across the whole track (a doorway)
            piece.objects.append({"objectType": object_type(words[2]), "objectName": words[2],
                                  "position": vec(0, 0, float(words[1]))})
        elif head == "gate":
            # gate Z: the garage's parking barriers, their arms across the outer lanes
            z = float(words[1])
            piece.objects.append({"objectType": "Obstacle", "objectName": "LeftParkingGateObstacle",
                                  "position": vec(-3.8, 0, z)})
            piece.objects.append({"objectType": "Obstacle",
                                  "objectName": "RightParkingGateObstacle",
                                  "position": vec(3.8, 0, z + 2)})
        elif head == "car":
            # car Z lane Name trigger T speed P
            z, lane, name = float(words[1]), words[2], words[3]
            options = dict(zip(words[4::2], words[5::2]))
            piece.objects.append({
                "objectType": "DynamicObstacle", "objectName": name,
                "position": vec(LANE_X[lane], 0, z),
                "dynamicData": {
                    "triggerPosition": vec(0, 0, -float(options.get("trigger", 30))),
                    "moveDirection": "Backward",
                    "moveSpeedPercentage": number(float(options.get("speed", 0.5))),
                    "isMoveWhenTriggered": True,
                },
            })
        elif head == "slot":
            # slot FROM TO pattern NAME... | slot FROM TO segment
            start, stop = float(words[1]), float(words[2])
            slot = {"enter": vec(0, 0, start), "exit": vec(0, 0, stop),
                    "length": number(stop - start)}
            if words[3] == "pattern":
                slot["source"] = "Pattern"
                slot["pattern"] = " ".join(words[4:])
            else:
                slot["source"] = "Segment"
            piece.slots.append(slot)
        elif head == "input":
            piece.inputs.append({"center": vec(0, 1.5, float(words[1])), "size": [9, 3, 1],
                                 "expectedInput": words[2]})
        elif head == "ceiling":
            z, y, length = float(words[1]), float(words[2]), float(words[3])
            piece.ceilings.append({"center": vec(0, y, z), "size": vec(9, 0.2, length)})
        elif head == "finish":
            piece.finish = vec(0, 0, float(words[1]))
        else:
            raise LayoutError(f"{where}: unknown line {head!r}")
    if piece is not None:
        raise LayoutError(f"{path}: `end` missing at the end")
    return pieces, chunks, decor


# --- Writing the content ---------------------------------------------------------

def decorations(piece, decor, index):
    """Side props along both walls: the explicit ones, then the floor's own set
    in turn every 12 units where nothing explicit stands near."""
    out = []
    for z, side, name in piece.sides:
        x = -SIDE_X if side == "left" else SIDE_X
        out.append({"objectType": object_type(name), "objectName": name,
                    "position": vec(x, 0, z), "rotation": vec(0, 90 if x < 0 else -90, 0)})
    names = decor.get(piece.environment, [])
    if not piece.decorate or not names:
        return out
    taken = [(z, side) for z, side, _ in piece.sides]
    z = 6.0 + (index % 3) * 2
    turn = index
    while z < piece.length - 3:
        for side in ("left", "right"):
            if any(abs(tz - z) < 6 and ts == side for tz, ts in taken):
                continue
            name = names[turn % len(names)]
            turn += 1
            x = -SIDE_X if side == "left" else SIDE_X
            out.append({"objectType": object_type(name), "objectName": name,
                        "position": vec(x, 0, z + (3 if side == "right" else 0)),
                        "rotation": vec(0, 90 if x < 0 else -90, 0)})
        z += 12
    return out


def untied(objects):
    """The game orders a segment's objects by their distance from Enter; two at
    the same distance (mirrored across the lanes) would have no fixed order, so
    the later one moves a few centimetres on."""
    seen = set()
    for o in objects:
        while True:
            x, y, z = o["position"]
            key = round(math.sqrt(x * x + y * y + z * z), 2)
            if key not in seen:
                seen.add(key)
                break
            o["position"] = vec(x, y, z + 0.05)
    return objects


def segment_json(piece, decor, index):
    length = piece.length
    rise = {"up": 6, "down": -6}.get(piece.stairs, 0)
    data = {
        "objectType": "Segment",
        "objectName": piece.name,
        "segmentLength": number(length),
        "enter": [0, 0, 0],
        "mid": vec(0, rise / 2, length / 2),
        "exit": vec(0, rise, length),
        "lowestChunkGround": number(min(0, rise)),  # a ramp down reaches its foot
    }
    if piece.stairs:
        angle = math.degrees(math.atan2(rise, length))
        slope = math.hypot(rise, length)
        data["floor"] = [{"center": vec(0, rise / 2 - 0.5, length / 2),
                          "size": vec(FLOOR_WIDTH, 1, slope),
                          "rotation": vec(-angle, 0, 0)}]
    else:
        data["floor"] = [{"center": vec(0, -0.5, length / 2), "size": vec(FLOOR_WIDTH, 1, length)}]
    if piece.dynamic:
        data["isStatic"] = False
    if piece.inputs:
        data["inputPoints"] = piece.inputs
    if piece.ceilings:
        data["ceilings"] = piece.ceilings
    if piece.finish:
        data["finishLine"] = piece.finish
    data["objects"] = untied(piece.objects + decorations(piece, decor, index))
    if piece.slots:
        data["patternable"] = {"patternMode": "Specific", "possiblePatterns": piece.slots}
    return data


def pattern_json(piece):
    data = {"environment": piece.environment, "enter": [0, 0, 0],
            "exit": vec(0, 0, piece.length), "isStatic": False,
            "isSwappable": piece.swappable, "objects": piece.objects}
    return data


def dump(data):
    """JSON laid out as the hand-written files are: one object a line in lists."""
    def inline(value):
        return json.dumps(value, separators=(", ", ": "))

    def write(value, indent):
        pad = " " * indent
        if isinstance(value, dict):
            items = [f'{pad}    {json.dumps(k)}: {write(v, indent + 4).lstrip()}'
                     for k, v in value.items()]
            if len(inline(value)) + indent < 100 and not any(
                    isinstance(v, (dict, list)) and v and isinstance(v, dict) for v in
                    value.values()):
                return pad + inline(value)
            return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(value, list):
            if all(not isinstance(v, (dict, list)) for v in value):
                return pad + inline(value)
            rows = [write(v, indent + 4) for v in value]
            return pad + "[\n" + ",\n".join(rows) + "\n" + pad + "]"
        return pad + json.dumps(value)

    return write(data, 0) + "\n"


def write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def model_text(model):
    """A model's parts, one a line; a jointed model's joints first."""
    def rows(items):
        return ",\n        ".join(json.dumps(p, separators=(", ", ": ")) for p in items)
    if isinstance(model, dict):
        return ('{\n    "joints": [\n        ' + rows(model["joints"]) + '\n    ],\n'
                '    "parts": [\n        ' + rows(model["parts"]) + "\n    ]\n}\n")
    return '{\n    "parts": [\n        ' + rows(model) + "\n    ]\n}\n"


def poses_text(clips):
    """A graph's pose clips, each joint's keys on one line."""
    out = []
    for c in clips:
        head = {k: c[k] for k in ("clip", "fade", "hold") if k in c}
        lines = ["        {", "            " + json.dumps(head, separators=(", ", ": "))[1:-1]]
        if "height" in c:
            lines[-1] += ","
            lines.append('            "height": ' + json.dumps(c["height"], separators=(", ", ": ")))
        lines[-1] += ","
        tracks = [f"                {json.dumps(name)}: {json.dumps(keys, separators=(', ', ': '))}"
                  for name, keys in c["joints"].items()]
        if tracks:
            lines.append('            "joints": {\n' + ",\n".join(tracks) + "\n            }")
        else:
            lines.append('            "joints": {}')
        out.append("\n".join(lines) + "\n        }")
    return '{\n    "clips": [\n' + ",\n".join(out) + "\n    ]\n}\n"


def pool_quantities(segments, patterns):
    """Per pair, enough for the most any one segment or pattern holds, times
    the two segments of one kind a run has standing at once."""
    most = {}
    for piece in list(segments) + list(patterns):
        counts = {}
        for o in piece["objects"]:
            key = (o["objectType"], o["objectName"])
            counts[key] = counts.get(key, 0) + 1
        for key, n in counts.items():
            most[key] = max(most.get(key, 0), n)
    return {key: max(2, 2 * n) for key, n in most.items()}


TYPE_ORDER = ["Segment", "Obstacle", "DynamicObstacle", "Coin", "PowerUp", "Letter",
              "Decoration"]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets")
    out = os.path.abspath(out)
    folder = os.path.join(HERE, "content")
    segments, patterns, chunks, decor = {}, {}, {}, {}
    pieces = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".layout"):
            p, c, d = parse(os.path.join(folder, name))
            pieces += p
            chunks.update(c)
            decor.update(d)
    for index, piece in enumerate(p for p in pieces if p.kind == "segment"):
        segments[piece.name] = segment_json(piece, decor, index)
    pattern_pieces = [p for p in pieces if p.kind == "pattern"]
    for piece in pattern_pieces:
        patterns[piece.name] = pattern_json(piece)

    spawn = os.path.join(out, "Spawn")
    for folder_name, items in (("Segments", segments), ("Patterns", patterns)):
        target = os.path.join(spawn, folder_name)
        if os.path.isdir(target):
            for old in os.listdir(target):
                if old.endswith(".json"):
                    os.remove(os.path.join(target, old))
        for name, data in items.items():
            write_file(os.path.join(target, name + ".json"), dump(data))

    for (environment, zone), keys in chunks.items():
        dictionary = {str(k): keys[k] for k in sorted(keys)}
        for k in dictionary.values():
            for s in k:
                if s not in segments:
                    raise LayoutError(f"chunk {environment} {zone} names no segment {s!r}")
        write_file(os.path.join(spawn, "Chunk Segments", f"{environment} {zone}.json"),
                   json.dumps({"segmentsDictionary": dictionary}, separators=(", ", ": ")) + "\n")

    collection = {"generalPatterns": {"Empty": []}, "brimwoldPatterns": {},
                  "garagePatterns": {}, "warehousePatterns": {}}
    for piece in pattern_pieces:
        member = {"Brimwold": "brimwoldPatterns", "Garage": "garagePatterns",
                  "Warehouse": "warehousePatterns"}.get(piece.environment)
        if member and piece.category:
            collection[member].setdefault(piece.category, []).append(piece.name)
    write_file(os.path.join(spawn, "Pattern Collection", "Master Pattern Collection.json"),
               dump(collection))

    quantities = pool_quantities(segments.values(), patterns.values())
    dictionary = {t: {} for t in TYPE_ORDER}
    for name in sorted(segments):
        dictionary["Segment"][name] = {"gameObject": name, "quantity": 2}
    for (kind, name), n in sorted(quantities.items()):
        dictionary[kind][name] = {"gameObject": name, "quantity": n}
    write_file(os.path.join(spawn, "Pool", "Pool Dictionary.json"),
               dump({"objectDictionary": {k: v for k, v in dictionary.items() if v}}))

    model_folder = os.path.join(out, "Models")
    every_model = dict(models.ALL)
    for more in (characters.MODELS, characters.PROPS, signs.MODELS):
        for name in more:
            if name in every_model:
                raise LayoutError(f"two recipes make the model {name!r}")
        every_model.update(more)
    for name, model in sorted(every_model.items()):
        write_file(os.path.join(model_folder, name + ".json"), model_text(model))
    for graph, clips in sorted(characters.POSES.items()):
        write_file(os.path.join(out, "Animators", "Poses", graph + ".json"), poses_text(clips))
    print(f"{len(segments)} segments, {len(patterns)} patterns, {len(every_model)} models, "
          f"{len(characters.POSES)} pose sets into {out}")


if __name__ == "__main__":
    try:
        main()
    except LayoutError as error:
        print(f"author_content: {error}", file=sys.stderr)
        sys.exit(1)
