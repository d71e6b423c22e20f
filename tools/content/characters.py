"""The jointed characters and the poses of their clips.

A character is one humanoid template: the same joints (hips, spine, head,
upper and lower arms and legs, with hands, feet and a back as places where
pieces ride), built to a `Build` of sizes, dressed in a `Palette` and given one
distinctive piece of its own. Another character is another build, palette and
piece: `humanoid(build, palette, piece)`.

Joint turns are Euler degrees [x, y, z] away from the rest, where the body
stands straight with its arms hanging: +x swings a hanging limb back and leans
an upright one forward (a knee bends with +x, an elbow with -x), +y turns to
the right, +z tips toward the left (so a left arm lifts out with -z, a right
one with +z). The character faces +z.

Clips are written as key poses; the tool writes each clip's keys per joint
into Animators/Poses/<graph>.json, and the game blends between them (eased
between the keys of a clip that does not loop, straight for a loop).
"""

import math

from models import part, shade

# --- The template ---------------------------------------------------------------

BASE = ["Hips", "Spine", "Head", "Left Upper Arm", "Left Lower Arm", "Right Upper Arm",
        "Right Lower Arm", "Left Upper Leg", "Left Lower Leg", "Right Upper Leg",
        "Right Lower Leg"]
SHORT = {"hips": "Hips", "spine": "Spine", "head": "Head",
         "lua": "Left Upper Arm", "lla": "Left Lower Arm",
         "rua": "Right Upper Arm", "rla": "Right Lower Arm",
         "lul": "Left Upper Leg", "lll": "Left Lower Leg",
         "rul": "Right Upper Leg", "rll": "Right Lower Leg"}
MIRROR = {"lua": "rua", "lla": "rla", "lul": "rul", "lll": "rll"}
MIRROR.update({v: k for k, v in MIRROR.items()})


class Build:
    """Sizes of a body, in units (1 = a metre)."""

    def __init__(self, ground, hip, torso, torso_width, torso_depth, shoulder, upper_arm,
                 lower_arm, limb, upper_leg, lower_leg, leg, head, hip_width):
        self.ground = ground          # where the soles stand, in the model's space
        self.hip = hip                # hip pivot above the soles
        self.torso = torso            # torso length from the spine pivot
        self.torso_width = torso_width
        self.torso_depth = torso_depth
        self.shoulder = shoulder      # shoulder pivot from the middle
        self.upper_arm = upper_arm
        self.lower_arm = lower_arm
        self.limb = limb              # arm thickness
        self.upper_leg = upper_leg
        self.lower_leg = lower_leg
        self.leg = leg                # leg thickness
        self.head = head              # head height
        self.hip_width = hip_width    # leg pivot from the middle


class Palette:
    def __init__(self, top, sleeve, forearm, legs, skin, hair, shoe, sole):
        self.top, self.sleeve, self.forearm, self.legs = top, sleeve, forearm, legs
        self.skin, self.hair, self.shoe, self.sole = skin, hair, shoe, sole


def joint(name, parent, position):
    return {"name": name, "parent": parent, "position": [round(v, 4) for v in position]}


def on(joint_name, shape, position, size, color, rotation=(0, 0, 0)):
    p = part(shape, [round(v, 4) for v in position], [round(v, 4) for v in size], color,
             rotation)
    p["joint"] = joint_name
    return p


def humanoid(b, c, piece):
    """The joints and parts of a character; `piece` adds its distinctive parts."""
    ankle = 0.1  # the foot's pivot above the sole
    leg_top = b.hip - 0.04
    spine = 0.06
    joints = [
        joint("Hips", "", (0, b.ground + b.hip, 0)),
        joint("Spine", "Hips", (0, spine, 0)),
        joint("Head", "Spine", (0, b.torso - 0.02, 0)),
        joint("Back", "Spine", (0, b.torso * 0.55, -b.torso_depth / 2 - 0.03)),
    ]
    for side, x in (("Left", -1), ("Right", 1)):
        joints += [
            joint(f"{side} Upper Arm", "Spine", (x * b.shoulder, b.torso - 0.1, 0)),
            joint(f"{side} Lower Arm", f"{side} Upper Arm", (0, -b.upper_arm, 0)),
            joint(f"{side} Hand", f"{side} Lower Arm", (0, -b.lower_arm, 0)),
        ]
    for side, x in (("Left", -1), ("Right", 1)):
        joints += [
            joint(f"{side} Upper Leg", "Hips", (x * b.hip_width, -0.04, 0)),
            joint(f"{side} Lower Leg", f"{side} Upper Leg", (0, -b.upper_leg, 0)),
            joint(f"{side} Foot", f"{side} Lower Leg", (0, -(leg_top - b.upper_leg - ankle), 0)),
        ]
    lower_leg = leg_top - b.upper_leg - ankle
    parts = [
        on("Hips", "Box", (0, -0.03, 0), (b.hip_width * 2 + b.leg + 0.02, 0.2, b.torso_depth * 0.85),
           c.legs),
        on("Spine", "Capsule", (0, b.torso * 0.46, 0),
           (b.torso_width, b.torso * 0.98, b.torso_depth), c.top),
        on("Head", "Cylinder", (0, 0.05, 0), (0.12, 0.12, 0.12), c.skin),
        on("Head", "Sphere", (0, b.head * 0.55, 0.01), (b.head * 0.9, b.head, b.head * 0.9), c.skin),
        on("Head", "Sphere", (0, b.head * 0.74, -0.025), (b.head * 0.96, b.head * 0.62, b.head * 0.95),
           c.hair),
        # the eyes, so that the face reads as one
        on("Head", "Sphere", (-0.055, b.head * 0.6, b.head * 0.42), (0.04, 0.05, 0.02),
           (0.1, 0.1, 0.12)),
        on("Head", "Sphere", (0.055, b.head * 0.6, b.head * 0.42), (0.04, 0.05, 0.02),
           (0.1, 0.1, 0.12)),
    ]
    for side in ("Left", "Right"):
        parts += [
            on(f"{side} Upper Arm", "Capsule", (0, -b.upper_arm * 0.45, 0),
               (b.limb * 1.15, b.upper_arm + b.limb * 0.6, b.limb * 1.15), c.sleeve),
            on(f"{side} Lower Arm", "Capsule", (0, -b.lower_arm * 0.45, 0),
               (b.limb, b.lower_arm + b.limb * 0.3, b.limb), c.forearm),
            on(f"{side} Hand", "Sphere", (0, -0.04, 0.01), (b.limb * 1.05, b.limb * 1.15, b.limb),
               c.skin),
            on(f"{side} Upper Leg", "Capsule", (0, -b.upper_leg * 0.45, 0),
               (b.leg, b.upper_leg + b.leg * 0.5, b.leg), c.legs),
            on(f"{side} Lower Leg", "Capsule", (0, -lower_leg * 0.48, 0),
               (b.leg * 0.85, lower_leg + b.leg * 0.3, b.leg * 0.85), c.legs),
            on(f"{side} Foot", "Box", (0, -0.045, 0.05), (b.leg * 0.9, 0.11, 0.3), c.shoe),
            on(f"{side} Foot", "Box", (0, -0.09, 0.05), (b.leg * 0.95, 0.025, 0.31), c.sole),
        ]
    return {"joints": joints, "parts": parts + piece(b, c)}


