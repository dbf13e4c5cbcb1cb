#!/usr/bin/env python3
"""Writes the road chunks of worlds 1 and 2, every world's start chunk and
every world's background chunks into assets/chunks/.

The road chunks of worlds 1 and 2 are made of world 0's ridden pieces (its
Normal chunks, which tests/gameplay/track/ChunkRideTest.cpp rides), set one
after another with a shorter flat between them: new combinations of the
same kickers, pits, gaps, glass, bridges and elements. Run it again after a
world 0 chunk changes:

    scripts/make-world-chunks.py
"""

import copy
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "chunks")
WORLD0 = os.path.join(ROOT, "world0")

# Flat road kept before and after each piece of a chunk (m).
LEAD_IN = {1: 7.0, 2: 5.0}
LEAD_OUT = {1: 3.5, 2: 2.5}
EDGE_EXTRA = 2.0
# Pieces whose first obstacle needs their whole run-up for speed.
FULL_RUN_UP = {"W0_Gauntlet"}

# name, world 0 pieces in riding order, difficulty
WORLD1 = [
    ("W1_KickerRollers", ["W0_Kicker", "W0_Rollers"], 1),
    ("W1_KickerDip", ["W0_Kicker", "W0_Dip"], 1),
    ("W1_LedgeKicker", ["W0_Ledge", "W0_Kicker"], 1),
    ("W1_KickerPit", ["W0_Kicker", "W0_Pit"], 2),
    ("W1_TablePit", ["W0_TableTop", "W0_Pit"], 2),
    ("W1_ValleyJump", ["W0_Valley", "W0_HillJump"], 2),
    ("W1_GlassPit", ["W0_GlassWall", "W0_Pit"], 3),
    ("W1_LiftKicker", ["W0_GravityLift", "W0_Kicker"], 3),
    ("W1_PadDoubleKicker", ["W0_JumpPadPit", "W0_DoubleKicker"], 3),
    ("W1_SpikeHurdle", ["W0_SpikeGap", "W0_Hurdle"], 4),
    ("W1_CannonSpike", ["W0_CannonPit", "W0_SpikeGap"], 4),
    ("W1_RollerGap", ["W0_BigRollers", "W0_SpikeGap"], 4),
    ("W1_BridgeGap", ["W0_FallingBridge", "W0_SpikeGap"], 5),
    ("W1_TwinGlass", ["W0_TwinPits", "W0_GlassWall"], 5),
    ("W1_PitsHurdle", ["W0_TwinPits", "W0_Hurdle"], 5),
    ("W1_RollerPits", ["W0_Rollers", "W0_TriplePits"], 5),
    ("W1_DropHurdle", ["W0_DropInGap", "W0_Hurdle"], 6),
    ("W1_BridgeMegaGap", ["W0_FallingBridge", "W0_MegaGap"], 6),
    ("W1_StepHurdles", ["W0_StepUp", "W0_HurdleRow"], 6),
]

WORLD2 = [
    ("W2_DipJump", ["W0_Dip", "W0_HillJump"], 2),
    ("W2_ValleyTable", ["W0_Valley", "W0_TableTop"], 2),
    ("W2_TripleKicker", ["W0_DoubleKicker", "W0_Kicker"], 2),
    ("W2_PitStep", ["W0_Pit", "W0_StepUp"], 3),
    ("W2_JumpSpike", ["W0_HillJump", "W0_SpikeGap"], 3),
    ("W2_MagnetDip", ["W0_MagnetHill", "W0_Dip"], 3),
    ("W2_HillLongGap", ["W0_Hill", "W0_LongGap"], 4),
    ("W2_TableTwinPits", ["W0_TableTop", "W0_TwinPits"], 4),
    ("W2_KickerLasers", ["W0_Kicker", "W0_LaserPits"], 4),
    ("W2_BoostRollers", ["W0_BoostGap", "W0_BigRollers"], 5),
    ("W2_DropDip", ["W0_DropInGap", "W0_Dip"], 5),
    ("W2_TriplePit", ["W0_TriplePits", "W0_Pit"], 5),
    ("W2_GlassDrop", ["W0_GlassWalls", "W0_DropInGap"], 5),
    ("W2_MegaDrop", ["W0_DropInGap", "W0_MegaGap"], 6),
    ("W2_SkyLongGap", ["W0_SkyStep", "W0_LongGap"], 6),
    ("W2_GauntletGap", ["W0_Gauntlet", "W0_SpikeGap"], 6),
    ("W2_Canyon", ["W0_DropInGap", "W0_TriplePits", "W0_Hurdle"], 6),
]


