#!/usr/bin/env python3
"""Writes the player figure template and the two drag stages (push and run) as content JSON.

    python3 tools/make-player-stages.py [content folder]

- templates/Figures/PlayerHumanoid.json and Animators/PlayerHumanoid.json: the humanoid figure ("Figures/Humanoid", read from the same content folder)
  as the player: the player host on the root instead of the target class, no hit box, four drag handles and the
  "YOU" name tag. The sniper targets keep using "Figures/Humanoid" untouched.
- scenes/Stage02_Push.json: a track of floor slabs along +x over water, with gaps; the player pulls the figure by
  its handles to the goal at x = 20, lifting it over the gaps.
- scenes/Stage06_Run.json: a runner that moves along +z over a road with gaps of water and fixed crates to the finish,
  steered sideways by dragging; a chasing camera behind it and a goal of blocks at the finish.

Each stage canvas ends with the stage's own tap-to-start view (template "TabToStart") carrying the mode's hint.

The output is deterministic.
"""

import copy
import json
import os
import sys

CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")

CUBE = "Primitives/Cube"
WATER = "Materials/Player/Water"
SKY = {"fieldOfView": 55, "nearClip": 0.2, "farClip": 300, "clearFlags": "SolidColor",
       "backgroundColor": [0.58, 0.76, 0.93, 1]}


def write(relative, data):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def ref(path, kind):
    return {"ref": path, "type": kind}


def obj(name, components=(), children=(), position=None, rotation=None, scale=None, layer=None, rect=None,
        active=True, tag=None):
    o = {"name": name}
    if layer:
        o["layer"] = layer
    if tag:
        o["tag"] = tag
    t = {}
    if position is not None:
        t["position"] = list(position)
    if rotation is not None:
        t["rotation"] = list(rotation)
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        o["transform"] = t
    if rect is not None:
        o["rect"] = rect
    if not active:
        o["active"] = False
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def box(name, position, scale, material, layer=None, collider=True, rotation=None, extra=(), renderer=True):
    components = [comp("MeshFilter", mesh=CUBE), comp("MeshRenderer", materials=[material])] if renderer else []
    if collider:
        components.append(comp("BoxCollider"))
    components.extend(extra)
    return obj(name, components, position=position, scale=scale, layer=layer, rotation=rotation)


def ui_rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), size=(0, 0), position=(0, 0), pivot=None):
    r = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "sizeDelta": list(size),
         "anchoredPosition": list(position)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def ui(name, components=(), children=(), active=True, **rect):
    return obj(name, components, children, layer="UI", rect=ui_rect(**rect), active=active)