# --- The runner and the boss ------------------------------------------------------

# The game holds the runner's model 0.1 above its feet, so the soles stand
# 0.1 below the model's origin.
RUNNER_BUILD = Build(ground=-0.1, hip=0.92, torso=0.6, torso_width=0.44, torso_depth=0.28,
                     shoulder=0.25, upper_arm=0.28, lower_arm=0.27, limb=0.12, upper_leg=0.4,
                     lower_leg=0.38, leg=0.18, head=0.33, hip_width=0.11)
# A colour no floor uses: magenta over violet, so the runner reads at a glance.
RUNNER_COLOURS = Palette(top=(0.93, 0.16, 0.62), sleeve=(0.93, 0.16, 0.62),
                         forearm=(0.96, 0.76, 0.6), legs=(0.42, 0.13, 0.66),
                         skin=(0.96, 0.76, 0.6), hair=(0.22, 0.13, 0.08),
                         shoe=(0.96, 0.96, 0.96), sole=(0.35, 0.35, 0.38))
RUNNER_CAP = (1.0, 0.8, 0.12)

# A head taller and broader than the runner, in a dark suit.
BOSS_BUILD = Build(ground=0.0, hip=1.02, torso=0.74, torso_width=0.72, torso_depth=0.42,
                   shoulder=0.37, upper_arm=0.34, lower_arm=0.33, limb=0.17, upper_leg=0.48,
                   lower_leg=0.44, leg=0.24, head=0.38, hip_width=0.15)
BOSS_COLOURS = Palette(top=(0.22, 0.23, 0.27), sleeve=(0.22, 0.23, 0.27),
                       forearm=(0.22, 0.23, 0.27), legs=(0.2, 0.21, 0.25),
                       skin=(0.91, 0.74, 0.62), hair=(0.55, 0.55, 0.58),
                       shoe=(0.08, 0.08, 0.09), sole=(0.05, 0.05, 0.05))
BOSS_TIE = (0.78, 0.08, 0.1)
WHITE = (0.96, 0.96, 0.96)


def runner_piece(b, c):
    """A yellow cap with its peak forward, and a white band across the chest."""
    return [
        on("Head", "Sphere", (0, b.head * 0.86, 0), (b.head * 1.02, b.head * 0.5, b.head * 1.02),
           RUNNER_CAP),
        on("Head", "Box", (0, b.head * 0.8, b.head * 0.5), (b.head * 0.8, 0.03, 0.16), RUNNER_CAP),
        on("Spine", "Box", (0, b.torso * 0.62, b.torso_depth / 2 + 0.005), (0.3, 0.06, 0.03), WHITE),
    ]


def boss_piece(b, c):
    """The white shirt's collar, a red tie down the front and a broad belly."""
    front = b.torso_depth / 2
    return [
        on("Spine", "Box", (0, b.torso * 0.8, front - 0.02), (0.26, 0.2, 0.05), WHITE),
        on("Spine", "Box", (0, b.torso * 0.55, front + 0.01), (0.1, b.torso * 0.55, 0.03), BOSS_TIE),
        on("Spine", "Box", (0, b.torso * 0.84, front + 0.015), (0.13, 0.08, 0.035), BOSS_TIE),
        on("Spine", "Sphere", (0, b.torso * 0.25, 0.06), (b.torso_width * 0.95, b.torso * 0.5,
                                                         b.torso_depth * 1.05), c.top),
        # heavy brows
        on("Head", "Box", (0, b.head * 0.7, b.head * 0.43), (0.22, 0.035, 0.03), (0.3, 0.3, 0.32)),
    ]


# --- The other characters ----------------------------------------------------------
# Each is told apart from the others at a glance, in the showcase and from the
# run camera behind: its colours (no two share a top), its outline (a build of
# its own: taller, slighter, broader) and one piece of its own on the head.
# The soles stand where the runner's do, so every clip of the runner's graph
# fits every body.

# Theo: tall and lanky, a green hoodie with its hood down, big orange headphones.
THEO_BUILD = Build(ground=-0.1, hip=0.98, torso=0.63, torso_width=0.41, torso_depth=0.27,
                   shoulder=0.235, upper_arm=0.3, lower_arm=0.29, limb=0.11, upper_leg=0.43,
                   lower_leg=0.41, leg=0.165, head=0.32, hip_width=0.105)
THEO_COLOURS = Palette(top=(0.1, 0.74, 0.36), sleeve=(0.1, 0.74, 0.36),
                       forearm=(0.1, 0.74, 0.36), legs=(0.13, 0.2, 0.44),
                       skin=(0.55, 0.36, 0.24), hair=(0.07, 0.05, 0.04),
                       shoe=(0.9, 0.16, 0.12), sole=(0.96, 0.96, 0.96))
