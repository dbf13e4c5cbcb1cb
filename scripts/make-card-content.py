#!/usr/bin/env python3
"""Writes the card content: one card asset per CardID under assets/economy/cards/
and the looks of the cosmetics they unlock under assets/cosmetics/.

The looks are variations of the bike's own templates (assets/bike/): vehicle
bodies of six shape families drawn as shape sprites, stretched and painted
with a palette of their own; colours as palettes (one material per rank);
trails, landing bursts and death explosions as the bike's particle templates
recoloured and resized by a theme. The default cards use the bike's templates
unchanged.

Run from the repository root after changing the tables below:
    python3 scripts/make-card-content.py
"""

import colorsys
import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")


# ---- writing ----

def dumps(value, indent=0, width=116):
    """JSON with small objects and lists kept on one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + dumps(v, indent + 1, width) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 1, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(relative, value):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dumps(value) + "\n")


def load(relative):
    with open(os.path.join(ASSETS, relative)) as f:
        return json.load(f)


def rgb(r, g, b, a=1.0):
    return {"r": round(r, 3), "g": round(g, 3), "b": round(b, 3), "a": round(a, 3)}


def hsv(h, s, v, a=1.0):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, max(0.0, min(1.0, s)), max(0.0, min(1.0, v)))
    return rgb(r, g, b, a)


# ---- themes: the nine looks shared by colours and effects ----

# name: (hue, saturation, value, size factor, rate factor, speed factor)
THEMES = {
    "Fire": (0.04, 0.95, 1.0, 1.15, 1.3, 1.1),
    "Hexagon": (0.36, 0.85, 0.9, 0.9, 1.0, 1.0),
    "Holopixel": (0.52, 0.8, 1.0, 0.8, 1.5, 1.0),
    "Laser": (0.94, 0.9, 1.0, 0.7, 1.2, 1.4),
    "Reactor": (0.24, 0.95, 0.95, 1.2, 1.1, 0.9),
    "Helix": (0.77, 0.75, 0.95, 1.0, 1.25, 1.1),
    "CosmicRift": (0.68, 0.85, 0.85, 1.3, 1.0, 0.8),
    "Light": (0.13, 0.3, 1.0, 1.05, 1.2, 1.0),
}

# The worlds of the per-world groups of colours and effects.
THEME_WORLD = {"Default": 1, "Fire": 1, "Hexagon": 1, "Holopixel": 2, "Laser": 2, "Reactor": 2,
               "Helix": 3, "CosmicRift": 3, "Light": 3}


def recolour(node, hue, sat):
    """Every colour below `node` takes the theme's hue; whites and greys stay."""
    if isinstance(node, dict):
        if set(node.keys()) == {"r", "g", "b", "a"}:
            h, s, v = colorsys.rgb_to_hsv(node["r"], node["g"], node["b"])
            if s > 0.15:
                node.update(hsv(hue, min(1.0, s * sat + 0.1), v, node["a"]))
            return
        for v in node.values():
            recolour(v, hue, sat)
    elif isinstance(node, list):
        for v in node:
            recolour(v, hue, sat)


def scale_curve(curve, factor):
    for key in ("constantMin", "constantMax"):
        if key in curve:
            curve[key] = round(curve[key] * factor, 3)


def theme_particles(prefab, theme):
    """Recolours and resizes every particle system of a template."""
    hue, sat, _, size, rate, speed = THEMES[theme]

    def visit(obj):
        for comp in obj.get("components", []):
            if comp.get("type") != "ParticleSystem":
                continue
            main = comp.get("main", {})
            recolour(main.get("startColor", {}), hue, sat)
            recolour(comp.get("colorOverLifetime", {}), hue, sat)
            if "startSize" in main:
                scale_curve(main["startSize"], size)
            if "startSpeed" in main:
                scale_curve(main["startSpeed"], speed)
            emission = comp.get("emission", {})
            if "rateOverTime" in emission:
                scale_curve(emission["rateOverTime"], rate)
            if "maxParticles" in main:
                main["maxParticles"] = int(main["maxParticles"] * max(1.0, rate))
        for child in obj.get("children", []):
            visit(child)

    visit(prefab["root"])