def image(color=(1, 1, 1, 1), sprite=None, raycast=False, **extra):
    fields = {"color": list(color), "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    fields.update(extra)
    return comp("Image", **fields)


# --------------------------------------------------------------------------------------------------------------------
# The player figure.

def player_animator(figure):
    """The humanoid controller with every bone's local position held in every clip.

    Each physics step the player's body parts sink a little (the extra weight of a dragged host figure); the plain
    clips turn the bones only, so a standing figure would fold up. Holding the positions in the clips puts the bones
    back at every animation step while the figure is animated.
    """
    with open(os.path.join(CONTENT, "Animators", "Humanoid.json")) as f:
        controller = json.load(f)
    bones = []

    def walk(node, prefix):
        for child in node.get("children", []):
            path = prefix + child["name"]
            if any(comp_["type"] == "RigidBody" for comp_ in child.get("components", [])):
                bones.append((path, child.get("transform", {}).get("position", [0, 0, 0])))
            walk(child, path + "/")

    walk(figure, "")
    for layer in controller["layers"]:
        for state in layer["states"]:
            clip = state.get("clip")
            if not clip:
                continue
            length = clip.get("length", 1.0)
            for path, position in bones:
                for axis, value in zip("xyz", position):
                    clip.setdefault("curves", []).append(
                        {"path": path, "property": "localPosition." + axis, "keys": [[0, value], [length, value]]})
    return controller


def player_template():
    with open(os.path.join(CONTENT, "templates", "Figures", "Humanoid.json")) as f:
        text = f.read()
    text = text.replace('"ref": "Humanoid/', '"ref": "PlayerHumanoid/')
    figure = json.loads(text)
    figure["name"] = "PlayerHumanoid"
    figure["components"] = [c for c in figure["components"] if c["type"] != "CharacterBehaviour"]
    for c in figure["components"]:
        if c["type"] == "AnimationController":
            c["fields"]["controller"] = "Animators/PlayerHumanoid"
    figure["components"].append(comp("PlayerBehaviour", fRotation=1))
    # The shot's hit box belongs to the sniper targets; the player's own parts carry its contacts.
    figure["children"] = [c for c in figure["children"] if c["name"] != "HitBox"]

    def handle(name, bone, kind, action, helper_kind="NOTHING", trails=True):
        components = [comp("PlayableJointHelperBehaviour", m_target=ref("PlayerHumanoid/" + bone, kind), fWeight=1,
                           allowRagdoll=trails, nHelper=helper_kind)]
        if action:
            components.append(comp(action, fRestoreWeight=1))
        return obj(name, components)

    figure["children"] += [
        handle("Handle.Head", "Hips/Spine/Head", "JointBehaviour", "HeadJointAction", "HEAD"),
        # The hips handle has no action of its own (the plain action is abstract), and it does not trail: a trailing
        # handle shakes its part's parent, which for the hips is the whole figure.
        handle("Handle.Hips", "Hips", "HipsBehaviour", None, trails=False),
        # The legs pull without the leg reaction, which tips the whole figure forward while a leg is held: a figure
        # laid flat on the track cannot be pulled on upright.
        handle("Handle.Leg.L", "Hips/UpperLeg.L/LowerLeg.L", "JointBehaviour", None, "END"),
        handle("Handle.Leg.R", "Hips/UpperLeg.R/LowerLeg.R", "JointBehaviour", None, "END"),
    ]
    # The name tag: a world-space canvas over the head, drawn by the main camera ("Default" layer), turned the way
    # the camera looks whichever way the figure faces.
    tag = obj("NameTag", [comp("Canvas", renderMode="World"), comp("Billboard"), comp("PlayerInfoBehaviour",
                                                                     m_flag=ref("PlayerHumanoid/NameTag/Flag", "Image"))],
              [obj("Back", [image((0.05, 0.07, 0.12, 0.55))], rect=ui_rect(size=(250, 64))),
               obj("Flag", [image()], rect=ui_rect(size=(60, 42), position=(-82, 0))),
               obj("Name", [comp("Text", text="YOU", fontSize=40, alignment="MiddleCenter",
                                 color=[1, 1, 1, 1], raycastTarget=False)],
                   rect=ui_rect(size=(160, 60), position=(30, 0)))],
              position=(0, 2.3, 0), scale=(0.005, 0.005, 0.005),
              rect=ui_rect(size=(250, 64), position=(0, 2.3)))
    figure["children"].append(tag)
    return figure


# --------------------------------------------------------------------------------------------------------------------
# Pieces every drag stage holds.

def stage_canvas(children):
    return obj("StageCanvas", [
        comp("Canvas", renderMode="Camera", planeDistance=5),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1024, 2048],
             matchWidthOrHeight=0.5),
        comp("GraphicRaycaster"),
        comp("CanvasBehaviour", nDepth="CONTENT_UI"),
    ], children + [{"instance": "Wallet", "name": "Wallet"}], layer="UI", rect=ui_rect((0, 0), (1, 1)))


def drag_circle():
    # Active at load: the component hides it at creation. The line starts at the circle's centre and reaches along
    # the circle's own x axis, which the component turns toward the anchor.
    return ui("DragCircle", [comp("DragCircleBehaviour", m_circle=ref("StageCanvas/DragCircle/Circle",
                                                                      "GraphicBehaviour"),
                                  m_line=ref("StageCanvas/DragCircle/Line", "GraphicBehaviour"))], [
        ui("Line", [image((1, 1, 1, 0.8)), comp("GraphicBehaviour")], size=(0, 14), pivot=(0, 0.5)),
        ui("Circle", [image((1, 1, 1, 0.95), "Sprites/UI/Ring"), comp("GraphicBehaviour")], size=(120, 120)),
    ], size=(120, 120))