def load(name):
    with open(os.path.join(WORLD0, name + ".json")) as f:
        return json.load(f)


def component(prefab, kind):
    for c in prefab["root"]["components"]:
        if c["type"] == kind:
            return c
    raise KeyError(kind)


def ids_in(node, out):
    if isinstance(node, dict):
        if isinstance(node.get("id"), str):
            out.add(node["id"])
        for v in node.values():
            ids_in(v, out)
    elif isinstance(node, list):
        for v in node:
            ids_in(v, out)
    return out


def rename(node, names):
    """Gives the ids of one piece (and the references to them) a prefix, so
    two pieces with elements never share an id."""
    if isinstance(node, dict):
        for k, v in list(node.items()):
            if k in ("id", "ref") and isinstance(v, str) and v in names:
                node[k] = names[v]
            else:
                rename(v, names)
    elif isinstance(node, list):
        for v in node:
            rename(v, names)


def shift_point(p, dx):
    return [round(p[0] + dx, 3), p[1]]


def trim_lead_in(road, keep):
    """x where the piece's own flat start is cut to `keep` metres."""
    first = road[0]["points"]
    if len(first) >= 2 and first[0][1] == 0 and first[1][1] == 0 and first[1][0] - first[0][0] > keep:
        return first[1][0] - keep
    return first[0][0]


def things_x(prefab, layout, side):
    """The first (side -1) or last (side +1) x that an element, obstacle,
    trigger or gem reaches."""
    xs = [c.get("position", [0, 0])[0] for c in prefab["root"].get("children", [])]
    xs += [o["position"][0] + side * o["size"][0] / 2 for o in layout.get("obstacles", [])]
    xs += [t["position"][0] + side * t["size"][0] / 2 for t in layout.get("triggers", [])]
    xs += [p[0] for line in layout.get("gems", []) for p in line]
    if not xs:
        return side * -float("inf")
    return min(xs) if side < 0 else max(xs)


def trim_lead_out(road, keep, not_before):
    last = road[-1]["points"]
    # Not short of any point before it (a landing may be drawn backwards),
    # nor of what stands on the run-out.
    reach = max(p[0] for piece in road for p in piece["points"][:-1] if p is not last[-1])
    reach = max(reach, not_before - keep)
    if len(last) >= 2 and last[-1][1] == 0 and last[-2][1] == 0 and last[-1][0] - max(last[-2][0], reach) > keep:
        last[-1] = [max(last[-2][0], reach) + keep, 0]


def combine(name, parts, difficulty, world):
    road, obstacles, triggers, gems, children, elements = [], [], [], [], [], []
    score = 0
    cursor = 0.0
    for index, part in enumerate(parts):
        prefab = load(part)
        prefix = "p%d_" % index
        rename(prefab, {i: prefix + i for i in ids_in(prefab, set())})
        chunk = component(prefab, "TrovikChunk")
        layout = component(prefab, "ChunkLayout")
        pieces = copy.deepcopy(layout["road"])
        # The chunk's own ends keep a little more: they meet another chunk.
        last = index + 1 == len(parts)
        trim_lead_out(pieces, LEAD_OUT[world] + (EDGE_EXTRA if last else 0.0), things_x(prefab, layout, +1) + 2.0)
        start = pieces[0]["points"][0][0]
        if part not in FULL_RUN_UP:
            # Never past an element, obstacle or trigger standing on the run-up.
            start = min(trim_lead_in(pieces, LEAD_IN[world] + (EDGE_EXTRA if index == 0 else 0.0)),
                        things_x(prefab, layout, -1) - 2.0)
            pieces[0]["points"][0] = [start, 0]
        dx = cursor - start
        for piece in pieces:
            piece["points"] = [shift_point(p, dx) for p in piece["points"]]
        base = len(road)
        road.extend(pieces)
        for o in layout.get("obstacles", []):
            o = copy.deepcopy(o)
            o["position"] = shift_point(o["position"], dx)
            obstacles.append(o)
        for t in layout.get("triggers", []):
            t = copy.deepcopy(t)
            t["position"] = shift_point(t["position"], dx)
            t["pieces"] = [base + i for i in t["pieces"]]
            triggers.append(t)
        for line in layout.get("gems", []):
            gems.append([shift_point(p, dx) for p in line])
        for child in prefab["root"].get("children", []):
            child = copy.deepcopy(child)
            pos = child.get("position", [0, 0])
            child["position"] = [round(pos[0] + dx, 3)] + pos[1:]
            children.append(child)
        elements.extend(chunk.get("chunkElements", []))
        score += chunk.get("maxAchievableChunkScore", 0)
        cursor = road[-1]["points"][-1][0]
    trovik = {"type": "TrovikChunk", "chunkType": "Normal", "difficulty": difficulty,
              "maxAchievableChunkScore": score}
    if elements:
        trovik["chunkElements"] = elements
    layout = {"type": "ChunkLayout", "road": road}
    if obstacles:
        layout["obstacles"] = obstacles
    if triggers:
        layout["triggers"] = triggers
    layout["gems"] = gems
    root = {"name": name, "components": [trovik, layout]}
    if children:
        root["children"] = children
    return {"type": "Prefab", "name": name, "root": root}