THEO_PHONES = (1.0, 0.52, 0.08)


def theo_piece(b, c):
    """Headphones: a band over the crown and a cup over each ear; the hood at the neck."""
    h = b.head
    band = (0.16, 0.16, 0.18)
    return [
        on("Head", "Box", (0, h * 1.03, 0), (h * 0.98, 0.045, 0.07), band),
        on("Head", "Box", (-h * 0.49, h * 0.82, 0), (0.045, h * 0.45, 0.07), band),
        on("Head", "Box", (h * 0.49, h * 0.82, 0), (0.045, h * 0.45, 0.07), band),
        on("Head", "Cylinder", (-h * 0.5, h * 0.58, 0), (0.17, 0.09, 0.17), THEO_PHONES,
           (0, 0, 90)),
        on("Head", "Cylinder", (h * 0.5, h * 0.58, 0), (0.17, 0.09, 0.17), THEO_PHONES,
           (0, 0, 90)),
        on("Spine", "Capsule", (0, b.torso * 0.95, -b.torso_depth * 0.38),
           (0.14, b.torso_width * 0.8, 0.14), shade(c.top, 0.8), (0, 0, 90)),
        # the hoodie's pocket and strings
        on("Spine", "Box", (0, b.torso * 0.3, b.torso_depth / 2), (0.26, 0.12, 0.03),
           shade(c.top, 0.8)),
        on("Spine", "Box", (-0.05, b.torso * 0.78, b.torso_depth / 2 + 0.005), (0.02, 0.16, 0.02),
           WHITE),
        on("Spine", "Box", (0.05, b.torso * 0.78, b.torso_depth / 2 + 0.005), (0.02, 0.16, 0.02),
           WHITE),
    ]


# Priya: slight, a sunflower-yellow top over teal trousers, a long ponytail and
# round glasses.
PRIYA_BUILD = Build(ground=-0.1, hip=0.9, torso=0.57, torso_width=0.38, torso_depth=0.25,
                    shoulder=0.22, upper_arm=0.27, lower_arm=0.26, limb=0.105, upper_leg=0.39,
                    lower_leg=0.37, leg=0.16, head=0.33, hip_width=0.1)
PRIYA_COLOURS = Palette(top=(1.0, 0.8, 0.1), sleeve=(1.0, 0.8, 0.1),
                        forearm=(0.8, 0.56, 0.4), legs=(0.04, 0.55, 0.58),
                        skin=(0.8, 0.56, 0.4), hair=(0.1, 0.06, 0.05),
                        shoe=(0.12, 0.12, 0.14), sole=(0.3, 0.3, 0.32))
FRAMES = (0.12, 0.12, 0.14)


def priya_piece(b, c):
    """A ponytail from the crown down the back of the neck, round glasses, a bow."""
    h = b.head
    bow = (0.9, 0.12, 0.35)
    return [
        on("Head", "Sphere", (0, h * 0.86, -h * 0.42), (0.14, 0.14, 0.14), c.hair),
        on("Head", "Capsule", (0, h * 0.5, -h * 0.56), (0.11, h * 0.9, 0.1), c.hair, (18, 0, 0)),
        on("Head", "Capsule", (0, h * 0.08, -h * 0.6), (0.09, h * 0.5, 0.085), c.hair, (5, 0, 0)),
        on("Head", "Box", (0, h * 0.86, -h * 0.48), (0.16, 0.07, 0.05), bow),
        # the glasses: two rims, a bridge
        on("Head", "Cylinder", (-0.065, h * 0.6, h * 0.45), (0.09, 0.02, 0.09), FRAMES, (90, 0, 0)),
        on("Head", "Cylinder", (0.065, h * 0.6, h * 0.45), (0.09, 0.02, 0.09), FRAMES, (90, 0, 0)),
        on("Head", "Cylinder", (-0.065, h * 0.6, h * 0.455), (0.065, 0.022, 0.065),
           (0.85, 0.92, 0.98), (90, 0, 0)),
        on("Head", "Cylinder", (0.065, h * 0.6, h * 0.455), (0.065, 0.022, 0.065),
           (0.85, 0.92, 0.98), (90, 0, 0)),
        on("Head", "Box", (0, h * 0.62, h * 0.46), (0.05, 0.015, 0.02), FRAMES),
    ]


# Bruno: broad and stocky, a blue work shirt under a high-visibility vest, a
# white hard hat and a red beard.
BRUNO_BUILD = Build(ground=-0.1, hip=0.86, torso=0.6, torso_width=0.56, torso_depth=0.35,
                    shoulder=0.31, upper_arm=0.27, lower_arm=0.26, limb=0.145, upper_leg=0.37,
                    lower_leg=0.35, leg=0.21, head=0.34, hip_width=0.13)
BRUNO_COLOURS = Palette(top=(0.16, 0.36, 0.86), sleeve=(0.16, 0.36, 0.86),
                        forearm=(0.93, 0.72, 0.58), legs=(0.5, 0.43, 0.28),
                        skin=(0.93, 0.72, 0.58), hair=(0.66, 0.26, 0.1),
                        shoe=(0.36, 0.22, 0.1), sole=(0.15, 0.1, 0.06))
HARD_HAT = (0.98, 0.98, 0.96)
HI_VIS = (0.82, 0.96, 0.12)