def effect_template(base, name, theme):
    prefab = copy.deepcopy(load(base))
    prefab["name"] = name
    prefab["root"]["name"] = name.split("/")[-1]
    theme_particles(prefab, theme)
    return prefab


# ---- vehicle bodies ----

OUTLINE = rgb(0.07, 0.05, 0.12)

# Accent palettes of the vehicles' own parts (the colour card paints the
# primary and secondary slots).
PALETTES = {
    "steel": {"FRAME": rgb(0.16, 0.15, 0.2), "ENGINE": rgb(0.24, 0.23, 0.29), "SEAT": rgb(0.12, 0.11, 0.15),
              "CHROME": rgb(0.72, 0.74, 0.8), "SHINE": rgb(0.85, 0.87, 0.92)},
    "dark": {"FRAME": rgb(0.08, 0.08, 0.1), "ENGINE": rgb(0.14, 0.13, 0.17), "SEAT": rgb(0.05, 0.05, 0.07),
             "CHROME": rgb(0.35, 0.36, 0.42), "SHINE": rgb(0.5, 0.52, 0.58)},
    "neon": {"FRAME": rgb(0.1, 0.1, 0.22), "ENGINE": rgb(0.2, 0.16, 0.36), "SEAT": rgb(0.1, 0.08, 0.18),
             "CHROME": rgb(0.4, 0.95, 1.0), "SHINE": rgb(0.8, 1.0, 1.0)},
    "mud": {"FRAME": rgb(0.3, 0.22, 0.14), "ENGINE": rgb(0.36, 0.3, 0.22), "SEAT": rgb(0.18, 0.13, 0.09),
            "CHROME": rgb(0.62, 0.58, 0.5), "SHINE": rgb(0.78, 0.74, 0.66)},
    "sand": {"FRAME": rgb(0.62, 0.52, 0.34), "ENGINE": rgb(0.44, 0.38, 0.28), "SEAT": rgb(0.3, 0.24, 0.16),
             "CHROME": rgb(0.86, 0.8, 0.66), "SHINE": rgb(0.95, 0.92, 0.82)},
    "toy": {"FRAME": rgb(0.95, 0.85, 0.2), "ENGINE": rgb(0.2, 0.55, 0.95), "SEAT": rgb(0.95, 0.3, 0.3),
            "CHROME": rgb(0.95, 0.95, 0.95), "SHINE": rgb(1.0, 1.0, 1.0)},
    "vintage": {"FRAME": rgb(0.22, 0.14, 0.1), "ENGINE": rgb(0.5, 0.42, 0.3), "SEAT": rgb(0.42, 0.22, 0.12),
                "CHROME": rgb(0.85, 0.78, 0.55), "SHINE": rgb(0.95, 0.9, 0.7)},
    "copper": {"FRAME": rgb(0.3, 0.16, 0.1), "ENGINE": rgb(0.72, 0.42, 0.25), "SEAT": rgb(0.16, 0.1, 0.08),
               "CHROME": rgb(0.9, 0.6, 0.4), "SHINE": rgb(1.0, 0.8, 0.6)},
    "ice": {"FRAME": rgb(0.55, 0.65, 0.78), "ENGINE": rgb(0.3, 0.38, 0.5), "SEAT": rgb(0.2, 0.25, 0.34),
            "CHROME": rgb(0.88, 0.95, 1.0), "SHINE": rgb(1.0, 1.0, 1.0)},
    "plasma": {"FRAME": rgb(0.16, 0.05, 0.2), "ENGINE": rgb(0.5, 0.1, 0.55), "SEAT": rgb(0.1, 0.04, 0.12),
               "CHROME": rgb(1.0, 0.45, 0.9), "SHINE": rgb(1.0, 0.8, 1.0)},
}


def part(kind, colour, **fields):
    shape = {"kind": kind}
    shape.update(fields)
    if colour.startswith("_"):
        shape["slot"] = colour
    else:
        shape["color"] = colour
    return shape


def outlined(shape, width=0.03):
    shape["outlineWidth"] = width
    shape["outlineColor"] = OUTLINE
    return shape


WHITE_GLASS = "GLASS"