def start_chunk(name):
    """The road a run opens on: a short roll-out into world 0's flip ramp, a
    dip that gives the bike speed and a lip with time in the air for a flip,
    so a rider who holds on from the start still lands."""
    ramp = component(load("W0_Intro_Flip"), "ChunkLayout")["road"][0]["points"]
    # The ramp begins 8 m into its chunk; here 8 m after the spawn (x -6), on flat ground.
    points = [[-10, 0]] + [shift_point(p, -6) for p in ramp[1:-1]] + [[44, 0]]
    return {"type": "Prefab", "name": name, "root": {"name": name, "components": [
        {"type": "TrovikChunk", "chunkType": "Start", "difficulty": 0, "maxAchievableChunkScore": 20},
        {"type": "ChunkLayout", "road": [{"points": points}],
         "gems": [[[30.0, 1.4], [31.6, 2.3], [33.2, 3.0], [34.8, 3.5]]]}]}}


# ---- background ----

BG_LENGTH = 80.0
BG_STEP = 2.0
# Every piece of a world flattens out at the same height in each layer
# for the first and last few metres, so any two pieces meet at equal
# heights and slopes.
BG_FLAT_ENDS = 4.0


def bump(x, centre, half_width):
    d = abs(x - centre)
    return 0.0 if d >= half_width else 0.5 * (1.0 + math.cos(math.pi * d / half_width))


def ridge(base, hills):
    top = []
    steps = int(BG_LENGTH / BG_STEP)
    for i in range(steps + 1):
        x = i * BG_STEP
        y = base
        for centre, half_width, height in hills:
            y += height * bump(x, centre, half_width)
        top.append([round(x, 3), round(y, 4)])
    return top


def check_hills(hills):
    for centre, half_width, _ in hills:
        assert centre - half_width >= BG_FLAT_ENDS and centre + half_width <= BG_LENGTH - BG_FLAT_ENDS, hills


def background_chunk(name, layers):
    """layers: (base height, colour, [(centre, half width, height), ...]),
    farthest first."""
    children = [
        {"name": "Start", "id": "start", "position": [0, 0]},
        {"name": "End", "id": "end", "position": [BG_LENGTH, 0]},
    ]
    for index, (base, colour, hills) in enumerate(layers):
        check_hills(hills)
        depth = len(layers) - index
        points = [[0, -30.0]] + ridge(base, hills) + [[BG_LENGTH, -30.0]]
        children.append({"name": "Ridge %d" % index, "position": [0, 0, 10 * depth], "components": [{
            "type": "ShapeRenderer", "sortingOrder": -100 * depth, "shape": "Polygon", "points": points,
            "color": {"r": colour[0], "g": colour[1], "b": colour[2], "a": 1.0},
            "sortingLayerName": "Background"}]})
    return {"type": "Prefab", "name": name, "root": {"name": name, "components": [
        {"type": "TrovikChunk", "chunkType": "Normal", "difficulty": 1,
         "chunkStart": {"ref": "start"}, "chunkEnd": {"ref": "end"}}], "children": children}}