def bruno_piece(b, c):
    """The hard hat with its brim, the vest's panels and silver bands, the beard."""
    h = b.head
    front, back = b.torso_depth / 2, -b.torso_depth / 2
    silver = (0.78, 0.8, 0.84)
    parts = [
        on("Head", "Sphere", (0, h * 0.92, 0), (h * 1.08, h * 0.62, h * 1.1), HARD_HAT),
        on("Head", "Cylinder", (0, h * 0.8, 0.02), (h * 1.3, 0.03, h * 1.34), HARD_HAT),
        on("Head", "Box", (0, h * 1.2, 0), (0.05, 0.05, h * 0.9), shade(HARD_HAT, 0.85)),
        on("Head", "Sphere", (0, h * 0.3, h * 0.3), (h * 0.75, h * 0.45, h * 0.45), c.hair),
    ]
    for z, sign in ((front + 0.01, 1), (back - 0.01, -1)):
        parts += [
            on("Spine", "Box", (-b.torso_width * 0.27, b.torso * 0.52, z),
               (b.torso_width * 0.36, b.torso * 0.78, 0.03), HI_VIS),
            on("Spine", "Box", (b.torso_width * 0.27, b.torso * 0.52, z),
               (b.torso_width * 0.36, b.torso * 0.78, 0.03), HI_VIS),
            on("Spine", "Box", (0, b.torso * 0.36, z + sign * 0.005),
               (b.torso_width * 0.92, 0.05, 0.03), silver),
            on("Spine", "Box", (0, b.torso * 0.6, z + sign * 0.005),
               (b.torso_width * 0.92, 0.05, 0.03), silver),
        ]
    return parts


# The boss who chases some of them: as tall and broad as the other, in a
# plum suit, her grey hair in a high bun, a string of pearls.
BOSS_FEMALE_BUILD = Build(ground=0.0, hip=1.0, torso=0.72, torso_width=0.66, torso_depth=0.4,
                          shoulder=0.35, upper_arm=0.34, lower_arm=0.33, limb=0.16,
                          upper_leg=0.47, lower_leg=0.43, leg=0.23, head=0.37, hip_width=0.14)
BOSS_FEMALE_COLOURS = Palette(top=(0.36, 0.1, 0.24), sleeve=(0.36, 0.1, 0.24),
                              forearm=(0.36, 0.1, 0.24), legs=(0.18, 0.08, 0.14),
                              skin=(0.86, 0.67, 0.56), hair=(0.62, 0.62, 0.66),
                              shoe=(0.08, 0.08, 0.09), sole=(0.05, 0.05, 0.05))


def boss_female_piece(b, c):
    """The bun, the white blouse's collar, a string of pearls, a broad skirt, stern brows."""
    h = b.head
    front = b.torso_depth / 2
    parts = [
        on("Head", "Sphere", (0, h * 1.12, -h * 0.12), (h * 0.55, h * 0.5, h * 0.55), c.hair),
        on("Spine", "Box", (0, b.torso * 0.84, front - 0.02), (0.22, 0.14, 0.05), WHITE),
        on("Hips", "Cylinder", (0, -0.14, 0), (b.hip_width * 2 + b.leg + 0.16, 0.36,
                                               b.torso_depth * 1.0), c.top),
        on("Head", "Box", (0, h * 0.7, h * 0.43), (0.2, 0.03, 0.03), (0.32, 0.3, 0.32)),
    ]
    for i in range(7):
        a = math.pi * (0.2 + 0.6 * i / 6)
        parts.append(on("Spine", "Sphere",
                        (math.cos(a) * 0.13, b.torso * 0.8 - math.sin(a) * 0.09, front + 0.02),
                        (0.045, 0.045, 0.045), (0.96, 0.94, 0.88)))
    return parts


# --- The pieces that ride on the runner ------------------------------------------
# Each is authored around the joint it rides on: "Left Hand" and "Right Hand"
# (the roll, the magnet), "Left Foot" and "Right Foot" (the power shoes,
# around the ankle), "Back" (the jetpack); the hover board lies under the
# model's origin, under the soles.

def props():
    m = {}
    m["Paper Roll"] = [
        part("Cylinder", (0, 0, 0), (0.16, 0.2, 0.16), (0.95, 0.95, 0.95), (0, 0, 90)),
        part("Cylinder", (0, 0, 0), (0.06, 0.205, 0.06), (0.6, 0.5, 0.4), (0, 0, 90)),
    ]
    red, tip = (0.9, 0.1, 0.1), (0.85, 0.85, 0.88)
    m["Magnet"] = [
        part("Box", (-0.07, 0, 0.1), (0.06, 0.06, 0.2), red),
        part("Box", (0.07, 0, 0.1), (0.06, 0.06, 0.2), red),
        part("Box", (0, 0, 0), (0.2, 0.06, 0.06), red),
        part("Box", (-0.07, 0, 0.22), (0.06, 0.06, 0.05), tip),
        part("Box", (0.07, 0, 0.22), (0.06, 0.06, 0.05), tip),
    ]
    blue, pale = (0.15, 0.45, 0.95), (0.85, 0.9, 1.0)
    m["Power Shoe"] = [
        part("Box", (0, -0.02, 0.05), (0.22, 0.16, 0.34), blue),
        part("Box", (0, -0.09, 0.05), (0.24, 0.04, 0.36), pale),
        part("Cylinder", (0, 0.1, -0.03), (0.2, 0.1, 0.2), blue),
    ]
    orange, grey = (1.0, 0.5, 0.1), (0.3, 0.3, 0.33)
    m["Jetpack"] = [
        part("Capsule", (-0.11, -0.02, -0.08), (0.18, 0.55, 0.18), orange),
        part("Capsule", (0.11, -0.02, -0.08), (0.18, 0.55, 0.18), orange),
        part("Box", (0, 0.01, -0.01), (0.34, 0.3, 0.06), grey),
        part("Cylinder", (-0.11, -0.34, -0.08), (0.1, 0.1, 0.1), grey),
        part("Cylinder", (0.11, -0.34, -0.08), (0.1, 0.1, 0.1), grey),
    ]
    cyan, stripe = (0.1, 0.85, 0.85), (1.0, 0.95, 0.3)
    m["Hover Board"] = [
        part("Box", (0, -0.05, 0), (0.5, 0.06, 1.1), cyan),
        part("Cylinder", (0, -0.05, 0.55), (0.5, 0.06, 0.5), cyan),
        part("Cylinder", (0, -0.05, -0.55), (0.5, 0.06, 0.5), cyan),
        part("Box", (0, -0.015, 0), (0.12, 0.02, 1.3), stripe),
    ]
    return m


# --- Poses -----------------------------------------------------------------------