def family_scout():
    return [
        part("Line", "FRAME", points=[[-0.63, -0.35], [-0.05, -0.1]], width=0.08),
        part("Line", "CHROME", points=[[0.64, -0.35], [0.42, 0.34]], width=0.08),
        part("Line", "SHINE", points=[[0.6, -0.25], [0.45, 0.24]], width=0.04),
        outlined(part("RoundedRect", "ENGINE", center=[0.02, -0.1], size=[0.34, 0.3], cornerRadius=0.06, shade=0.4)),
        part("Line", "SHINE", points=[[-0.05, -0.05], [-0.45, 0.15], [-0.72, 0.2]], width=0.07),
        outlined(part("Polygon", "_ColorPrimary", points=[[-0.95, 0.2], [-0.55, 0.24], [-0.45, 0.13], [-0.88, 0.12]],
                      shade=0.3)),
        outlined(part("Polygon", "_ColorSecondary",
                      points=[[-0.5, 0.18], [-0.2, 0.18], [-0.25, -0.02], [-0.48, 0.0]], shade=0.2)),
        outlined(part("RoundedRect", "SEAT", center=[-0.25, 0.26], size=[0.62, 0.08], cornerRadius=0.04)),
        outlined(part("Polygon", "_ColorPrimary",
                      points=[[-0.05, 0.22], [0.18, 0.33], [0.38, 0.33], [0.4, 0.18], [0.15, 0.05], [-0.08, 0.08]],
                      shade=0.35)),
        part("Polygon", WHITE_GLASS, points=[[0.02, 0.24], [0.18, 0.3], [0.3, 0.3], [0.2, 0.2]]),
        outlined(part("Polygon", "_ColorPrimary", points=[[0.45, 0.3], [0.86, 0.37], [0.85, 0.3], [0.5, 0.23]],
                      shade=0.25)),
        outlined(part("RoundedRect", "_ColorSecondary", center=[0.5, 0.37], size=[0.16, 0.14], cornerRadius=0.03)),
        part("Line", "FRAME", points=[[0.42, 0.34], [0.32, 0.5]], width=0.05),
        part("Line", "FRAME", points=[[0.26, 0.5], [0.4, 0.49]], width=0.06),
    ]


def family_chopper():
    return [
        part("Line", "FRAME", points=[[-0.63, -0.35], [-0.1, -0.18]], width=0.09),
        part("Line", "CHROME", points=[[0.66, -0.35], [0.32, 0.36]], width=0.08),
        part("Line", "SHINE", points=[[0.62, -0.26], [0.36, 0.28]], width=0.035),
        outlined(part("Circle", "ENGINE", center=[-0.02, -0.12], radius=0.13, shade=0.4)),
        outlined(part("Circle", "ENGINE", center=[0.17, -0.1], radius=0.12, shade=0.4)),
        outlined(part("RoundedRect", "CHROME", center=[0.0, 0.02], size=[0.1, 0.2], cornerRadius=0.03, angle=-20)),
        outlined(part("RoundedRect", "CHROME", center=[0.18, 0.03], size=[0.1, 0.2], cornerRadius=0.03, angle=20)),
        part("Line", "SHINE", points=[[0.12, -0.24], [-0.5, -0.21], [-0.86, -0.13]], width=0.07),
        outlined(part("Polygon", "_ColorPrimary", points=[[-1.0, -0.04], [-0.86, 0.13], [-0.5, 0.13], [-0.45, 0.0]],
                      shade=0.3)),
        outlined(part("Polygon", "SEAT", points=[[-0.56, 0.11], [-0.1, 0.14], [-0.12, 0.03], [-0.5, 0.0]])),
        outlined(part("Polygon", "_ColorPrimary",
                      points=[[-0.1, 0.1], [0.1, 0.25], [0.32, 0.25], [0.37, 0.12], [0.12, 0.02]], shade=0.35)),
        part("Polygon", "_ColorSecondary", points=[[0.0, 0.14], [0.3, 0.2], [0.32, 0.16], [0.02, 0.1]]),
        outlined(part("Polygon", "_ColorPrimary", points=[[0.5, -0.04], [0.86, -0.07], [0.83, -0.14], [0.55, -0.1]],
                      shade=0.25)),
        part("Line", "CHROME", points=[[0.32, 0.36], [0.2, 0.6], [0.1, 0.62]], width=0.05),
        outlined(part("Circle", "SHINE", center=[0.42, 0.3], radius=0.06)),
    ]


