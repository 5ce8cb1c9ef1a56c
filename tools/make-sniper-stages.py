#!/usr/bin/env python3
"""Writes the sniper mode's content: the humanoid figure template, its animation controller, the stage materials
and the five sniper stage scenes.

    python3 tools/make-sniper-stages.py [content folder]

The stages are described as data below (props, targets, where the rig looks); everything else (rig, boundary,
stage canvas with the scope overlay and the shoot button) is the same in every stage. The output is deterministic
and checked in; edit this file and run it again rather than editing the JSON by hand.
"""

import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def r(v):
    """Rounds numbers for stable, readable files."""
    if isinstance(v, float):
        return round(v, 4)
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    return v


# --- materials -------------------------------------------------------------------------------------------------

MATERIALS = {
    "Grass": (0.36, 0.52, 0.29), "Dirt": (0.55, 0.46, 0.33), "Asphalt": (0.28, 0.29, 0.31),
    "Concrete": (0.66, 0.65, 0.62), "Brick": (0.62, 0.33, 0.25), "Plaster": (0.86, 0.8, 0.68),
    "Roof": (0.32, 0.3, 0.33), "Window": (0.14, 0.18, 0.24), "Wood": (0.6, 0.43, 0.25), "Metal": (0.45, 0.5, 0.55),
    "Rust": (0.55, 0.3, 0.18), "Leaves": (0.22, 0.45, 0.2), "Bark": (0.36, 0.25, 0.16), "Sandbag": (0.7, 0.63, 0.45),
    "Skin": (0.93, 0.72, 0.56), "Pants": (0.16, 0.2, 0.32), "Boots": (0.12, 0.1, 0.08), "Gun": (0.1, 0.1, 0.11),
    "ShirtOrange": (1.0, 0.45, 0.08), "ShirtRed": (0.85, 0.12, 0.12), "ShirtBlue": (0.15, 0.35, 0.85),
    "ShirtYellow": (0.95, 0.82, 0.12), "ShirtPurple": (0.55, 0.2, 0.7), "ShirtGreen": (0.15, 0.65, 0.3),
}


def material(name):
    return "Materials/Snipe/" + name


def write_materials():
    for name, (cr, cg, cb) in MATERIALS.items():
        write("Materials/Snipe/%s.json" % name, {"name": name, "shader": "Standard", "color": [cr, cg, cb, 1]})
    # The gradient backdrop of the challenge stage draws its quad's vertex colours unlit.
    write("Materials/VertexColor.json", {"name": "VertexColor", "shader": "Unlit/VertexColor", "color": [1, 1, 1, 1]})


# --- helpers for objects ---------------------------------------------------------------------------------------