def P(**turns):
    """A pose: short joint names to [x, y, z] turns (a bare number is x)."""
    out = {}
    for key, value in turns.items():
        out[key] = tuple(value) if isinstance(value, (tuple, list)) else (value, 0, 0)
    return out


def mirrored(pose):
    out = {}
    for key, (x, y, z) in pose.items():
        out[MIRROR.get(key, key)] = (x, -y, -z)
    return out


def mix(a, b, t):
    keys = set(a) | set(b)
    return {k: tuple(p + (q - p) * t for p, q in zip(a.get(k, (0, 0, 0)), b.get(k, (0, 0, 0))))
            for k in keys}


def over(base, **turns):
    out = dict(base)
    out.update(P(**turns))
    return out


def clip(name, keys, fade=0.12, hold=None, joints=None):
    """keys: (phase, pose, height or None). `joints`: the short names the clip
    moves (all of the base by default); a joint a key leaves out rests there."""
    names = joints if joints is not None else list(SHORT)
    out = {"clip": name, "fade": fade}
    if hold:
        out["hold"] = list(hold)
    if any(h is not None for _, _, h in keys):
        out["height"] = steady([[round(p, 4), round(h or 0.0, 3) + 0.0] for p, _, h in keys])
    out["joints"] = {
        SHORT[n]: steady([[round(p, 4)] + [round(v, 1) + 0.0 for v in pose.get(n, (0, 0, 0))]
                          for p, pose, _ in keys])
        for n in names
    }
    return out


def steady(keys):
    """A track that never changes is one key."""
    if all(k[1:] == keys[0][1:] for k in keys):
        return [[0.0] + keys[0][1:]]
    return keys


def cycle(name, samples, at, fade=0.12, joints=None):
    """A loop sampled evenly: at(angle) gives (pose, height) for 0..2 pi."""
    keys = []
    for i in range(samples + 1):
        a = 2 * math.pi * i / samples
        pose, height = at(a)
        keys.append((i / samples, pose, height))
    return clip(name, keys, fade, joints=joints)


# --- The runner's clips ------------------------------------------------------------

def run_pose(a, lean=12.0, stride=38.0):
    s, c = math.sin(a), math.cos(a)
    return P(hips=(0, 6 * s, 0), spine=(lean, -12 * s, 0), head=(-6, 6 * s, 0),
             lul=-stride * s, lll=18 + 62 * max(0.0, c),
             rul=stride * s, rll=18 + 62 * max(0.0, -c),
             lua=(45 * s, 0, -8), lla=-75 + 10 * s,
             rua=(-45 * s, 0, 8), rla=-75 - 10 * s)


def run_height(a):
    return 0.035 * math.cos(2 * a)


RUN_MID = run_pose(0.0)
RUN_MID_OTHER = run_pose(math.pi)

CROUCH = P(hips=10, spine=20, lul=-32, lll=55, rul=-12, rll=45, lua=40, lla=-30, rua=40, rla=-30)
PUSH = P(hips=4, spine=6, lul=-22, lll=12, rul=16, rll=25, lua=(-120, 0, -10), lla=-20,
         rua=(-120, 0, 10), rla=-20)
TUCK = P(hips=12, spine=26, head=-8, lul=-100, lll=125, rul=-88, rll=118,
         lua=(-45, 0, -28), lla=-65, rua=(-45, 0, 28), rla=-65)
LANDING = P(hips=6, spine=18, lul=-32, lll=42, rul=-22, rll=36, lua=(-22, 0, -38), lla=-40,
            rua=(-22, 0, 38), rla=-40)
# Lying back on the floor, the legs out ahead, low enough to pass under a bar at 1.0.
SLIDE = P(hips=-80, spine=12, head=38, lul=(-4, 0, -4), lll=6, rul=(-26, 0, 4), rll=72,
          lua=(48, 0, -32), lla=-20, rua=(-65, 0, 18), rla=-35)
SLIDE_LOW = -0.6
FLIGHT = P(hips=38, spine=8, head=-34, lul=14, lll=38, rul=26, rll=62,
           lua=(30, 0, -24), lla=-25, rua=(30, 0, 24), rla=-25)
# A snowboarder's stance, turned across the board.
STANCE = P(hips=(0, 62, 0), spine=(8, -45, 0), lul=(-16, 0, -18), lll=34, rul=(-16, 0, 18),
           rll=34, lua=(-10, 0, -58), rua=(-10, 0, 58))
# The bent, spread legs lift the soles; the hips sink as much, so the soles
# stay on the board.
STANCE_LOW = -0.07
STAND = P(lua=(0, 0, -6), lla=-10, rua=(0, 0, 6), rla=-10, lul=(0, 0, -3), rul=(0, 0, 3))
# Ready to run, the roll held in the left hand.
READY = P(hips=10, spine=18, head=-6, lul=-26, lll=46, rul=-18, rll=40,
          lua=(-32, 0, -8), lla=-72, rua=(18, 0, 12), rla=-80)
LOOK_BACK = P(spine=(12, -28, 0), head=(4, -78, 0))
ARMS_UP = P(lua=(-10, 0, -150), lla=-10, rua=(-10, 0, 150), rla=-10)