def stage_root():
    return obj("Stage", [comp("GenericStageBehaviour")])


def sun():
    return obj("Sun", [comp("Light", color=[1, 0.97, 0.9, 1], intensity=1.0)], rotation=(48, -35, 0))


def water(extent_x, extent_z, centre, marker, surface):
    """The water marker at height `marker` over a surface at height `surface`: a figure whose root (its feet) is at or
    below the marker and that has no floor under it is in the water."""
    return obj("Water", [comp("WaterBehaviour")], [
        obj("Surface", [comp("MeshFilter", mesh=CUBE), comp("MeshRenderer", materials=[WATER])],
            position=(0, surface - marker - 0.05, 0), scale=(extent_x, 0.1, extent_z)),
    ], position=(centre[0], marker, centre[1]))


def goal_flag(x, z, facing):
    """A goal of stacked blocks on two pillars; the button on the stage canvas knocks it over."""
    blocks = []
    for i in range(6):
        column = i % 3
        row = i // 3
        blocks.append(obj("Block%d" % (i + 1), [
            comp("MeshFilter", mesh=CUBE),
            comp("MeshRenderer", materials=["Materials/Snipe/ShirtRed" if (column + row) % 2 else
                                            "Materials/Snipe/Plaster"]),
            comp("BoxCollider"),
            comp("RigidBody", mass=0.5, isKinematic=True),
        ], position=(-0.6 + 0.6 * column, 2.3 + 0.6 * row, 0), scale=(0.58, 0.58, 0.3)))
    pillars = [obj(name, [comp("MeshFilter", mesh=CUBE), comp("MeshRenderer", materials=["Materials/Snipe/Metal"]),
                          comp("BoxCollider"), comp("RigidBody", mass=2, isKinematic=True)],
                   position=(px, 1.0, 0), scale=(0.2, 2.0, 0.2)) for name, px in (("PillarL", -1.1), ("PillarR", 1.1))]
    return obj("GoalFlag", [comp("GoalFlag", blockParent=ref("GoalFlag/Blocks", "Transform"),
                                 pillars=[ref("GoalFlag/PillarL", "RigidBody"), ref("GoalFlag/PillarR", "RigidBody")])],
               [obj("Blocks", [], blocks)] + pillars, position=(x, 0, z), rotation=(0, facing, 0))


# --------------------------------------------------------------------------------------------------------------------
# Push: pull the figure along +x to the goal.

# A figure off the floor sinks slowly, and one pulled by the hips hangs with its feet about 0.9 above the slabs (tops at
# y = 0). The water's marker stands 0.4 above the slabs: a figure carried low over a gap is in the water at once, one
# let go over a gap within a few seconds, and the failed view follows two seconds later. The surface is drawn just
# below the slabs.
PUSH_WATER = 0.4
PUSH_SURFACE = -0.15


def tap_to_start(hint):
    """The stage's own tap-to-start view, last in the stage canvas: the stage shows it instead of opening the shared
    template, so the hint under TAP TO START is this mode's."""
    return {"instance": "TabToStart", "name": "TabToStart",
            "overrides": [{"path": "Hint", "type": "MeshText", "fields": {"text": hint}}]}


def track_map():
    # Between the top row of the main screen and its title, so that it covers neither while the stage waits.
    return ui("TrackMap", [comp("TrackMapBehaviour", m_sample=ref("StageCanvas/TrackMap/Bar/Host", "TrackMapHostBehaviour"))], [
        ui("Back", [image((0.1, 0.12, 0.18, 0.7))], anchor_min=(0, 0), anchor_max=(1, 1), size=(12, 12)),
        ui("Bar", [image((0.35, 0.85, 0.35, 1), type="Filled", fillMethod="Horizontal", fillAmount=0),
                   comp("FillAmountBehaviour")], [
            ui("Player", [image((1, 0.85, 0.2, 1), "Sprites/UI/Ring"), comp("TrackMapPlayerBehaviour")],
               anchor_min=(0, 0.5), anchor_max=(0, 0.5), size=(44, 44)),
            ui("Host", [image((1, 1, 1, 1), "Sprites/UI/Ring"), comp("TrackMapHostBehaviour")],
               anchor_min=(0, 0.5), anchor_max=(0, 0.5), size=(36, 36)),
        ], anchor_min=(0, 0), anchor_max=(1, 1)),
    ], anchor_min=(0.5, 1), anchor_max=(0.5, 1), size=(640, 28), position=(0, -226))