# Per world: layer bases and colours (far, middle, near), and per piece the
# hills of each layer.
BACKGROUNDS = {
    0: {
        "bases": [1.4, 1.0, 0.3],
        "colours": [(0.2, 0.1, 0.3), (0.27, 0.12, 0.36), (0.34, 0.14, 0.4)],
        "pieces": {
            "W0_BG_Hills": [[(22, 16, 3.5), (54, 20, 5.0)], [(30, 22, 3.0), (62, 12, 1.5)], [(20, 14, 1.2), (52, 18, 1.5)]],
            "W0_BG_Peaks": [[(16, 10, 6.0), (40, 9, 8.0), (64, 11, 5.5)], [(28, 14, 4.0), (58, 12, 3.0)], [(40, 20, 1.0)]],
            "W0_BG_Plain": [[(40, 30, 2.0)], [(24, 14, 1.0), (56, 16, 1.2)], [(18, 10, 0.5), (48, 12, 0.6), (68, 8, 0.4)]],
        },
    },
    1: {
        "bases": [3.2, 1.8, 0.7],
        "colours": [(0.06, 0.19, 0.21), (0.09, 0.27, 0.25), (0.13, 0.36, 0.27)],
        "pieces": {
            "W1_BG_Reeds": [[(20, 12, 2.5), (44, 10, 3.0), (66, 8, 2.0)], [(26, 10, 1.5), (50, 14, 2.0)], [(14, 6, 0.8), (30, 6, 1.0), (46, 6, 0.7), (62, 6, 0.9)]],
            "W1_BG_Mounds": [[(40, 30, 4.0)], [(22, 14, 2.5), (56, 16, 3.0)], [(34, 16, 0.9), (64, 8, 0.6)]],
            "W1_BG_Flats": [[(30, 20, 1.5), (60, 12, 1.0)], [(40, 24, 1.0)], [(20, 10, 0.4), (52, 14, 0.5)]],
        },
    },
    2: {
        "bases": [2.5, 1.2, 0.3],
        "colours": [(0.3, 0.12, 0.3), (0.42, 0.16, 0.32), (0.55, 0.22, 0.3)],
        "pieces": {
            "W2_BG_Mesas": [[(24, 14, 9.0), (58, 16, 11.0)], [(16, 10, 5.0), (44, 12, 6.0), (68, 8, 3.0)], [(30, 12, 1.5), (58, 10, 1.2)]],
            "W2_BG_Spires": [[(14, 7, 12.0), (32, 8, 15.0), (52, 7, 10.0), (68, 6, 8.0)], [(24, 12, 6.0), (54, 14, 7.0)], [(40, 18, 1.4)]],
            "W2_BG_Ravine": [[(20, 14, 6.0), (60, 14, 7.0)], [(40, 20, 3.5)], [(16, 9, 1.0), (40, 9, 0.8), (64, 9, 1.1)]],
        },
    },
}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def collection(name, chunks):
    return {"type": "ChunkCollection", "name": name, "chunks": chunks}


def write_backgrounds():
    for world, spec in BACKGROUNDS.items():
        folder = os.path.join(ROOT, "world%d" % world, "background")
        os.makedirs(folder, exist_ok=True)
        names = []
        for name, hills in spec["pieces"].items():
            layers = list(zip(spec["bases"], spec["colours"], hills))
            write(os.path.join(folder, name + ".json"), background_chunk(name, layers))
            names.append(name)
        write(os.path.join(folder, "World%dBackground.json" % world), collection("World%dBackground" % world, names))


def write_roads():
    write(os.path.join(WORLD0, "W0_Start.json"), start_chunk("W0_Start"))
    for world, table in ((1, WORLD1), (2, WORLD2)):
        folder = os.path.join(ROOT, "world%d" % world)
        os.makedirs(folder, exist_ok=True)
        start = "W%d_Start" % world
        write(os.path.join(folder, start + ".json"), start_chunk(start))
        for name, parts, difficulty in table:
            write(os.path.join(folder, name + ".json"), combine(name, parts, difficulty, world))
        write(os.path.join(folder, "World%dRoad.json" % world),
              collection("World%dRoad" % world, [start] + [t[0] for t in table]))


if __name__ == "__main__":
    write_roads()
    write_backgrounds()