def runner_clips():
    c = []
    c.append(cycle("Idle", 4, lambda a: (over(STAND, spine=2 + 2 * math.sin(a),
                                                head=-2 * math.sin(a)), 0.01 * math.sin(a)),
                   fade=0.3))
    # The intro: the roll in hand, a glance back as the boss comes through the
    # door, a start, then ready to run; the menu breathes in that stance.
    holding = over(STAND, lua=(-40, 0, -6), lla=-65)
    ready_in = over(READY, spine=22, head=-3)
    c.append(clip("Drama", [
        (0.0, holding, 0.0),
        (0.24, over(holding, head=(0, 20, 0)), 0.0),
        (0.32, over(holding, spine=(4, -30, 0), head=(6, -78, 0)), 0.0),
        (0.46, over(holding, spine=(4, -30, 0), head=(6, -78, 0)), 0.0),
        (0.55, over(holding, spine=-10, head=-10, lua=(-60, 0, -30), rua=(-45, 0, 35),
                    rla=-40), 0.06),
        (0.68, READY, -0.12),
        (0.8, READY, -0.12),
        (0.9, ready_in, -0.145),
        (1.0, READY, -0.12),
    ], fade=0.3, hold=(0.8, 1.0)))
    throw_keys = [
        (0.0, over(RUN_MID, rua=(-170, 0, 10), rla=-60, spine=(4, 25, 0), lua=(-30, 0, -8)), None),
        (0.35, over(RUN_MID, rua=(-80, 0, 6), rla=-5, spine=(16, -20, 0), lua=(30, 0, -8)), None),
        (1.0, over(RUN_MID, rua=(-20, 0, 8), rla=-70), None),
    ]
    c.append(clip("Drama Throw", throw_keys, fade=0.08))
    c.append(clip("Starting Reaction", [
        (0.0, READY, -0.12),
        (0.4, over(READY, rua=(-160, 0, 20), rla=-30, head=-15), -0.05),
        (0.7, over(READY, rua=(-60, 0, 10), rla=-90), -0.12),
        (1.0, RUN_MID, 0.0),
    ], fade=0.2))
    c.append(cycle("Run", 8, lambda a: (run_pose(a), run_height(a)), fade=0.14))
    c.append(clip("Slide Down", [(0.0, RUN_MID, 0.0), (1.0, SLIDE, SLIDE_LOW)], fade=0.04))
    c.append(cycle("Sliding", 4, lambda a: (over(SLIDE, rua=(-65 + 6 * math.sin(a), 0, 18),
                                                  head=38 + 3 * math.sin(a)), SLIDE_LOW),
                   fade=0.04))
    c.append(clip("Slide Up", [(0.0, SLIDE, SLIDE_LOW), (1.0, RUN_MID_OTHER, 0.0)], fade=0.04))
    roll = [(i / 4, over(TUCK, hips=(12 + 90 * i, 0, 0)), -0.35 if 0 < i < 4 else -0.2)
            for i in range(5)]
    c.append(clip("Slide Roll", roll, fade=0.06))
    c.append(clip("Jump Up", [(0.0, CROUCH, -0.1), (0.35, PUSH, 0.05), (1.0, TUCK, 0.22)],
                  fade=0.05))
    flip = [(0.0, PUSH, 0.05)] + [
        (0.2 + 0.2 * i, over(TUCK, hips=(40 + 97 * i, 0, 0)), 0.3) for i in range(4)
    ] + [(1.0, over(LANDING, hips=(366, 0, 0)), 0.0)]
    c.append(clip("Super Jump Up", flip, fade=0.05))
    c.append(cycle("Jump Stay", 2, lambda a: (over(TUCK, spine=26 + 3 * math.sin(a)), 0.22),
                   fade=0.08))
    c.append(clip("Jump Fall", [
        (0.0, TUCK, 0.22),
        (0.5, P(hips=6, spine=14, lul=-52, lll=55, rul=-32, rll=44, lua=(-30, 0, -70), lla=-20,
                rua=(-30, 0, 70), rla=-20), 0.06),
        (1.0, LANDING, -0.06),
    ], fade=0.08))
    lean_left = over(RUN_MID, hips=(0, 6, 10), spine=(12, 0, 12), head=(-6, 0, -10),
                     lul=(-20, 0, -16), rul=(20, 0, -10), lua=(20, 0, -38), rua=(-20, 0, 22))
    c.append(clip("Lane Switch Left", [(0.0, RUN_MID, None), (0.5, lean_left, None),
                                       (1.0, lean_left, None)], fade=0.06))
    c.append(clip("Lane Switch Right", [(0.0, RUN_MID_OTHER, None),
                                        (0.5, mirrored(lean_left), None),
                                        (1.0, mirrored(lean_left), None)], fade=0.06))
    stagger = over(RUN_MID, spine=42, head=24, lua=(-110, 0, -45), lla=-30, rua=(-60, 0, 60),
                   rla=-20, lul=-45, lll=60)
    c.append(clip("Front Stumble", [(0.0, RUN_MID, 0.0), (0.3, stagger, -0.1),
                                    (1.0, RUN_MID, 0.0)], fade=0.05))
    side = over(lean_left, spine=(20, 0, 28), head=(10, 0, -20), lua=(-40, 0, -80),
                rua=(-90, 0, 30))
    c.append(clip("Side Stumble Left", [(0.0, RUN_MID, 0.0), (0.35, side, -0.05),
                                        (1.0, RUN_MID, 0.0)], fade=0.05))
    c.append(clip("Side Stumble Right", [(0.0, RUN_MID_OTHER, 0.0),
                                         (0.35, mirrored(side), -0.05),
                                         (1.0, RUN_MID_OTHER, 0.0)], fade=0.05))
    c.append(cycle("Flying", 4, lambda a: (over(FLIGHT, lul=14 + 10 * math.sin(a),
                                                 rul=26 - 10 * math.sin(a),
                                                 head=-34 + 4 * math.sin(a)),
                                            0.04 * math.sin(a)), fade=0.3))
    bank = over(FLIGHT, hips=(38, 0, 24), head=(-34, 0, -14))
    c.append(clip("Flying Lane Switch Left", [(0.0, FLIGHT, 0.0), (0.5, bank, 0.0),
                                              (1.0, FLIGHT, 0.0)], fade=0.08))
    c.append(clip("Flying Lane Switch Right", [(0.0, FLIGHT, 0.0), (0.5, mirrored(bank), 0.0),
                                               (1.0, FLIGHT, 0.0)], fade=0.08))
    c.append(clip("Fly To Land", [(0.0, FLIGHT, 0.0),
                                  (0.55, over(STAND, lua=(-20, 0, -50), rua=(-20, 0, 50)), 0.05),
                                  (0.85, LANDING, -0.1), (1.0, RUN_MID, 0.0)], fade=0.15))
    c.append(clip("Throw", throw_keys, fade=0.05))
    c.append(clip("Death", [
        (0.0, RUN_MID, 0.0),
        (0.22, P(hips=-18, spine=-30, head=-30, lua=(-150, 0, -30), lla=-20, rua=(-150, 0, 30),
                 rla=-20, lul=-45, lll=20, rul=-10, rll=40), 0.1),
        (0.55, P(hips=-58, spine=-10, head=-10, lua=(-120, 0, -60), rua=(-120, 0, 60),
                 lul=-30, lll=30, rul=-15, rll=50), -0.3),
        (1.0, P(hips=-88, head=12, lua=(-40, 0, -82), lla=-18, rua=(-40, 0, 82), rla=-18,
                lul=(-6, 0, -10), lll=14, rul=(-16, 0, 12), rll=36), -0.7),
    ], fade=0.05))
    cower = P(hips=32, spine=30, head=20, lul=-62, lll=102, rul=-52, rll=96,
              lua=(-160, 0, -22), lla=-110, rua=(-160, 0, 22), rla=-110)
    c.append(clip("Death By Boss", [
        (0.0, RUN_MID, 0.0),
        (0.18, over(RUN_MID, spine=-18, head=-25, lua=(-120, 0, -40), rua=(-120, 0, 40)), 0.08),
        (0.45, cower, -0.36),
        (0.6, cower, -0.36),
        (0.7, over(cower, spine=(36, 0, 4), hips=(32, 6, 0)), -0.38),
        (0.8, over(cower, spine=(28, 0, -4), hips=(32, -6, 0)), -0.34),
        (0.9, over(cower, spine=(35, 0, 3)), -0.37),
        (1.0, cower, -0.36),
    ], fade=0.05, hold=(0.6, 1.0)))
    squat = over(ARMS_UP, hips=10, lul=-32, lll=55, rul=-32, rll=55)
    air = over(ARMS_UP, lul=-20, lll=70, rul=-20, rll=70, head=-15)
    wave = over(STAND, lua=(-10, 0, -130), lla=-30, rua=(-10, 0, 165), rla=-10, head=-10)
    c.append(clip("Celebration", [
        (0.0, ARMS_UP, 0.0), (0.1, squat, -0.12), (0.22, air, 0.32), (0.34, squat, -0.12),
        (0.44, wave, 0.0), (0.56, ARMS_UP, 0.0), (0.66, squat, -0.12), (0.78, air, 0.32),
        (0.9, squat, -0.12), (1.0, ARMS_UP, 0.0),
    ], fade=0.25))
    return c