def family_dome():
    return [
        part("Line", "FRAME", points=[[-0.63, -0.35], [-0.2, -0.2]], width=0.09),
        part("Line", "CHROME", points=[[0.64, -0.35], [0.5, 0.1]], width=0.08),
        outlined(part("RoundedRect", "FRAME", center=[0.15, -0.2], size=[0.55, 0.08], cornerRadius=0.03)),
        outlined(part("RoundedRect", "_ColorPrimary", center=[-0.2, 0.0], size=[1.1, 0.42], cornerRadius=0.2,
                      shade=0.35)),
        outlined(part("Circle", "_ColorSecondary", center=[-0.15, 0.2], size=[0.72, 0.46], shade=0.25)),
        part("Circle", WHITE_GLASS, center=[-0.25, 0.3], size=[0.3, 0.12]),
        outlined(part("Polygon", "_ColorPrimary", points=[[0.3, 0.1], [0.52, 0.36], [0.62, 0.3], [0.52, -0.12]],
                      shade=0.3)),
        outlined(part("RoundedRect", "SEAT", center=[-0.35, 0.4], size=[0.42, 0.08], cornerRadius=0.04)),
        outlined(part("Circle", "SHINE", center=[0.58, 0.28], radius=0.05)),
        part("RoundedRect", "ENGINE", center=[-0.72, 0.04], size=[0.07, 0.12], cornerRadius=0.02),
        part("Line", "FRAME", points=[[0.52, 0.34], [0.44, 0.5]], width=0.05),
        part("Line", "FRAME", points=[[0.38, 0.5], [0.52, 0.49]], width=0.06),
    ]


def family_volt():
    return [
        outlined(part("Polygon", "FRAME", points=[[-0.65, -0.3], [-0.1, -0.14], [-0.1, -0.25], [-0.62, -0.4]])),
        part("Line", "CHROME", points=[[0.64, -0.35], [0.46, 0.22]], width=0.08),
        outlined(part("Polygon", "ENGINE", points=[[-0.22, -0.04], [0.3, -0.04], [0.2, -0.28], [-0.1, -0.28]],
                      shade=0.3)),
        outlined(part("Polygon", "_ColorPrimary",
                      points=[[-1.0, 0.2], [-0.3, 0.28], [0.25, 0.32], [0.62, 0.2], [0.55, 0.0], [0.0, -0.04],
                              [-0.6, 0.02]], shade=0.35)),
        part("Polygon", "_ColorSecondary", points=[[-0.9, 0.14], [0.5, 0.16], [0.48, 0.1], [-0.85, 0.09]]),
        part("Polygon", WHITE_GLASS, points=[[0.3, 0.3], [0.55, 0.4], [0.6, 0.24]]),
        outlined(part("Polygon", "SEAT", points=[[-0.55, 0.3], [-0.15, 0.34], [-0.15, 0.27], [-0.5, 0.25]])),
        outlined(part("Polygon", "_ColorPrimaryDark", points=[[0.55, 0.15], [0.95, 0.02], [0.9, -0.04], [0.55, 0.0]])),
        part("Circle", "CHROME", center=[0.05, -0.16], radius=0.05),
        part("Line", "SHINE", points=[[0.5, 0.4], [0.38, 0.5]], width=0.05),
    ]


def family_trike():
    shapes = family_chopper()
    # A wide rear axle box and the far rear wheel's fender.
    shapes.insert(0, outlined(part("RoundedRect", "ENGINE", center=[-0.7, -0.22], size=[0.5, 0.2], cornerRadius=0.06,
                                   shade=0.3)))
    shapes.insert(1, outlined(part("Polygon", "_ColorSecondary",
                                   points=[[-1.05, -0.12], [-0.95, 0.05], [-0.42, 0.05], [-0.4, -0.1]], shade=0.3)))
    return shapes