def push_stage():
    objects = [stage_root(), sun()]
    player = {"instance": "Figures/PlayerHumanoid", "name": "Player", "transform": {"rotation": [0, 90, 0]},
              "overrides": []}
    objects.append(obj("Controller", [comp("PlayerController")], [player]))
    # From the side and above, ahead of the figure: the next gap is in view, and the figure stands where a finger
    # reaches it without covering it.
    objects.append(obj("GameCamera", [comp("GameCamera")], [
        obj("Camera", [comp("Camera", **SKY)], position=(1.4, 3.2, -12.5), rotation=(16, 0, 0), tag="MainCamera"),
    ], position=(0, 2, 0)))
    # Floor slabs with gaps; the top of every slab is at y = 0.
    slabs = [(-3, 3.6), (5.0, 9.0), (10.6, 14.4), (16.0, 24)]
    for i, (x0, x1) in enumerate(slabs):
        objects.append(box("Floor%d" % (i + 1), ((x0 + x1) / 2, -0.5, 0), (x1 - x0, 1, 4),
                           "Materials/Snipe/Grass" if i % 2 == 0 else "Materials/Snipe/Concrete"))
    # Props at the far edge of the track, out of the figure's way.
    for i, x in enumerate((-1, 2.5, 7, 12.5, 18, 22)):
        objects.append(box("Crate%d" % (i + 1), (x, 0.35, 1.6 + (i % 2) * 0.2), (0.7, 0.7, 0.7),
                           "Materials/Snipe/Wood", rotation=(0, 15 * i, 0)))
    objects.append(obj("Goal", [comp("FinishBehaviour"), comp("BoxCollider", isTrigger=True, size=[1, 3, 4],
                                                              center=[0, 1.5, 0])], [
        # A post at the near edge with a board that faces the camera, so that the goal reads from the side.
        box("Post", (0, 1.5, -1.8), (0.15, 3, 0.15), "Materials/Snipe/Metal", collider=False),
        box("Board", (0.55, 2.7, -1.8), (1.1, 0.6, 0.05), "Materials/Snipe/ShirtRed", collider=False),
        box("Line", (0, 0.01, 0), (0.3, 0.02, 4), "Materials/Snipe/Plaster", collider=False),
    ], position=(20, 0, 0), layer="Finish"))
    objects.append(water(80, 40, (10, 0), PUSH_WATER, PUSH_SURFACE))
    objects.append(stage_canvas([
        drag_circle(),
        track_map(),
        tap_to_start("PULL A BODY PART TO THE GOAL\nLIFT IT OVER THE WATER"),
    ]))
    return {"objects": objects}


# --------------------------------------------------------------------------------------------------------------------
# Run: the runner goes along +z to the finish, steered sideways.

RUN_SPEED = 5
RUN_FINISH = 66
# The lane is 6 wide (x -3 .. 3); the runner keeps within 2.25 of the middle. Stretches of floor along z, each with the
# x ranges it covers: where a stretch covers only part of the width, the rest is water, and a runner that does not
# steer onto the floor falls in.
RUN_FLOOR = [
    (-4, 12, [(-3, 3)]),
    (12, 16, [(-3, -0.6)]),
    (16, 24, [(-3, 3)]),
    (24, 28.5, [(0.6, 3)]),
    (28.5, 38, [(-3, 3)]),
    (38, 42, [(-3, -1.4), (1.4, 3)]),
    (42, 50, [(-3, 3)]),
    (50, 54, [(-1.2, 1.2)]),
    (54, 72, [(-3, 3)]),
]
# Crates standing on the floor: fixed in place, they stop a runner that meets them head on until it steers past.
RUN_HURDLES = [(1.6, 20), (-1.7, 33), (-1.2, 46), (-1.6, 58), (1.6, 62)]
# Below the water, a bed that catches a runner that fell in, so that it stays in view.
RUN_WATER = -0.6


