#!/usr/bin/env python3
"""Writes jungle.json: the battlefield is authored once for HELL's half and mirrored.

    python3 data/maps/make_jungle.py > data/maps/jungle.json

Mirrors: R (x, z) -> (-z, -x) across the river swaps HELL and HEAVEN and keeps every lane;
D (x, z) -> (z, x) across the mid lane keeps HELL and swaps Top and Bot. The reasons behind the
numbers are in docs/content.md ("Map"); tests/content/map/jungle_map_test.cpp checks them.
"""
import json
import math

HALF = 60          # the ground is a square from -HALF to HALF
ROAD = 7           # road width
RIVER = 10         # river width


def D(p): return [p[1], p[0]]
def R(p): return [-p[1], -p[0]]
def mirror_yaw(y): return round((90 - y + 180) % 360 - 180, 2)
def pt(p): return [round(p[0], 2), round(p[1], 2)]


# --- HELL's west jungle quarter (between Top and Mid, south of the river); mirrored three times.
ROCKS = [  # name, centre, size (local x, local z), yaw
    ("LaneRidgeSouth", (-39.5, -17.5), (4, 11), 0),
    ("MidRidge", (-28.2, -13.6), (4, 8), 45),
    ("LaneRidgeMiddle", (-38, 4), (4, 10), 0),
    ("CentreRock", (-27, 0), (6, 6), 45),
    ("ApexRock", (-15.5, 2.5), (3.5, 7), -45),
    ("LaneRidgeNorth", (-40, 23), (4, 9), 0),
    ("BankRock", (-31, 13.5), (4, 8), -45),
]
BUSHES = [  # name, shape, centre, size or radius, yaw
    ("TopLaneBushSouth", "box", (-44.8, -4), (2, 6), 0),
    ("TopLaneBushNorth", "box", (-44.8, 30), (2, 6), 0),
    ("TopFlankBush", "box", (-56.5, 8), (3, 8), 0),
    ("MidLaneBushSouth", "box", (-23.9, -16.1), (2, 6), 45),
    ("MidLaneBushNorth", "box", (-10.9, -3.1), (2, 5), 45),
    ("RiverBankBush", "box", (-17.5, 8.5), (2, 6), -45),
    ("ClearingBush", "circle", (-33.5, -7), 1.8, 0),
    ("PitBush", "circle", (-26.5, 15.5), 1.8, 0),
]
QUARTERS = [  # prefix, point map, yaw map
    ("HellWest", lambda p: list(p), lambda y: y),
    ("HellSouth", D, mirror_yaw),
    ("HeavenNorth", R, mirror_yaw),
    ("HeavenEast", lambda p: R(D(p)), lambda y: y),
]

# --- HELL's base: walls beside the Top gate and the Mid gate; D gives the Bot side, R HEAVEN's.
BASE_WALLS = [
    ("TopGateOuterWall", (-57.25, -32), (5.5, 2.5), 0),
    ("TopGateInnerWall", (-44, -32), (3.5, 2.5), 0),
    ("MidGateTopWall", (-42.59, -33.41), (2.5, 4.0), 135),
]
HELL_BASE = [(-60, -60), (-32, -60), (-32, -44), (-44, -32), (-60, -32)]
HELL_NEXUS = (-46, -46)
TOP_ROAD = [HELL_NEXUS, (-50, -42), (-50, 34), (-34, 50), (42, 50), (46, 46)]
TOWERS = {  # HELL's, T1 (outermost) to T3
    "Top": [(-50, 13), (-50, -6), (-50, -25)],
    "Mid": [(-9, -9), (-20.75, -20.75), (-32.5, -32.5)],
}
TOWERS["Bot"] = [D(p) for p in TOWERS["Top"]]
HELL_TEAM = {
    "nexus": list(HELL_NEXUS),
    "minionSpawns": {"TOP": [-50, -38], "MID": [-40, -40], "BOT": [-38, -50]},
    "heroSpawns": [[-55.5, -55.5], [-58, -53], [-53, -58], [-58, -58], [-53, -53]],
}