FAMILIES = {"scout": family_scout, "chopper": family_chopper, "dome": family_dome, "volt": family_volt,
            "trike": family_trike}


def striker_shapes():
    """The bike's own body, with its fixed colours named by palette role."""
    body = load("bike/meshes/Striker_Body.json")["shapes"]
    roles = {(0.16, 0.15, 0.2): "FRAME", (0.24, 0.23, 0.29): "ENGINE", (0.12, 0.11, 0.15): "SEAT",
             (0.72, 0.74, 0.8): "CHROME", (0.85, 0.87, 0.92): "SHINE"}
    shapes = []
    for shape in copy.deepcopy(body):
        colour = shape.get("color")
        if colour:
            key = (round(colour["r"], 2), round(colour["g"], 2), round(colour["b"], 2))
            if key in roles:
                del shape["color"]
                shape["role"] = roles[key]
            elif colour.get("a", 1.0) < 1.0:
                del shape["color"]
                shape["role"] = WHITE_GLASS
        shapes.append(shape)
    return shapes


def stretch(point, sx, sy):
    # Parts near the wheel hubs stay on them; the rest is stretched about
    # the middle of the bike.
    x, y = point
    if y < -0.3:
        return [round(x, 3), round(y, 3)]
    return [round(x * sx, 3), round((y + 0.35) * sy - 0.35, 3)]


def body_sprite(name, shapes, palette, sx, sy):
    colours = dict(PALETTES[palette])
    colours[WHITE_GLASS] = rgb(1, 1, 1, 0.35)
    out = []
    for shape in copy.deepcopy(shapes):
        role = shape.pop("role", None)
        if role is None and "color" in shape and isinstance(shape["color"], str):
            role = shape.pop("color")
        if role:
            shape["color"] = colours[role]
        if "points" in shape:
            shape["points"] = [stretch(p, sx, sy) for p in shape["points"]]
        if "center" in shape:
            shape["center"] = stretch(shape["center"], sx, sy)
        if "size" in shape:
            shape["size"] = [round(shape["size"][0] * sx, 3), round(shape["size"][1] * sy, 3)]
        out.append(shape)
    return {"type": "ShapeSprite", "name": name, "shapes": out}


def vehicle_prefab(name, body, sx):
    prefab = copy.deepcopy(load("bike/vehicles/Vehicle_Striker.json"))
    prefab["name"] = name
    prefab["root"]["name"] = name.split("/")[-1]
    for child in prefab["root"]["children"]:
        for comp in child.get("components", []):
            if comp.get("type") == "MeshAddressables":
                comp["myMesh"] = {"asset": body}
        if child.get("id") == "trailSocket":
            child["position"][0] = round(child["position"][0] * sx, 3)
    return prefab


# ---- the cards ----

# CardID, family, stretch x, stretch y, palette, world, limited
VEHICLES = [
    ("VCL_Wispa", "scout", 0.95, 1.05, "ice", 1, False),
    ("VCL_TrailScout", "scout", 1.0, 1.0, "steel", 1, False),
    ("VCL_Domeback", "dome", 1.0, 1.0, "steel", 1, False),
    ("VCL_RangeBike", "scout", 1.06, 0.95, "sand", 1, False),
    ("VCL_MudRake", "scout", 1.0, 1.12, "mud", 1, False),
    ("VCL_NeoTrovik", None, 1.05, 1.0, "neon", 1, False),
    ("VCL_Dynaform", "volt", 1.0, 1.0, "steel", 1, False),
    ("VCL_MuscleMax", "chopper", 1.1, 0.95, "dark", 1, False),
    ("VCL_DuneBug", "dome", 1.1, 0.9, "sand", 1, False),
    ("VCL_Photon", "volt", 1.05, 0.95, "neon", 1, False),
    ("VCL_DarkTrovik", None, 1.0, 1.0, "dark", 1, False),
    ("VCL_Arrowhead", None, 1.06, 0.94, "ice", 2, False),
    ("VCL_Electron", "volt", 1.0, 1.06, "ice", 2, False),
    ("VCL_Gauss", "volt", 1.1, 0.9, "copper", 2, False),
    ("VCL_Jolt", "volt", 0.95, 1.0, "toy", 2, False),
    ("VCL_Griphon", "chopper", 1.08, 1.0, "copper", 2, False),
    ("VCL_Reactron", "volt", 1.05, 1.05, "plasma", 2, False),
    ("VCL_Vintage", "chopper", 1.0, 1.0, "vintage", 2, False),
    ("VCL_Split", None, 0.95, 1.06, "copper", 2, False),
    ("VCL_Halo", "volt", 1.0, 0.95, "vintage", 2, False),
    ("VCL_Cyclone", None, 1.0, 1.1, "plasma", 2, False),
    ("VCL_3_Polytron", "volt", 1.1, 1.0, "dark", 3, False),
    ("VCL_3_Vector", None, 1.1, 0.9, "steel", 3, False),
    ("VCL_3_Bearclaw", "chopper", 1.05, 1.06, "mud", 3, False),
    ("VCL_3_Buster", "chopper", 1.0, 0.9, "toy", 3, False),
    ("VCL_3_Razor", None, 1.1, 0.95, "plasma", 3, False),
    ("VCL_3_Trike", "trike", 1.0, 1.0, "vintage", 3, False),
    ("VCL_E_Bumper", "dome", 0.95, 1.1, "toy", 1, True),
]