def run_stage():
    objects = [stage_root(), sun()]
    player = {"instance": "Figures/PlayerHumanoid", "name": "Player", "overrides": [
        {"path": "", "type": "AnimatorBehaviour", "fields": {"DefaultAnimationName": "Walk"}}]}
    # The runner is steered, not pulled: without handles a press for steering never grabs a body part, which would
    # take the figure out of its pose and drag it over.
    for name in ("Handle.Head", "Handle.Hips", "Handle.Leg.L", "Handle.Leg.R"):
        player["overrides"].append({"path": name, "active": False})
    # A body that falls where there is no floor and that crates hold up; it never tips over. Its layer meets the
    # floor, the crates and the finish, not the figure's own parts.
    objects.append(obj("Runner", [
        comp("RunPlayerControllerBase", fSpeed=RUN_SPEED, fBreadth=2.25),
        comp("RigidBody", mass=60, constraints="FreezeRotation"),
        comp("BoxCollider", size=[0.7, 1.8, 0.5], center=[0, 0.9, 0]),
    ], [player], layer="Player"))
    # Behind the runner and above, looking down the lane.
    objects.append(obj("ChaseRig", [comp("ChasingCameraUnit", target=ref("Runner", "Transform"), chaseAxis="XYZ",
                                         valueInfos=[{"Name": "Start", "Height": 3.2, "Length": 7.5,
                                                      "Angles": [20, 0, 0], "Offset": [0, 0, 0]}],
                                         animTime=1)], [
        obj("Pivot", [], [obj("Camera", [comp("Camera", **SKY), comp("CameraBehaviour")], tag="MainCamera")]),
    ]))
    for i, (z0, z1, spans) in enumerate(RUN_FLOOR):
        for j, (x0, x1) in enumerate(spans):
            objects.append(box("Lane%d%s" % (i + 1, "ABC"[j]), ((x0 + x1) / 2, -0.5, (z0 + z1) / 2),
                               (x1 - x0, 1, z1 - z0), "Materials/Snipe/Asphalt"))
            # Kerbs along the outer edges of the road.
            for edge, x in (("L", x0), ("R", x1)):
                if abs(x) == 3:
                    objects.append(box("Kerb%d%s" % (i + 1, edge), (x - 0.1 if x > 0 else x + 0.1, 0.05, (z0 + z1) / 2),
                                       (0.2, 0.1, z1 - z0), "Materials/Snipe/Plaster", collider=False))
    for i, (x, z) in enumerate(RUN_HURDLES):
        objects.append(box("Hurdle%d" % (i + 1), (x, 0.5, z), (1.4, 1.0, 0.8), "Materials/Snipe/Wood",
                           layer="Hurdle"))
    objects.append(obj("Finish", [comp("FinishBehaviour"), comp("BoxCollider", isTrigger=True, size=[6, 3, 1],
                                                                center=[0, 1.5, 0])], [
        box("Line", (0, 0.01, 0), (6, 0.02, 0.6), "Materials/Snipe/Plaster", collider=False),
    ], position=(0, 0, RUN_FINISH), layer="Finish"))
    objects.append(goal_flag(0, RUN_FINISH + 0.3, 0))
    objects.append(water(120, 200, (0, 40), RUN_WATER, RUN_WATER))
    objects.append(box("Bed", (0, -2, 40), (120, 0.2, 200), "Materials/Snipe/Concrete", renderer=False))
    objects.append(stage_canvas([
        drag_circle(),
        tap_to_start("DRAG LEFT AND RIGHT TO STEER\nKEEP ON THE ROAD, MISS THE CRATES"),
    ]))
    return {"objects": objects}


figure = player_template()
write("Materials/Player/Water.json", {"name": "Water", "shader": "Standard", "color": [0.16, 0.45, 0.78, 1]})
write("templates/Figures/PlayerHumanoid.json", figure)
write("Animators/PlayerHumanoid.json", player_animator(figure))
write("scenes/Stage02_Push.json", push_stage())
write("scenes/Stage06_Run.json", run_stage())