def walls():
    out = []
    for prefix, move, turn in QUARTERS:
        for name, c, s, y in ROCKS:
            out.append({"name": prefix + name, "center": pt(move(c)), "size": list(s), "yaw": turn(y)})
    for team, move, turn in (("Hell", lambda p: list(p), lambda y: y), ("Heaven", R, mirror_yaw)):
        for name, c, s, y in BASE_WALLS:
            out.append({"name": team + "Base" + name, "center": pt(move(c)), "size": list(s), "yaw": turn(y)})
            out.append({"name": team + "Base" + name.replace("Top", "Bot"), "center": pt(move(D(c))),
                        "size": list(s), "yaw": turn(mirror_yaw(y))})
    for name, c in (("NorthWestCornerRock", (-58, 58)), ("SouthEastCornerRock", (58, -58))):
        out.append({"name": name, "center": list(c), "size": [12, 12], "yaw": 45})
    return out


def areas():
    out = [
        {"name": "River", "area": "River", "box": {"center": [0, 0], "size": [RIVER, 180], "yaw": 135}},
        {"name": "MonsterPit", "area": "River", "circle": {"center": [-23, 23], "radius": 7}},
        {"name": "Ford", "area": "River", "circle": {"center": [23, -23], "radius": 7}},
        {"name": "TopRoad", "area": "Road", "lane": "Top"},
        {"name": "MidRoad", "area": "Road", "lane": "Mid"},
        {"name": "BotRoad", "area": "Road", "lane": "Bot"},
    ]
    for prefix, move, turn in QUARTERS:
        for name, kind, c, s, y in BUSHES:
            area = {"name": prefix + name, "area": "Bush"}
            if kind == "box":
                area["box"] = {"center": pt(move(c)), "size": list(s), "yaw": turn(y)}
            else:
                area["circle"] = {"center": pt(move(c)), "radius": s}
            out.append(area)
    out.append({"name": "HellBase", "area": "Base", "polygon": [pt(p) for p in HELL_BASE]})
    out.append({"name": "HeavenBase", "area": "Base", "polygon": [pt(R(p)) for p in HELL_BASE]})
    out.append({"name": "HellFountain", "area": "HellBaseArea", "rect": {"min": [-60, -60], "max": [-51, -51]}})
    out.append({"name": "HeavenFountain", "area": "HeavenBaseArea", "rect": {"min": [51, 51], "max": [60, 60]}})
    return out


def lanes():
    roads = {"Top": TOP_ROAD, "Mid": [HELL_NEXUS, R(HELL_NEXUS)], "Bot": [D(p) for p in TOP_ROAD]}
    out = []
    for name in ("Top", "Mid", "Bot"):
        towers = []
        for team, move in (("HELL", lambda p: list(p)), ("HEAVEN", R)):
            for tier, p in zip(("T1", "T2", "T3"), TOWERS[name]):
                towers.append({"team": team, "tier": tier, "position": pt(move(p))})
        out.append({"name": name, "roadWidth": ROAD, "waypoints": [pt(p) for p in roads[name]], "towers": towers})
    return out


def heaven_team():
    return {
        "nexus": R(HELL_TEAM["nexus"]),
        "minionSpawns": {k: R(v) for k, v in HELL_TEAM["minionSpawns"].items()},
        "heroSpawns": [R(p) for p in HELL_TEAM["heroSpawns"]],
    }


def compact(v, indent=0):
    flat = json.dumps(v, separators=(", ", ": "))
    if len(flat) + 2 * indent <= 110 or not isinstance(v, (list, dict)):
        return flat
    pad = "  " * (indent + 1)
    if isinstance(v, dict):
        body = ",\n".join(f'{pad}"{k}": {compact(x, indent + 1)}' for k, x in v.items())
        return "{\n" + body + "\n" + "  " * indent + "}"
    return "[\n" + ",\n".join(pad + compact(x, indent + 1) for x in v) + "\n" + "  " * indent + "]"


print(compact({
    "name": "Jungle",
    "ground": [{"rect": {"min": [-HALF, -HALF], "max": [HALF, HALF]}}],
    "navigation": {"cellSize": 0.25, "agentRadius": 0.5, "agentHeight": 2.0,
                   "areaCosts": {"Jungle": 3, "River": 3, "Bush": 3}},
    "defaultArea": "Jungle",
    "walls": walls(),
    "areas": areas(),
    "lanes": lanes(),
    "teams": {"HEAVEN": heaven_team(), "HELL": HELL_TEAM},
    "riverMonster": {"position": [-23, 23]},
}))