# Base colours of the colour cards (primary hue, secondary hue, saturation).
COLORS = {
    "Fire": (0.02, 0.1, 0.9),
    "Hexagon": (0.36, 0.5, 0.8),
    "Holopixel": (0.52, 0.85, 0.7),
    "Laser": (0.94, 0.6, 0.9),
    "Reactor": (0.24, 0.12, 0.95),
    "Helix": (0.77, 0.55, 0.75),
    "CosmicRift": (0.68, 0.9, 0.85),
    "Light": (0.13, 0.55, 0.25),
}

RANK_LOOK = [(0.75, 0.0), (0.85, 0.15), (0.95, 0.35), (1.0, 0.7)]  # (value, emission) of each rank


def colour_material(name, primary, secondary, sat, rank):
    value, emission = RANK_LOOK[rank]
    s = min(1.0, sat * (0.8 + 0.1 * rank))
    return {"type": "Material", "name": name, "colors": {
        "_ColorPrimary": hsv(primary, s, value), "_ColorPrimaryDark": hsv(primary, s, value * 0.55),
        "_ColorSecondary": hsv(secondary, s * 0.6, min(1.0, value + 0.1)),
        "_ColorSecondaryDark": hsv(secondary, s * 0.7, value * 0.4)},
        "floats": {"_EmissionAmount": emission}}


def card(kind, card_id, world=1, limited=False, drops=True, **more):
    asset = {"type": kind, "name": card_name(card_id), "id": card_id, "rarity": "Common", "label": label_of(card_id),
             "canDropRandomly": drops and not limited, "isLimited": limited, "hiddenByDefault": limited,
             "world": world}
    asset.update(more)
    return asset


def card_name(card_id):
    # Card assets have names of their own: reward assets use some of the ids.
    return "cards/" + card_id


def label_of(card_id):
    words = card_id.split("_")[1:]
    words = [w for w in words if w not in ("3", "E", "Trail", "Death", "Landing")]
    return " ".join(words)


def vehicle_cards(database):
    write("economy/cards/vehicles/VCL_Trovik.json",
          card("VehicleCardAsset", "VCL_Trovik", drops=False, image="bike/meshes/Striker_Body",
               items=["bike/vehicles/Vehicle_Striker"] * 4))
    database.append("VCL_Trovik")
    for card_id, family, sx, sy, palette, world, limited in VEHICLES:
        shapes = striker_shapes() if family is None else FAMILIES[family]()
        body = "cosmetics/bodies/" + card_id + "_Body"
        template = "cosmetics/vehicles/" + card_id
        write(body + ".json", body_sprite(body, shapes, palette, sx, sy))
        write(template + ".json", vehicle_prefab(template, body, sx))
        write("economy/cards/vehicles/" + card_id + ".json",
              card("VehicleCardAsset", card_id, world, limited, image=body, items=[template] * 4))
        database.append(card_id)