BOARD_JOINTS = ["hips", "spine", "lua", "rua", "lul", "lll", "rul", "rll"]


def runner_board_clips():
    hop = over(STANCE, lul=(-50, 0, -18), lll=80, rul=(-50, 0, 18), rll=80)
    return [
        clip("Board Off", [(0.0, {}, None)], fade=0.2, joints=[]),
        clip("Board Mount", [(0.0, hop, 0.12), (1.0, STANCE, STANCE_LOW)], fade=0.1,
             joints=BOARD_JOINTS),
        cycle("Board Ride", 4, lambda a: (over(STANCE, lua=(-10, 0, -58 + 8 * math.sin(a)),
                                               rua=(-10, 0, 58 + 8 * math.sin(a))),
                                          STANCE_LOW + 0.02 * math.sin(a)),
              fade=0.15, joints=BOARD_JOINTS),
        clip("Board Dismount", [(0.0, STANCE, STANCE_LOW), (0.5, hop, 0.15), (1.0, RUN_MID, 0.0)],
             fade=0.1, joints=BOARD_JOINTS),
    ]


def runner_head_clips():
    return [
        clip("Look Ahead", [(0.0, {}, None)], fade=0.15, joints=[]),
        clip("Look Back", [(0.0, P(spine=12), None), (0.3, LOOK_BACK, None),
                           (0.7, LOOK_BACK, None), (1.0, P(spine=12), None)],
             fade=0.08, joints=["spine", "head"]),
    ]


STUMBLE_JOINTS = ["spine", "head", "lua", "lla", "rua", "rla"]


def runner_stumble_clips():
    return [
        clip("Steady", [(0.0, {}, None)], fade=0.2, joints=[]),
        clip("Stumble", [
            (0.0, P(spine=14, lua=(10, 0, -8), lla=-75, rua=(-10, 0, 8), rla=-75), None),
            (0.22, P(spine=46, head=26, lua=(-110, 0, -48), lla=-30, rua=(-60, 0, 62), rla=-20),
             None),
            (0.5, P(spine=30, head=12, lua=(-40, 0, -72), lla=-40, rua=(-135, 0, 32), rla=-25),
             None),
            (1.0, P(spine=14, lua=(10, 0, -8), lla=-75, rua=(-10, 0, 8), rla=-75), None),
        ], fade=0.04, joints=STUMBLE_JOINTS),
    ]


# --- The boss's clips --------------------------------------------------------------

def boss_run(a):
    s, c = math.sin(a), math.cos(a)
    return P(hips=(0, 5 * s, 0), spine=(20, -8 * s, 0), head=(-14, 0, 0),
             lul=-34 * s, lll=16 + 56 * max(0.0, c), rul=34 * s, rll=16 + 56 * max(0.0, -c),
             lua=(-68 + 32 * s, 0, -10), lla=-28, rua=(-68 - 32 * s, 0, 10), rla=-28)


BOSS_MID = boss_run(0.0)
HANDS_ON_HIPS = P(lua=(8, 0, -38), lla=(0, 0, 88), rua=(8, 0, 38), rla=(0, 0, -88))
LOOM = P(hips=8, spine=22, head=-18, lul=-22, lll=28, rul=-22, rll=28,
         lua=(-55, 0, -16), lla=-35, rua=(-55, 0, 16), rla=-35)
RECOIL = P(hips=-16, spine=-34, head=-34, lua=(-150, 0, -52), lla=-20, rua=(-130, 0, 60),
           rla=-20, lul=-40, lll=30, rul=22, rll=40)