def obj(name, position=None, rotation=None, scale=None, components=None, children=None, layer=None, tag=None,
        active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    t = {}
    if position is not None:
        t["position"] = r(position)
    if rotation is not None:
        t["rotation"] = r(rotation)
    if scale is not None:
        t["scale"] = r(scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = {k: r(v) for k, v in fields.items()}
    return c


def mesh(shape, mat):
    return [comp("MeshFilter", mesh="Primitives/" + shape), comp("MeshRenderer", materials=[material(mat)])]


def visual(name, shape, mat, position, scale, rotation=None):
    """A rendered part without a collider."""
    return obj(name, position, rotation, scale, mesh(shape, mat))


def solid(name, shape, mat, position, scale, layer="Default", rotation=None, children=None):
    """A rendered static part with a collider of its own shape (unit primitives scaled by the object)."""
    collider = {"Cube": comp("BoxCollider"), "Sphere": comp("SphereCollider", radius=0.5),
                "Cylinder": comp("CapsuleCollider", radius=0.5, height=2.0),
                "Capsule": comp("CapsuleCollider", radius=0.5, height=2.0)}[shape]
    return obj(name, position, rotation, scale, mesh(shape, mat) + [collider], children, layer=layer)


# --- props -----------------------------------------------------------------------------------------------------

def building(name, x, z, w, d, h, mat="Brick", yaw=0.0, floors=None):
    """A block on the "Field" layer with a flat roof and rows of dark windows on its faces."""
    children = [visual("Roof", "Cube", "Roof", [0, 0.5 + 0.02, 0], [1.04, 0.04 / h, 1.04])]
    floors = floors or max(1, int(h // 3))
    for f in range(floors):
        y = (f + 0.55) / floors - 0.5
        cols = max(1, int(w // 3))
        for c in range(cols):
            x0 = (c + 0.5) / cols - 0.5
            children.append(visual("Window", "Cube", "Window", [x0, y, -0.505], [0.45 / cols, 0.32 / floors, 0.02]))
        cols = max(1, int(d // 3))
        for c in range(cols):
            z0 = (c + 0.5) / cols - 0.5
            children.append(visual("Window", "Cube", "Window", [-0.505, y, z0], [0.02, 0.32 / floors, 0.45 / cols]))
            children.append(visual("Window", "Cube", "Window", [0.505, y, z0], [0.02, 0.32 / floors, 0.45 / cols]))
    return solid(name, "Cube", mat, [x, h / 2, z], [w, h, d], layer="Field", rotation=[0, yaw, 0],
                 children=children)


def crate(name, x, z, size=1.0, y=0.0, yaw=0.0):
    return solid(name, "Cube", "Wood", [x, y + size / 2, z], [size, size, size], rotation=[0, yaw, 0])


def barrel(name, x, z, y=0.0, mat="Rust"):
    return solid(name, "Cylinder", mat, [x, y + 0.6, z], [0.7, 0.6, 0.7])


def tree(name, x, z, h=5.0):
    return obj(name, [x, 0, z], children=[
        solid("Trunk", "Cylinder", "Bark", [0, h * 0.3, 0], [0.4, h * 0.3, 0.4]),
        visual("Crown", "Sphere", "Leaves", [0, h * 0.75, 0], [h * 0.55, h * 0.5, h * 0.55]),
    ])


def wall(name, x, z, length, h=1.2, yaw=0.0, mat="Concrete"):
    return solid(name, "Cube", mat, [x, h / 2, z], [length, h, 0.3], rotation=[0, yaw, 0])


def sandbags(name, x, z, length=3.0, yaw=0.0):
    return solid(name, "Capsule", "Sandbag", [x, 0.35, z], [0.7, length / 2, 0.7], rotation=[0, yaw, 90])


def platform(name, x, z, h, w=3.0, d=3.0, mat="Concrete"):
    """A raised floor on four legs (a water tower deck or a scaffold)."""
    children = [visual("Leg", "Cube", "Metal", [sx * (w / 2 - 0.15), -h / 2, sz * (d / 2 - 0.15)], [0.2, h, 0.2])
                for sx in (-1, 1) for sz in (-1, 1)]
    return obj(name, [x, h, z], children=[solid("Deck", "Cube", mat, [0, -0.1, 0], [w, 0.2, d], layer="Field")]
               + children)


def ground(mat="Grass", size=240.0):
    return solid("Ground", "Cube", mat, [0, -0.5, 40], [size, 1, size])


def road(x, z, length, width=6.0, yaw=0.0):
    return visual("Road", "Cube", "Asphalt", [x, 0.005, z], [width, 0.01, length], rotation=[0, yaw, 0])


# --- the humanoid figure ---------------------------------------------------------------------------------------

def limb(name, position, length, radius, mass, joint, mat, children=None, extra=None):
    """A body part whose shape hangs down from its own origin (the joint's pivot)."""
    return obj(name, position, layer="Target", components=[
        comp("CapsuleCollider", center=[0, -length / 2, 0], radius=radius, height=length),
        comp("RigidBody", mass=mass, isKinematic=True, angularDrag=0.5),
        joint,
        comp("JointBehaviour"),
    ], children=[visual("Mesh", "Capsule", mat, [0, -length / 2, 0], [radius * 2, length / 2, radius * 2])]
        + (extra or []) + (children or []))


def character_joint(parent, axis, swing_axis, low, high, swing1, swing2):
    return comp("CharacterJoint", connectedBody={"ref": parent, "type": "RigidBody"}, axis=axis,
                swingAxis=swing_axis, lowTwistLimit=low, highTwistLimit=high, swing1Limit=swing1, swing2Limit=swing2)


def hinge(parent, lo, hi):
    return comp("HingeJoint", connectedBody={"ref": parent, "type": "RigidBody"}, axis=[1, 0, 0], useLimits=True,
                minLimit=lo, maxLimit=hi)


def humanoid():
    """Feet at the root; 11 body parts on "Target" with kinematic bodies and limited joints; a hit box that takes
    the shot while the figure stands."""
    root = "Humanoid"
    hips = root + "/Hips"
    spine = hips + "/Spine"

    def arm(side, sx):
        upper = spine + "/UpperArm." + side
        return limb("UpperArm." + side, [0.235 * sx, 0.47, 0], 0.32, 0.06, 1.0,
                    character_joint(spine, [0, -1, 0], [1, 0, 0], -30, 30, 70, 80), "ShirtOrange",
                    children=[limb("LowerArm." + side, [0, -0.32, 0], 0.3, 0.05, 0.7, hinge(upper, -120, 0), "Skin")])

    def leg(side, sx):
        upper = hips + "/UpperLeg." + side
        return limb("UpperLeg." + side, [0.1 * sx, -0.06, 0], 0.44, 0.075, 2.0,
                    character_joint(hips, [0, -1, 0], [1, 0, 0], -15, 15, 70, 25), "Pants",
                    children=[limb("LowerLeg." + side, [0, -0.44, 0], 0.44, 0.06, 1.5, hinge(upper, 0, 120), "Pants",
                                   extra=[visual("Boot", "Cube", "Boots", [0, -0.43, 0.05], [0.13, 0.08, 0.24])])])

    head = obj("Head", [0, 0.56, 0], layer="Target", components=[
        comp("SphereCollider", center=[0, 0.13, 0], radius=0.13),
        comp("RigidBody", mass=1.0, isKinematic=True, angularDrag=0.5),
        character_joint(spine, [0, 1, 0], [1, 0, 0], -40, 40, 35, 35),
        comp("JointBehaviour"),
    ], children=[visual("Mesh", "Sphere", "Skin", [0, 0.13, 0], [0.25, 0.27, 0.25]),
                 visual("Cap", "Sphere", "Pants", [0, 0.2, -0.01], [0.27, 0.15, 0.27])])

    spine_obj = obj("Spine", [0, 0.1, 0], layer="Target", components=[
        comp("BoxCollider", center=[0, 0.25, 0], size=[0.34, 0.46, 0.2]),
        comp("RigidBody", mass=3.0, isKinematic=True, angularDrag=0.5),
        character_joint(hips, [0, 1, 0], [1, 0, 0], -20, 20, 25, 20),
        comp("JointBehaviour"),
    ], children=[visual("Mesh", "Cube", "ShirtOrange", [0, 0.25, 0], [0.34, 0.48, 0.21]), head, arm("L", -1),
                 arm("R", 1)])

    hips_obj = obj("Hips", [0, 0.96, 0], layer="Target", components=[
        comp("BoxCollider", center=[0, 0.02, 0], size=[0.32, 0.2, 0.2]),
        comp("RigidBody", mass=3.0, isKinematic=True, angularDrag=0.5),
        comp("HipsBehaviour"),
    ], children=[visual("Mesh", "Cube", "Pants", [0, 0.02, 0], [0.32, 0.2, 0.2]), spine_obj, leg("L", -1),
                 leg("R", 1)])

    hit_box = obj("HitBox", layer="Target", components=[
        comp("CapsuleCollider", center=[0, 0.92, 0], radius=0.3, height=1.84)])

    return obj(root, layer="Target", components=[
        comp("AnimationController", controller="Animators/Humanoid"),
        comp("AnimatorBehaviour", DefaultAnimationName="Idle"),
        comp("CharacterBehaviour"),
    ], children=[hit_box, hips_obj])


# The figure's mesh objects whose material names the shirt.
SHIRT_PARTS = ["Hips/Spine/Mesh", "Hips/Spine/UpperArm.L/Mesh", "Hips/Spine/UpperArm.R/Mesh"]


def animator():
    """Idle (breathing, a look around), Walk, Aim, Death and WakeUp, on the parameters the figures use."""
    def curve(path, prop, keys):
        return {"path": path, "property": prop, "keys": r(keys)}

    spine = "Hips/Spine"
    # A relaxed stance off its balance point (knees bent, weight forward), so the ragdoll folds at once.
    idle = {"name": "Idle", "loop": True, "length": 4.0, "curves": [
        curve(spine, "localEulerAngles.x", [[0, 6], [1, 8.5], [2, 6], [3, 8.5], [4, 6]]),
        curve("Hips/UpperLeg.L", "localEulerAngles.x", [[0, -10], [4, -10]]),
        curve("Hips/UpperLeg.R", "localEulerAngles.x", [[0, -6], [4, -6]]),
        curve("Hips/UpperLeg.L/LowerLeg.L", "localEulerAngles.x", [[0, 16], [4, 16]]),
        curve("Hips/UpperLeg.R/LowerLeg.R", "localEulerAngles.x", [[0, 12], [4, 12]]),
        curve(spine + "/Head", "localEulerAngles.y", [[0, 0], [1, 18], [2, 0], [3, -18], [4, 0]]),
        curve(spine + "/UpperArm.L", "localEulerAngles.z", [[0, -6], [2, -9], [4, -6]]),
        curve(spine + "/UpperArm.R", "localEulerAngles.z", [[0, 6], [2, 9], [4, 6]]),
        curve(spine + "/UpperArm.L/LowerArm.L", "localEulerAngles.x", [[0, -8], [2, -12], [4, -8]]),
        curve(spine + "/UpperArm.R/LowerArm.R", "localEulerAngles.x", [[0, -8], [2, -12], [4, -8]]),
    ]}
    walk = {"name": "Walk", "loop": True, "length": 1.0, "curves": [
        curve("Hips/UpperLeg.L", "localEulerAngles.x", [[0, -25], [0.5, 25], [1, -25]]),
        curve("Hips/UpperLeg.R", "localEulerAngles.x", [[0, 25], [0.5, -25], [1, 25]]),
        curve("Hips/UpperLeg.L/LowerLeg.L", "localEulerAngles.x", [[0, 10], [0.25, 40], [0.5, 5], [1, 10]]),
        curve("Hips/UpperLeg.R/LowerLeg.R", "localEulerAngles.x", [[0, 5], [0.5, 10], [0.75, 40], [1, 5]]),
        curve(spine + "/UpperArm.L", "localEulerAngles.x", [[0, 20], [0.5, -20], [1, 20]]),
        curve(spine + "/UpperArm.R", "localEulerAngles.x", [[0, -20], [0.5, 20], [1, -20]]),
    ]}
    aim = {"name": "Aim", "loop": True, "length": 1.0, "curves": [
        curve(spine + "/UpperArm.R", "localEulerAngles.x", [[0, -80], [1, -80]]),
        curve(spine + "/UpperArm.L", "localEulerAngles.x", [[0, -70], [1, -70]]),
        curve(spine + "/UpperArm.L", "localEulerAngles.y", [[0, 30], [1, 30]]),
    ]}
    death = {"name": "Death", "loop": False, "length": 0.6, "curves": [
        curve(spine, "localEulerAngles.x", [[0, 0], [0.6, 35]]),
        curve(spine + "/Head", "localEulerAngles.x", [[0, 0], [0.6, 25]]),
        curve(spine + "/UpperArm.L", "localEulerAngles.z", [[0, -6], [0.6, -40]]),
        curve(spine + "/UpperArm.R", "localEulerAngles.z", [[0, 6], [0.6, 40]]),
    ]}
    wake = {"name": "WakeUp", "loop": False, "length": 0.8, "curves": [
        curve(spine, "localEulerAngles.x", [[0, 35], [0.8, 0]]),
        curve(spine + "/Head", "localEulerAngles.x", [[0, 25], [0.8, 0]]),
    ]}
    return {
        "parameters": [{"name": "Death", "type": "Trigger"}, {"name": "Awake", "type": "Trigger"},
                       {"name": "Ready", "type": "Bool"}, {"name": "Move", "type": "Float", "default": 0}],
        "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle",
                    "states": [{"name": n["name"], "clip": n, "loop": n["loop"]} for n in (idle, walk, aim, death, wake)],
                    "transitions": [
                        {"from": "Any", "to": "Death", "duration": 0.1, "conditions": [{"parameter": "Death"}]},
                        {"from": "Death", "to": "WakeUp", "duration": 0.1, "conditions": [{"parameter": "Awake"}]},
                        {"from": "WakeUp", "to": "Idle", "duration": 0.2, "exitTime": 1},
                        {"from": "Idle", "to": "Walk", "duration": 0.2,
                         "conditions": [{"parameter": "Move", "mode": "Greater", "threshold": 0.1}]},
                        {"from": "Walk", "to": "Idle", "duration": 0.2,
                         "conditions": [{"parameter": "Move", "mode": "Less", "threshold": 0.1}]},
                        {"from": "Idle", "to": "Aim", "duration": 0.15, "conditions": [{"parameter": "Ready"}]},
                        {"from": "Aim", "to": "Idle", "duration": 0.15,
                         "conditions": [{"parameter": "Ready", "mode": "IfNot"}]},
                    ]}],
    }


# --- what every sniper stage holds -----------------------------------------------------------------------------

def look_angles(frm, to):
    """Euler (pitch, yaw) that turn +Z from `frm` toward `to` (pitch down is positive)."""
    dx, dy, dz = to[0] - frm[0], to[1] - frm[1], to[2] - frm[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return pitch, yaw


def rig(position, look_at, sky):
    pitch, yaw = look_angles(position, look_at)
    camera = obj("Camera", tag="MainCamera", components=[
        comp("Camera", fieldOfView=60, nearClip=0.2, farClip=400, clearFlags="SolidColor", backgroundColor=sky),
    ], children=[
        # The rifle in the lower right of the view while looking around; the scope overlay covers it when aiming.
        obj("Rifle", [0.11, -0.17, 0.62], [3, -4, 0], [0.5, 0.5, 0.5], children=[
            visual("Barrel", "Cylinder", "Gun", [0, 0, 0.28], [0.03, 0.3, 0.03], rotation=[90, 0, 0]),
            visual("Body", "Cube", "Gun", [0, -0.02, -0.05], [0.06, 0.08, 0.36]),
            visual("Scope", "Cylinder", "Gun", [0, 0.06, -0.02], [0.05, 0.12, 0.05], rotation=[90, 0, 0]),
            visual("Stock", "Cube", "Wood", [0, -0.05, -0.28], [0.05, 0.11, 0.16]),
        ]),
    ])
    return obj("SniperRig", position, [pitch, yaw, 0], components=[comp("SnipeController", vZoomRange=[30, 60])],
               children=[obj("Scope", components=[comp("ScopeShootingAction")], children=[
                   obj("GameCamera", components=[comp("GameCamera"), comp("FieldOfViewBehaviour")],
                       children=[camera])])])


def boundary(position, look_at, width, height):
    """A trigger wall 30 units along the initial view, outside the shot's layers, bounding where a drag may look."""
    pitch, yaw = look_angles(position, look_at)
    p, y = math.radians(pitch), math.radians(yaw)
    forward = (math.cos(p) * math.sin(y), -math.sin(p), math.cos(p) * math.cos(y))
    centre = [position[i] + forward[i] * 30 for i in range(3)]
    return obj("Boundary", centre, [pitch, yaw, 0], layer="TransparentFX", components=[
        comp("BoxCollider", size=[width, height, 0.2], isTrigger=True), comp("BoundaryBehaviour")])


def rect(anchor_min, anchor_max, size, position=(0, 0), pivot=None):
    out = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "sizeDelta": list(size),
           "anchoredPosition": list(position)}
    if pivot:
        out["pivot"] = list(pivot)
    return out


def ui(name, rect_block, components=None, children=None, active=None):
    o = {"name": name, "layer": "UI", "rect": rect_block}
    if active is not None:
        o["active"] = active
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def stage_canvas(extra=None):
    black = [0.02, 0.02, 0.03, 1]
    # The lens is a square a little wider than the reference screen; black bars around it fill any screen shape.
    scope = ui("Scope", rect([0, 0], [1, 1], [0, 0]), [comp("SniperScopeBehaviour")], active=False, children=[
        ui("Lens", rect([0.5, 0.5], [0.5, 0.5], [1100, 1100]),
           [comp("Image", sprite="Sprites/Snipe/Scope", raycastTarget=False)]),
        ui("Top", rect([0.5, 0.5], [0.5, 0.5], [6000, 4000], position=(0, 549), pivot=[0.5, 0]),
           [comp("Image", color=black, raycastTarget=False)]),
        ui("Bottom", rect([0.5, 0.5], [0.5, 0.5], [6000, 4000], position=(0, -549), pivot=[0.5, 1]),
           [comp("Image", color=black, raycastTarget=False)]),
        ui("Left", rect([0.5, 0.5], [0.5, 0.5], [3000, 1100], position=(-549, 0), pivot=[1, 0.5]),
           [comp("Image", color=black, raycastTarget=False)]),
        ui("Right", rect([0.5, 0.5], [0.5, 0.5], [3000, 1100], position=(549, 0), pivot=[0, 0.5]),
           [comp("Image", color=black, raycastTarget=False)]),
    ])
    button = ui("ButtonShoot", rect([1, 0], [1, 0], [260, 260], position=(-190, 330)), [
        # The hit area: transparent but a ray-cast target, so the button takes presses whichever face is shown.
        comp("Image", color=[1, 1, 1, 0], raycastTarget=True),
        comp("ButtonShoot", m_shoot_image={"ref": "StageCanvas/ButtonShoot/Shoot", "type": "Image"},
             m_explore_image={"ref": "StageCanvas/ButtonShoot/Explore", "type": "Image"}),
    ], children=[
        ui("Shoot", rect([0, 0], [1, 1], [0, 0]), [comp("Image", sprite="Sprites/Snipe/ShootButton", raycastTarget=False)]),
        ui("Explore", rect([0, 0], [1, 1], [0, 0]),
           [{"type": "Image", "enabled": False,
             "fields": {"sprite": "Sprites/Snipe/ExploreButton", "raycastTarget": False}}]),
    ])
    canvas = ui("StageCanvas", rect([0, 0], [1, 1], [0, 0]), [
        comp("Canvas", renderMode="Camera", planeDistance=5),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1024, 2048],
             matchWidthOrHeight=0.5),
        comp("GraphicRaycaster"),
        comp("CanvasBehaviour", nDepth="CONTENT_UI"),
    ], children=[scope, button, {"instance": "Wallet", "name": "Wallet"}] + (extra or []))
    return canvas


def target(name, position, yaw, shirt, extra_components=None):
    overrides = [{"path": p, "type": "MeshRenderer", "fields": {"materials": [material(shirt)]}} for p in SHIRT_PARTS]
    t = {"instance": "Figures/Humanoid", "name": name, "transform": {"position": r(position), "rotation": [0, r(yaw), 0]},
         "overrides": overrides}
    if extra_components:
        t["children"] = extra_components
    return t


def moving_target(name, position, yaw, shirt, delta, seconds):
    """A target on a carrier that walks it `delta` along once over `seconds`, from the moment the stage loads."""
    carrier = obj(name + "Carrier", position, components=[
        comp("SimpleMoveAnimation", AnimateOnEnable=True, DeltaPos=list(delta), AnimTime=seconds,
             HideUntilDelay=False, DelayTime=0, UseRealTime=False, MoveToInitPos=False)])
    carrier["children"] = [target(name, [0, 0, 0], yaw, shirt)]
    return carrier


# --- the challenge's additions: start count, countdown timer, gradient sky ------------------------------------

def count_digit(name, text, shown_at):
    """One digit of the start count: shown from `shown_at` seconds after the count appears, for one second."""
    components = [comp("MeshText", text=text, fontSize=420, alignment="MiddleCenter", wordWrap=False,
                       color=[1, 1, 1, 0.92], raycastTarget=False)]
    if shown_at > 0:
        components.append(comp("DelayActiveBehaviour", delay=shown_at))
    components.append(comp("InactiveBehaviour", delay=1.0))
    return ui(name, rect([0, 0], [1, 1], [0, 0]), components)


COUNT_SECONDS = 3.0


def start_count():
    """Counts 3, 2, 1 where the tap-to-start prompt stood; it is shown by the first tap on the play area and goes
    after 3 s, which starts play. While it counts, a transparent sheet over the whole screen takes every press, so
    the shoot button cannot start play before the count is over."""
    return ui("StartCount", rect([0.5, 0.5], [0.5, 0.5], [600, 600], position=(0, -150)), [
        comp("StartCountBehaviour"), comp("DestroyBehaviour", delay=COUNT_SECONDS),
        comp("Image", sprite="Sprites/UI/Ring", color=[1, 1, 1, 0.35], raycastTarget=False),
    ], active=False, children=[
        ui("Sheet", rect([0.5, 0.5], [0.5, 0.5], [6000, 6000]),
           [comp("Image", color=[1, 1, 1, 0], raycastTarget=True)]),
        count_digit("Three", "3", 0), count_digit("Two", "2", 1.0), count_digit("One", "1", 2.0)])


def tap_area():
    """The challenge's play area before the count: a transparent button over the whole screen (under the main
    interface, whose buttons and popups stay on top). Its click hides the tap-to-start view, shows the start count,
    wakes the clock (which waits out the count) and removes itself. Being a ray-cast target it also keeps the
    tap-to-start view and the shoot button from starting play at once."""
    return ui("TapArea", rect([0, 0], [1, 1], [0, 0]), [
        comp("Image", color=[1, 1, 1, 0], raycastTarget=True),
        comp("Button", onClick=[
            {"static": "ViewTabToStart", "method": "OFF"},
            {"ref": "StageCanvas/StartCount", "method": "SetActive", "arg": True},
            {"ref": "StageCanvas/Clock/Timer", "method": "SetActive", "arg": True},
            {"ref": "StageCanvas/TapArea", "method": "SetActive", "arg": False},
        ]),
    ])


def timer():
    """The challenge's one-minute clock at the top left. It lies hidden until the first tap wakes it, then waits out
    the start count, so it shows and counts only from the start of play. At zero it clears the stage."""
    return ui("Clock", rect([0, 1], [0, 1], [330, 120], position=(60, -280), pivot=[0, 1]), children=[
        ui("Timer", rect([0, 0], [1, 1], [0, 0]), [
            comp("Image", color=[0.05, 0.06, 0.1, 0.6], raycastTarget=False),
            comp("DelayActiveBehaviour", delay=COUNT_SECONDS),
            comp("TimerBehaviour", fRemaining=60.0),
        ], active=False, children=[
            ui("Digits", rect([0, 0], [1, 1], [-40, 0]), [
                comp("MeshText", text="01:00", fontSize=96, alignment="MiddleCenter", wordWrap=False,
                     color=[1, 1, 1, 1], raycastTarget=False)]),
        ]),
    ])


def backdrop(top, bottom):
    return obj("Backdrop", components=[comp(
        "GradientBackground",
        backgroundCam={"ref": "SniperRig/Scope/GameCamera/Camera", "type": "Camera"},
        topColor=top, bottomColor=bottom, gradientLayerMask=["Background"],
        vertexColorOnly="Materials/VertexColor", updateImmediately=False)])


def with_record(prop):
    if prop["name"] not in ("Ground", "Road"):
        prop["components"] = prop.get("components", []) + [comp("BulletStaticBehaviour")]
    return prop


def start_view(hint):
    """The stage's own tap-to-start view with its hint. The stage shows this live view instead of opening the
    shared one; it is the canvas's last child, so it draws over the stage's other widgets."""
    return {"instance": "TabToStart", "name": "TabToStart",
            "overrides": [{"path": "Hint", "type": "MeshText", "fields": {"text": hint}}]}


SNIPER_HINT = "HOLD THE RED BUTTON TO AIM\nRELEASE TO FIRE"


def stage(rig_at, look_at, sky, props, targets, boundary_size=(72, 34), light=(48, -35, 0), canvas_extra=None,
          extra_objects=None, hint=SNIPER_HINT):
    objects = [
        obj("Stage", components=[comp("GenericStageBehaviour")]),
        obj("Sun", rotation=list(light), components=[comp("Light", color=[1, 0.97, 0.9, 1], intensity=1.0)]),
        rig(rig_at, look_at, sky),
        boundary(rig_at, look_at, *boundary_size),
    ]
    if rig_at[1] > 3.0:
        # The sniper's own rooftop: the rig stands at its front edge so that the roof never blocks the shot.
        objects.append(building("Perch", rig_at[0], rig_at[2] - 2.7, 6, 6, rig_at[1] - 1.6, "Concrete"))
    # Every prop carries the weapon record with its defaults (no code reads it; it is part of the stage data).
    objects += [with_record(p) for p in props]
    objects += targets
    objects += extra_objects or []
    objects.append(stage_canvas((canvas_extra or []) + [start_view(hint)]))
    return {"objects": objects}


def facing(position, rig_at, turn=0.0):
    """The yaw that turns a figure at `position` toward the rig, plus `turn` degrees."""
    return math.degrees(math.atan2(rig_at[0] - position[0], rig_at[2] - position[2])) + turn


# --- the five stages -------------------------------------------------------------------------------------------

def stage01():
    rig_at = [0, 2.2, -6]
    t1 = [0, 0, 24]
    props = [
        ground("Grass"),
        road(0, 20, 60, 8),
        wall("Wall", -5, 14, 6, yaw=8),
        crate("Crate1", 3.2, 19), crate("Crate2", 4.3, 19.4, yaw=20), crate("Crate3", 3.7, 19.2, 0.8, y=1.0, yaw=40),
        barrel("Barrel1", -2.6, 22), barrel("Barrel2", -3.4, 22.6, mat="Metal"),
        building("Warehouse", 0, 42, 22, 10, 8, "Concrete"),
        building("Office", -22, 34, 10, 12, 12, "Brick"),
        building("Shed", 18, 30, 8, 8, 4, "Plaster"),
        tree("Tree1", -10, 20, 6), tree("Tree2", 11, 16, 5), tree("Tree3", 26, 44, 7),
        sandbags("Nest", 0, -4.2, 3.2),
    ]
    # The one target strolls 1.2 m across the view over 12 s: slow enough for a first shot at the centre.
    targets = [moving_target("Target1", t1, facing(t1, rig_at, 10), "ShirtOrange", (1.2, 0, 0), 12)]
    return stage(rig_at, [t1[0], 1.3, t1[2]], [0.58, 0.76, 0.93, 1], props, targets)


def stage02():
    rig_at = [0, 6.5, -8]
    t1 = [-7, 0, 30]
    t2 = [9, 6, 44]
    props = [
        ground("Dirt"),
        road(2, 30, 80, 7, yaw=-6),
        crate("CrateA", -5.8, 28), crate("CrateB", -8.3, 27.6, yaw=15), crate("CrateC", -10.2, 28.4, 0.9, yaw=-10),
        wall("Fence", -12, 33, 10, 1.0, yaw=90, mat="Wood"),
        building("Block", 9, 48, 12, 10, 6, "Plaster"),
        building("Tower", -18, 58, 10, 10, 18, "Brick"),
        building("Hall", 26, 62, 16, 12, 10, "Concrete"),
        barrel("Barrel", 6, 24), tree("Tree1", 14, 26, 6), tree("Tree2", -22, 22, 5),
    ]
    t3 = [-3, 0, 38]
    targets = [target("Target1", t1, facing(t1, rig_at, -20), "ShirtRed"),
               target("Target2", t2, facing(t2, rig_at, 30), "ShirtBlue"),
               moving_target("Target3", t3, facing(t3, rig_at, 90), "ShirtGreen", (4, 0, 0), 8)]
    return stage(rig_at, [t1[0], 1.3, t1[2]], [0.62, 0.74, 0.88, 1], props, targets, light=(40, 20, 0))


def stage03():
    rig_at = [2, 9, -10]
    t1 = [-10, 0, 34]
    t2 = [6, 3.2, 40]
    t3 = [18, 12, 66]
    t4 = [-5, 0, 50]
    props = [
        ground("Grass"),
        road(-2, 40, 90, 8, yaw=4),
        platform("Scaffold", 6, 40, 3.2, 4, 3),
        building("Depot", -14, 44, 10, 8, 5, "Concrete"),
        building("Mill", 18, 68, 10, 10, 12, "Brick"),
        building("Apartments", -30, 70, 14, 12, 20, "Plaster"),
        sandbags("Bags1", -10, 32.2, 3), sandbags("Bags2", 8, 30, 2.5, yaw=30),
        crate("Crate1", -7, 36), crate("Crate2", 4, 38.6, 0.8), barrel("Barrel", 7.5, 36.5),
        tree("Tree1", 22, 30, 7), tree("Tree2", -20, 28, 6), tree("Tree3", 0, 60, 5),
    ]
    targets = [target("Target1", t1, facing(t1, rig_at, 0), "ShirtYellow"),
               target("Target2", t2, facing(t2, rig_at, -35), "ShirtPurple"),
               target("Target3", t3, facing(t3, rig_at, 45), "ShirtRed"),
               moving_target("Target4", t4, facing(t4, rig_at, 90), "ShirtBlue", (4, 0, 0), 8)]
    # The challenge: the first tap starts a count that starts play, a one-minute clock that runs only during play
    # and clears the stage at zero, and a gradient sky.
    return stage(rig_at, [t2[0], t2[1] + 1.3, t2[2]], [0.7, 0.72, 0.8, 1], props, targets, light=(55, -60, 0),
                 canvas_extra=[timer(), tap_area(), start_count()],
                 hint="HOLD THE RED BUTTON, RELEASE TO FIRE\nSHOOT ALL FOUR IN ONE MINUTE",
                 extra_objects=[backdrop([0.3, 0.46, 0.78, 1], [0.95, 0.8, 0.62, 1])])


def stage04():
    rig_at = [-4, 12, -14]
    t1 = [6, 0, 28]
    t2 = [-16, 8, 46]
    t3 = [22, 10, 58]
    t4 = [-2, 0, 76]
    t5 = [-6, 0, 40]
    props = [
        ground("Dirt"),
        road(0, 40, 110, 9),
        building("Garage", 9, 32, 8, 6, 3.5, "Concrete"),
        building("Warehouse", -16, 50, 12, 8, 8, "Brick"),
        platform("WaterTower", 22, 58, 10, 4, 4, "Metal"),
        # The tank stands on struts above the deck, so the lookout on the deck is in plain view.
        visual("Tank", "Cylinder", "Rust", [22, 15.4, 59.2], [3.4, 1.6, 3.4]),
        visual("StrutL", "Cube", "Metal", [20.6, 12.5, 60.2], [0.15, 5, 0.15]),
        visual("StrutR", "Cube", "Metal", [23.4, 12.5, 60.2], [0.15, 5, 0.15]),
        building("Hangar", 2, 86, 26, 12, 9, "Concrete"),
        crate("Crate1", 4.5, 25.5), crate("Crate2", -1.5, 72.5, 1.2), crate("Crate3", -3.2, 73, 0.9, yaw=25),
        wall("Wall1", 0, 60, 14, 1.3, yaw=-5), sandbags("Bags", 7, 24, 3),
        tree("Tree1", -10, 24, 6), tree("Tree2", 16, 20, 5), tree("Tree3", 32, 40, 8),
    ]
    targets = [target("Target1", t1, facing(t1, rig_at, 25), "ShirtGreen"),
               target("Target2", t2, facing(t2, rig_at, -10), "ShirtOrange"),
               target("Target3", t3, facing(t3, rig_at, 60), "ShirtBlue"),
               target("Target4", t4, facing(t4, rig_at, -40), "ShirtYellow"),
               moving_target("Target5", t5, facing(t5, rig_at, 90), "ShirtRed", (4, 0, 0), 8)]
    return stage(rig_at, [t1[0], 1.3, t1[2]], [0.85, 0.68, 0.5, 1], props, targets, boundary_size=(80, 38),
                 light=(25, -20, 0))


def stage05():
    rig_at = [0, 16, -16]
    t1 = [-17, 0, 31]
    t3 = [-4, 7, 52]
    t4 = [20, 14, 70]
    t5 = [-26, 20, 84]
    t6 = [12, 0, 46]  # where the second target starts its walk
    props = [
        ground("Asphalt"),
        road(0, 50, 120, 10), road(0, 46, 120, 8, yaw=90),
        building("Kiosk", -12, 26, 5, 4, 3, "Plaster"),
        building("Shop", -4, 56, 12, 8, 7, "Brick"),
        building("Offices", 20, 74, 12, 10, 14, "Concrete"),
        building("Highrise", -26, 88, 12, 12, 20, "Plaster"),
        building("Mall", 30, 40, 12, 16, 9, "Concrete"),
        crate("Crate1", 8.5, 36), crate("Crate2", 11.4, 35.6, yaw=30), barrel("Barrel1", -10.5, 33),
        barrel("Barrel2", -14, 31, mat="Metal"), wall("Barrier", 0, 44, 8, 1.0, yaw=90),
        sandbags("Bags", -12, 28, 3), tree("Tree1", 6, 26, 6), tree("Tree2", -20, 44, 7),
    ]
    # The second target walks along the cross street instead of standing by the crates.
    targets = [target("Target1", t1, facing(t1, rig_at, 15), "ShirtRed"),
               moving_target("Target2", t6, facing(t6, rig_at, 90), "ShirtPurple", (4, 0, 0), 8),
               target("Target3", t3, facing(t3, rig_at, 5), "ShirtGreen"),
               target("Target4", t4, facing(t4, rig_at, 30), "ShirtOrange"),
               target("Target5", t5, facing(t5, rig_at, -20), "ShirtBlue")]
    return stage(rig_at, [t3[0], t3[1] + 1.3, t3[2]], [0.4, 0.5, 0.72, 1], props, targets, boundary_size=(84, 40),
                 light=(35, 40, 0))


def main():
    write_materials()
    write("templates/Figures/Humanoid.json", humanoid())
    write("Animators/Humanoid.json", animator())
    write("scenes/Stage01_Snipe.json", stage01())
    write("scenes/Stage07_Snipe.json", stage02())
    write("scenes/Stage03_Challenge.json", stage03())
    write("scenes/Stage08_Snipe.json", stage04())
    write("scenes/Stage09_Snipe.json", stage05())


if __name__ == "__main__":
    main()