def colour_cards(database):
    ember = "bike/colors/BikeColor_Ember"
    default_ranks = [ember] + [colour_material("COL_Default/" + str(r), 0.02, 0.62, 0.75, r) for r in (1, 2, 3)]
    write("economy/cards/colors/COL_Default.json", card("VehicleColorCardAsset", "COL_Default", drops=False,
                                                         image=ember, items=default_ranks))
    database.append("COL_Default")
    for theme, (primary, secondary, sat) in COLORS.items():
        card_id = "COL_" + theme
        items = [colour_material(card_id + "/" + str(r), primary, secondary, sat, r) for r in range(4)]
        write("economy/cards/colors/" + card_id + ".json",
              card("VehicleColorCardAsset", card_id, THEME_WORLD[theme], image=card_id, items=items))
        database.append(card_id)


EFFECTS = [
    ("Trail", "VehicleTrailCardAsset", "bike/trails/Trail_Neon.json", "trails"),
    ("Landing", "VehicleLandingCardAsset", "bike/effects/Landing_Burst.json", "landings"),
    ("Death", "VehicleDeathCardAsset", "bike/effects/Death_Explosion.json", "deaths"),
]


def effect_cards(database):
    for family, kind, base, folder in EFFECTS:
        default_id = "VFX_" + family + "_Default"
        base_name = base[:-len(".json")]
        write("economy/cards/" + folder + "/" + default_id + ".json",
              card(kind, default_id, drops=False, image=base_name, items=[base_name] * 4))
        database.append(default_id)
        for theme in THEMES:
            card_id = "VFX_" + family + "_" + theme
            template = "cosmetics/" + folder + "/" + card_id
            write(template + ".json", effect_template(base, template, theme))
            write("economy/cards/" + folder + "/" + card_id + ".json",
                  card(kind, card_id, THEME_WORLD[theme], image=template, items=[template] * 4))
            database.append(card_id)


# currency, per-card amounts by size, bundle looks
CURRENCIES = [
    ("Soft", [("", 1), ("_Tiny", 25), ("_Small", 100), ("_Medium", 250), ("_Large", 600), ("_Huge", 1500)],
     [(100, "Common"), (500, "Rare"), (2000, "Epic"), (5000, "Legendary")]),
    ("Hard", [("", 1), ("_Tiny", 5), ("_Small", 10), ("_Medium", 25), ("_Large", 60), ("_Huge", 150)],
     [(10, "Common"), (50, "Rare"), (200, "Epic"), (500, "Legendary")]),
]


def other_cards(database):
    write("economy/cards/boosters/BST_Endless_SoftGemDouble.json",
          card("BoosterCardAsset", "BST_Endless_SoftGemDouble", rarity="Rare", image="SoftGemDoubler",
               imageDisabled="SoftGemDoublerDisabled", effectDescription="Boosters/SoftGemDoubler/Description",
               boosterDuration={"minutes": 30}, boosterCooldown={"minutes": 15}))
    database.append("BST_Endless_SoftGemDouble")
    for currency, sizes, bundles in CURRENCIES:
        shop = [{"minimalAmount": amount, "icon": currency + "Bundle" + rarity, "rarity": rarity}
                for amount, rarity in bundles]
        for suffix, per_card in sizes:
            card_id = "Currency_" + currency + suffix
            write("economy/cards/currencies/" + card_id + ".json",
                  card("CurrencyCardAsset", card_id, drops=False, currencyPerCard=per_card, icon=currency,
                       shopSizes=shop))
            database.append(card_id)
    write("economy/cards/currencies/Currency_EventTicket.json",
          card("CurrencyCardAsset", "Currency_EventTicket", drops=False, currencyPerCard=1, icon="Ticket",
               shopSizes=[{"minimalAmount": 1, "icon": "TicketBundle", "rarity": "Common"}]))
    database.append("Currency_EventTicket")


def main():
    database = []
    vehicle_cards(database)
    colour_cards(database)
    effect_cards(database)
    other_cards(database)
    write("economy/cards/CardDatabase.json", {"type": "CardDatabase", "name": "CardDatabase", "folder": "Game/Cards",
                                               "assets": [card_name(c) for c in database]})
    print(len(database), "cards")


if __name__ == "__main__":
    main()