def boss_clips():
    c = []
    c.append(cycle("Idle", 4, lambda a: (over(HANDS_ON_HIPS, spine=2 + 2 * math.sin(a),
                                                head=(0, 12 * math.sin(a), 0)),
                                          0.01 * math.sin(a)), fade=0.3))

    def walk(a):
        s, co = math.sin(a), math.cos(a)
        return (P(hips=(0, 4 * s, 3 * s), spine=(6, -5 * s, -3 * s), head=-6,
                  lul=-26 * s, lll=6 + 36 * max(0.0, co), rul=26 * s,
                  rll=6 + 36 * max(0.0, -co), lua=(20 * s, 0, -8), lla=-18,
                  rua=(-20 * s, 0, 8), rla=-18), 0.025 * math.cos(2 * a))
    c.append(cycle("Entry Walk", 8, walk, fade=0.25))
    c.append(cycle("Preparation", 4, lambda a: (over(LOOM, lua=(-55 + 8 * math.sin(a), 0, -16),
                                                       rua=(-55 - 8 * math.sin(a), 0, 16)),
                                                 -0.08), fade=0.3))
    lunge = over(BOSS_MID, spine=44, head=-20, lua=(-100, 0, -10), lla=-10,
                 rua=(-100, 0, 10), rla=-10, lul=-50, lll=30, rul=30, rll=50)
    grab = over(lunge, spine=36, lua=(-80, 0, -6), lla=-50, rua=(-80, 0, 6), rla=-50)
    c.append(clip("Catch", [(0.0, BOSS_MID, 0.0), (0.5, lunge, -0.1), (1.0, grab, -0.08)],
                  fade=0.1))
    # Legs planted over the caught runner, the left hand holding on, the right
    # arm coming down at 0.3 and 0.8, where the clip's bumps are.
    planted = P(hips=12, spine=36, head=8, lul=(-26, 0, -12), lll=36, rul=(10, 0, 12), rll=30,
                lua=(-78, 0, -6), lla=-45)
    c.append(clip("Beating", [
        (0.0, over(planted, rua=(-168, 0, 10), rla=-40), -0.05),
        (0.3, over(planted, spine=44, rua=(-35, 0, 8), rla=-8), -0.1),
        (0.45, over(planted, rua=(-120, 0, 10), rla=-30), -0.06),
        (0.58, over(planted, rua=(-170, 0, 10), rla=-40), -0.05),
        (0.8, over(planted, spine=44, rua=(-35, 0, 8), rla=-8), -0.1),
        (0.92, over(planted, rua=(-140, 0, 10), rla=-35), -0.06),
        (1.0, over(planted, rua=(-168, 0, 10), rla=-40), -0.05),
    ], fade=0.3))
    c.append(cycle("Run", 8, lambda a: (boss_run(a), 0.04 * math.cos(2 * a)), fade=0.15))
    duck = over(BOSS_MID, hips=26, spine=40, head=16, lul=-72, lll=100, rul=-60, rll=96,
                lua=(-60, 0, -20), rua=(-60, 0, 20))
    c.append(clip("Dodge", [(0.0, BOSS_MID, 0.0), (0.4, duck, -0.45), (1.0, BOSS_MID, 0.0)],
                  fade=0.06))
    hop = over(BOSS_MID, lul=-60, lll=90, rul=-50, rll=85, lua=(-120, 0, -20), rua=(-120, 0, 20))
    c.append(clip("Jump", [(0.0, over(BOSS_MID, lll=50, rll=50), -0.1), (0.5, hop, 0.2),
                           (1.0, BOSS_MID, 0.0)], fade=0.06))
    back = over(RECOIL, spine=10, head=-5, lua=(-40, 0, -70), rua=(-40, 0, 70), lll=45, rll=45)
    c.append(clip("Hit", [(0.0, BOSS_MID, 0.0), (0.3, RECOIL, 0.1), (1.0, back, -0.1)],
                  fade=0.05))
    lean = over(BOSS_MID, hips=(0, 5, 10), spine=(20, 0, 12), head=(-14, 0, -10),
                lul=(-20, 0, -14), rul=(20, 0, -10))
    c.append(clip("Lane Switch Left", [(0.0, BOSS_MID, None), (0.5, lean, None),
                                       (1.0, lean, None)], fade=0.05))
    c.append(clip("Lane Switch Right", [(0.0, BOSS_MID, None), (0.5, mirrored(lean), None),
                                        (1.0, mirrored(lean), None)], fade=0.05))
    return c


def boss_banish_clips():
    return [
        clip("Chasing", [(0.0, {}, None)], fade=0.1, joints=[]),
        # A banish lasts about a fifth of a second before the boss is gone: the
        # blow shows at once.
        clip("Knocked Back", [(0.0, over(RECOIL, spine=-20), 0.05), (0.35, RECOIL, 0.12),
                              (1.0, over(RECOIL, spine=-10, lll=50, rll=50), -0.05)],
             fade=0.03),
    ]


# The playable characters (the catalogue, "Character Identifier", names them by
# their templates, which the game builds around these bodies) and the bosses.
MODELS = {
    "Runner": humanoid(RUNNER_BUILD, RUNNER_COLOURS, runner_piece),
    "Runner Theo": humanoid(THEO_BUILD, THEO_COLOURS, theo_piece),
    "Runner Priya": humanoid(PRIYA_BUILD, PRIYA_COLOURS, priya_piece),
    "Runner Bruno": humanoid(BRUNO_BUILD, BRUNO_COLOURS, bruno_piece),
    "Boss": humanoid(BOSS_BUILD, BOSS_COLOURS, boss_piece),
    "Boss Female": humanoid(BOSS_FEMALE_BUILD, BOSS_FEMALE_COLOURS, boss_female_piece),
}
PROPS = props()
POSES = {
    "Runner": runner_clips() + runner_board_clips() + runner_head_clips() + runner_stumble_clips(),
    "Boss": boss_clips() + boss_banish_clips(),
}
