#!/usr/bin/env python3
"""Writes the ball arena and launcher content: the host and player figures, the ball, missile, guideline, chicken
and death-alert templates, the arena materials and the two stage scenes "Stage04_Arena" and "Stage05_Launcher".

    python3 tools/make-arena-stages.py [content folder]

The figures reuse the humanoid of tools/make-sniper-stages.py, so the arena's hosts look and move like the sniper
targets. The output is deterministic and checked in; edit this file and run it again rather than editing the JSON.
"""

import copy
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

_spec = importlib.util.spec_from_file_location("sniper_stages", os.path.join(HERE, "make-sniper-stages.py"))
sniper = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sniper)

# The sniper tool reads the same command line, so its writer lands in the same content folder.
obj, comp, r, rect, ui, write = sniper.obj, sniper.comp, sniper.r, sniper.rect, sniper.ui, sniper.write


# --- materials -------------------------------------------------------------------------------------------------

MATERIALS = {
    "Floor": (0.55, 0.78, 0.92), "FloorLine": (0.95, 0.97, 1.0), "Rim": (0.98, 0.56, 0.2), "Water": (0.16, 0.45, 0.78),
    "Tower": (0.32, 0.34, 0.42), "TowerTop": (0.98, 0.8, 0.2), "Ball": (1.0, 0.25, 0.2), "Missile": (0.92, 0.92, 0.95),
    "Nose": (0.95, 0.25, 0.2), "Shield": (0.3, 0.75, 1.0), "Dot": (1.0, 1.0, 1.0), "Chicken": (0.98, 0.97, 0.93),
    "Beak": (1.0, 0.65, 0.1), "Comb": (0.9, 0.12, 0.12), "Launcher": (0.2, 0.22, 0.26), "Post": (0.55, 0.4, 0.25),
    "Sign": (0.98, 0.92, 0.7), "Cloud": (1.0, 1.0, 1.0), "Platform": (0.78, 0.72, 0.6), "Crate": (0.62, 0.45, 0.27),
    "Pillar": (0.85, 0.85, 0.82),
}


def material(name):
    return "Materials/Arena/" + name


def write_materials():
    for name, (cr, cg, cb) in MATERIALS.items():
        write("Materials/Arena/%s.json" % name, {"name": name, "shader": "Standard", "color": [cr, cg, cb, 1]})


def mesh(shape, mat):
    return [comp("MeshFilter", mesh="Primitives/" + shape), comp("MeshRenderer", materials=[material(mat)])]


def visual(name, shape, mat, position, scale, rotation=None, children=None):
    return obj(name, position, rotation, scale, mesh(shape, mat), children)


def solid(name, shape, mat, position, scale, layer="Default", rotation=None, children=None):
    collider = {"Cube": comp("BoxCollider"), "Sphere": comp("SphereCollider", radius=0.5),
                "Cylinder": comp("CapsuleCollider", radius=0.5, height=2.0)}[shape]
    return obj(name, position, rotation, scale, mesh(shape, mat) + [collider], children, layer=layer)


# --- figures ---------------------------------------------------------------------------------------------------

SHIRTS = {"ShirtRed", "ShirtBlue", "ShirtGreen", "ShirtPurple", "ShirtYellow", "ShirtOrange"}


def walk(node, fn):
    fn(node)
    for child in node.get("children", []):
        walk(child, fn)


def set_layer(node, layer):
    """The figure's body parts on `layer` (the hit box keeps its own)."""
    def fn(n):
        if n.get("layer") == "Target" and n.get("name") != "HitBox":
            n["layer"] = layer
    walk(node, fn)


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        hit = find(child, name)
        if hit:
            return hit
    return None


def shield(mat="Shield"):
    """A round shield held in front of the chest, facing the host's forward."""
    return obj("Shield", [0, 1.05, 0.32], components=[comp("ShieldBehaviour")], children=[
        visual("Plate", "Cylinder", mat, [0, 0, 0], [0.55, 0.02, 0.55], rotation=[90, 0, 0]),
        visual("Boss", "Sphere", "TowerTop", [0, 0, 0.03], [0.14, 0.14, 0.08]),
    ])


def sensor(radius=0.5):
    """The ball sensor: a trigger on "TransparentFX" carried by the root's body."""
    return obj("Sensor", layer="TransparentFX", components=[
        comp("CapsuleCollider", isTrigger=True, center=[0, 0.9, 0], radius=radius, height=1.8)])


def name_tag(kind):
    """A world-space tag over the head: flag and name, turned to the camera. It is active at load: shown before
    play as well, and its name and flag are filled at its first frame."""
    block = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [260, 64], "position": [0, 2.3, 0],
             "scale": [0.0095, 0.0095, 0.0095]}
    return ui("Tag", block, [
        comp("Canvas", renderMode="World"),
        comp(kind, m_flag={"ref": "Humanoid/Tag/Flag", "type": "Image"}),
        comp("Billboard"),
    ], children=[
        ui("Back", rect([0, 0], [1, 1], [0, 0]), [comp("Image", color=[0.05, 0.05, 0.08, 0.55], raycastTarget=False)]),
        ui("Flag", rect([0, 0.5], [0, 0.5], [60, 40], position=(38, 0)),
           [comp("Image", color=[1, 1, 1, 1], preserveAspect=True, raycastTarget=False)]),
        ui("Name", rect([0, 0], [1, 1], [-84, 0], position=(36, 0)),
           [comp("Text", text="", fontSize=38, alignment="MiddleCenter", color=[1, 1, 1, 1], raycastTarget=False)]),
        ui("Life", rect([0, 0], [1, 0], [0, 8], pivot=[0.5, 1]),
           [{"type": "Image", "enabled": False, "fields": {"type": "Filled", "fillMethod": "Horizontal",
                                                            "color": [0.3, 0.9, 0.4, 1], "raycastTarget": False}}]),
    ])


def without_part_weights(figure):
    """Drops the body parts' `JointBehaviour` and `HipsBehaviour`: on a host's figure they pull every part down in each
    physics step (the extra weight of a dragged figure in the push and run modes), which would sink an arena figure's
    standing parts through its root; nothing of the arena needs them."""
    def fn(n):
        n["components"] = [c for c in n.get("components", [])
                           if c["type"] not in ("JointBehaviour", "HipsBehaviour")]
    walk(figure, fn)
    return figure


def host_template():
    """An opponent: the humanoid with a host and the computer control on its kinematic root, sensor and shield."""
    figure = copy.deepcopy(sniper.humanoid())
    figure["components"] = [
        comp("RigidBody", isKinematic=True, useGravity=False),
        comp("AnimationController", controller="Animators/Humanoid"),
        comp("AnimatorBehaviour", DefaultAnimationName="Idle"),
        comp("HostBehaviour", fSpeed=2.0),
        comp("ComController", fTurnSpeed=1.0),
    ]
    tag = name_tag("HostInfoBehaviour")
    figure["children"] += [sensor(), shield(), tag]
    return without_part_weights(figure)


def player_template():
    """The player: the humanoid with the player on a kinematic root that lands on a solid capsule, a sensor, a shield
    and the launcher with its muzzle ahead of the body. The root keeps the humanoid's name, which its joints refer
    to. The body parts hang from the hips, which are fixed to the root; they are light, touch nothing, feel no gravity
    and keep their turn, so that the thrown figure slides back whole with its capsule and stands in its pose when it
    lands."""
    figure = copy.deepcopy(sniper.humanoid())
    figure["components"] = [
        comp("RigidBody", isKinematic=True, mass=20.0, drag=3.0, constraints="FreezeRotation"),
        comp("CapsuleCollider", center=[0, 0.9, 0], radius=0.35, height=1.8),
        comp("AnimationController", controller="Animators/Humanoid"),
        comp("AnimatorBehaviour", DefaultAnimationName="Idle"),
        comp("PlayerBehaviour", fRotation=8.0),
    ]
    figure["layer"] = "Default"
    set_layer(figure, "Ignore Raycast")

    def weightless(n):
        for c in n.get("components", []):
            if c["type"] == "RigidBody" and n is not figure:
                c.setdefault("fields", {})["useGravity"] = False
                c["fields"]["constraints"] = "FreezeRotation"
                c["fields"]["mass"] = 0.05
    walk(figure, weightless)
    hips = find(figure, "Hips")
    hips["components"].insert(2, comp("FixedJoint", connectedBody={"ref": "Humanoid", "type": "RigidBody"}))
    hit_box = find(figure, "HitBox")
    figure["children"].remove(hit_box)
    launcher = obj("Launcher", [0.22, 1.25, 0.1], components=[
        comp("LuancherBehaviour", vRange=[1, 10], m_missile="Arena/Missile")], children=[
        visual("Tube", "Cylinder", "Launcher", [0, 0, 0.2], [0.16, 0.35, 0.16], rotation=[90, 0, 0]),
        visual("Stripe", "Cylinder", "Rim", [0, 0, 0.5], [0.18, 0.03, 0.18], rotation=[90, 0, 0]),
        obj("Muzzle", [0, 0, 0.75], components=[comp("MuzzleBehaviour")]),
    ])
    probes = [comp("CollisionDetector", shape="Sphere", radius=3.0, layerMask=["Ball"], resultLength=5),
              comp("Raycaster", direction=[0, -1, 0], length=0.5, mask=["Default"])]
    figure["components"] += probes
    figure["children"] += [sensor(0.45), shield(), launcher, name_tag("PlayerInfoBehaviour")]
    return without_part_weights(figure)


def shirt_overrides(shirt):
    return [{"path": p, "type": "MeshRenderer", "fields": {"materials": ["Materials/Snipe/" + shirt]}}
            for p in sniper.SHIRT_PARTS]


def instance(template, name, position, yaw, shirt=None, overrides=None):
    o = {"instance": template, "name": name, "transform": {"position": r(position), "rotation": [0, r(yaw), 0]}}
    over = (shirt_overrides(shirt) if shirt else []) + (overrides or [])
    if over:
        o["overrides"] = over
    return o


# --- templates loaded by path ----------------------------------------------------------------------------------

def trail(name, color, size, lifetime):
    return obj(name, components=[comp("ParticleSystem", duration=1.0, loop=True, playOnAwake=True,
                                      startLifetime=lifetime, startSpeed=0.2, startSize=size, startColor=color,
                                      gravityModifier=0.0, emissionRate=40, shape="Sphere", shapeRadius=0.1,
                                      simulationSpace="World", maxParticles=80)])


def ball_template():
    return obj("Ball", layer="Ball", components=[
        comp("RigidBody", isKinematic=True, useGravity=False),
        comp("SphereCollider", radius=0.3),
        comp("BallBehaviour", fSpeed=6.0),
    ], children=[
        visual("Core", "Sphere", "Ball", [0, 0, 0], [0.6, 0.6, 0.6]),
        visual("Band", "Sphere", "TowerTop", [0, 0, 0], [0.62, 0.16, 0.62]),
        trail("Trail", [1.0, 0.55, 0.2, 0.9], 0.35, 0.45),
        trail("Sparks", [1.0, 0.9, 0.4, 1.0], 0.12, 0.25),
    ])


def missile_template():
    return obj("Missile", components=[
        comp("RigidBody", useGravity=False, mass=0.5),
        comp("SphereCollider", radius=0.16),
        comp("MissileBehaviour", fSpeed=12.0),
    ], children=[
        visual("Body", "Cylinder", "Missile", [0, 0, 0], [0.16, 0.22, 0.16], rotation=[90, 0, 0]),
        visual("Nose", "Sphere", "Nose", [0, 0, 0.22], [0.16, 0.16, 0.2]),
        visual("FinL", "Cube", "Nose", [-0.1, 0, -0.18], [0.08, 0.02, 0.1]),
        visual("FinR", "Cube", "Nose", [0.1, 0, -0.18], [0.08, 0.02, 0.1]),
        trail("Smoke", [0.85, 0.85, 0.85, 0.7], 0.22, 0.5),
    ])


def guideline_template():
    return obj("Guideline", components=[
        comp("GuidelineBehaviour", m_sample={"ref": "Guideline/Dot", "type": "GameObject"})], children=[
        obj("Dot", components=mesh("Sphere", "Dot") + [comp("TransformBehaviour")], scale=[0.13, 0.13, 0.13]),
    ])


def chicken_template():
    return obj("Chicken", components=[comp("SimpleScaleAnimation", AnimateOnEnable=True, AnimTime=0.35,
                                           ScaleToInitScale=True, DeltaScale=[-0.8, -0.8, -0.8])], children=[
        visual("Body", "Sphere", "Chicken", [0, 0.45, 0], [0.55, 0.5, 0.7]),
        visual("Head", "Sphere", "Chicken", [0, 0.85, 0.25], [0.3, 0.32, 0.3]),
        visual("Beak", "Cube", "Beak", [0, 0.83, 0.43], [0.1, 0.07, 0.12]),
        visual("Comb", "Cube", "Comb", [0, 1.03, 0.24], [0.05, 0.1, 0.16]),
        visual("Tail", "Sphere", "Chicken", [0, 0.6, -0.35], [0.2, 0.35, 0.2], rotation=[-30, 0, 0]),
        visual("LegL", "Cylinder", "Beak", [-0.1, 0.12, 0], [0.05, 0.12, 0.05]),
        visual("LegR", "Cylinder", "Beak", [0.1, 0.12, 0], [0.05, 0.12, 0.05]),
    ])


def death_alert_template():
    """A banner low on the screen, below the arena and clear of the ranking, naming the dead host under its flag; it
    removes itself after 2 s."""
    return ui("DeathAlert", rect([0.5, 0], [0.5, 0], [760, 120], position=(0, 300), pivot=[0.5, 0]), [
        comp("Image", color=[0.08, 0.08, 0.1, 0.72], raycastTarget=False),
        comp("DestroyBehaviour", delay=2.0),
    ], children=[
        ui("Name", rect([0, 0], [1, 1], [-150, 0], position=(60, 0)), [
            comp("Text", text="", fontSize=54, alignment="MiddleLeft", richText=True, color=[1, 1, 1, 1],
                 raycastTarget=False)]),
        ui("Flag", rect([0, 0.5], [0, 0.5], [96, 64], position=(70, 0)), [
            comp("Image", color=[1, 1, 1, 1], preserveAspect=True, raycastTarget=False)]),
    ])


# --- stage pieces ----------------------------------------------------------------------------------------------

def camera_rig(at, height, back, pitch, sky, fov=55):
    """The game camera above the player on the ground plane (it starts there and follows while play runs), its
    camera behind and above looking down. It looks along +z and never turns: the stick's directions on the screen
    are the world's x and z."""
    return obj("GameCamera", [at[0], 0, at[2]], components=[comp("GameCamera")], children=[
        obj("Camera", [0, height, -back], [pitch, 0, 0], tag="MainCamera", components=[
            comp("Camera", fieldOfView=fov, nearClip=0.3, farClip=300, clearFlags="SolidColor",
                 backgroundColor=sky)]),
    ])


def water(size=200.0):
    """The water marker (no collider) at the floor's height, with a wide surface drawn just below it. A player standing
    on the floor is never below its top, and the water test runs only off the floor, so a thrown player fails the
    stage as soon as it leaves the floor, and the failed view follows about two seconds later."""
    return obj("Water", [0, 0, 0], components=[comp("WaterBehaviour")], children=[
        visual("Surface", "Cube", "Water", [0, -0.08, 0], [size, 0.05, size])])


def start_view(hint):
    """The stage's own tap-to-start view with its hint (the stage shows this live view instead of opening the shared
    one). It is the canvas's last child, so it draws over the stage's other widgets."""
    return {"instance": "TabToStart", "name": "TabToStart",
            "overrides": [{"path": "Hint", "type": "MeshText", "fields": {"text": hint}}]}


def stage_canvas(hint, extra=None, joystick=False):
    # The free pad jumps to the player on a press and back home on release: its home lies below the screen, so it
    # shows only while aiming, around the player, and never over the hint or the main screen's buttons.
    pad = ui("Joypad", rect([0.5, 0], [0.5, 0], [360, 360], position=(0, -400)), [
        comp("Image", sprite="Sprites/UI/Ring", color=[1, 1, 1, 0.55], raycastTarget=False),
        comp("JoypadBehaviour", isStickReturn=True, isFreeTouch=True),
    ], children=[
        ui("Knob", rect([0.5, 0.5], [0.5, 0.5], [150, 150]), [
            comp("Image", sprite="Sprites/Rewards/Disc", color=[1, 1, 1, 0.85], raycastTarget=False),
            comp("JoystickBehaviour")]),
    ])
    return ui("StageCanvas", rect([0, 0], [1, 1], [0, 0]), [
        comp("Canvas", renderMode="Camera", planeDistance=5),
        comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1024, 2048],
             matchWidthOrHeight=0.5),
        comp("GraphicRaycaster"),
        comp("CanvasBehaviour", nDepth="CONTENT_UI"),
    ] + ([comp("JoystickInputManager", radius=200, fixedCenter=True, showUI=False)] if joystick else []),
        children=[pad, {"instance": "Wallet", "name": "Wallet"}] + (extra or []) + [start_view(hint)])


def ranking():
    """The in-play ranking in the top right: one row template (flag, name, score, highlight)."""
    # The list places its rows in a staircase (down and a little to the right), from the container's top left.
    row = ui("Row", rect([0, 1], [0, 1], [330, 72], pivot=[0, 1]), [
        comp("Image", color=[0.05, 0.05, 0.1, 0.5], raycastTarget=False),
        comp("PlayRankingItemBehaviour", m_flag={"ref": "StageCanvas/Ranking/Row/Flag", "type": "Image"},
             m_name={"ref": "StageCanvas/Ranking/Row/Name", "type": "MeshText"},
             m_score={"ref": "StageCanvas/Ranking/Row/Score", "type": "MeshText"},
             m_outline={"ref": "StageCanvas/Ranking/Row/Outline", "type": "GameObject"}),
        comp("TranslateBehaviour", isAnchored=True),
    ], children=[
        ui("Outline", rect([0, 0], [1, 1], [8, 8]), [comp("Image", color=[1, 0.8, 0.2, 0.9], raycastTarget=False)],
           active=False),
        ui("Flag", rect([0, 0.5], [0, 0.5], [60, 40], position=(40, 0)),
           [comp("Image", color=[1, 1, 1, 1], preserveAspect=True, raycastTarget=False)]),
        ui("Name", rect([0, 0], [1, 1], [-170, 0], position=(-5, 0)),
           [comp("MeshText", text="", fontSize=34, alignment="MiddleLeft", wordWrap=False, color=[1, 1, 1, 1],
                 raycastTarget=False)]),
        ui("Score", rect([1, 0.5], [1, 0.5], [80, 60], position=(-45, 0)),
           [comp("MeshText", text="", fontSize=36, alignment="MiddleRight", wordWrap=False,
                 color=[1, 0.85, 0.3, 1], raycastTarget=False)]),
    ])
    # Scaled down and kept clear of the screen's border, where the ball's marker runs, and of the target icons at
    # the top centre; the camera keeps the arena below it.
    ranking = ui("Ranking", rect([1, 1], [1, 1], [430, 450], position=(-190, -285), pivot=[1, 1]),
                 [comp("PlayRankingBehaviour", use_rank=False)], children=[row])
    ranking["rect"]["scale"] = [0.8, 0.8, 1]
    return ranking


def danger_button():
    """A "!" button that raises the danger warning."""
    return ui("Danger", rect([1, 1], [1, 1], [110, 110], position=(-80, -472)), [
        comp("Image", sprite="Sprites/Rewards/Disc", color=[0.95, 0.3, 0.25, 0.9], raycastTarget=True),
        comp("Button", onClick=[{"static": "ViewDanger", "method": "ON"}]),
    ], children=[
        ui("Mark", rect([0, 0], [1, 1], [0, 0]),
           [comp("Text", text="!", fontSize=80, alignment="MiddleCenter", color=[1, 1, 1, 1], raycastTarget=False)]),
    ])


def tower_marker():
    """A small arrow on the interface that stays on the beacon over the tower."""
    return ui("TowerMarker", rect([0.5, 0.5], [0.5, 0.5], [70, 70]), [
        comp("Image", sprite="Sprites/UI/Arrow", color=[1, 0.84, 0.25, 0.9], raycastTarget=False),
        comp("StickBehaviour", m_target={"ref": "TowerBeacon", "type": "Transform"}),
    ])


def sign(name, x, z, yaw):
    return obj(name, [x, 0, z], [0, yaw, 0], children=[
        solid("Post", "Cube", "Post", [0, 0.9, 0], [0.15, 1.8, 0.15]),
        obj("Board", [0, 1.9, 0], components=[comp("Billboard")], children=[
            visual("Panel", "Cube", "Sign", [0, 0, 0], [1.4, 0.7, 0.08]),
            visual("Mark", "Sphere", "Ball", [0, 0, -0.05], [0.35, 0.35, 0.04]),
        ]),
    ])


def cloud(name, x, y, z, s):
    return obj(name, [x, y, z], children=[
        visual("A", "Sphere", "Cloud", [0, 0, 0], [3 * s, 1.6 * s, 2 * s]),
        visual("B", "Sphere", "Cloud", [1.6 * s, -0.2 * s, 0.3 * s], [2.2 * s, 1.3 * s, 1.6 * s]),
        visual("C", "Sphere", "Cloud", [-1.5 * s, -0.3 * s, -0.2 * s], [2 * s, 1.2 * s, 1.5 * s]),
    ])


def arena_floor(radius=14.0):
    """A round arena top at y = 0, with painted rings and an orange rim, standing in the water."""
    return obj("Arena", children=[
        solid("Floor", "Cube", "Floor", [0, -0.5, 0], [2 * radius, 1, 2 * radius]),
        visual("Disc", "Cylinder", "FloorLine", [0, 0.003, 0], [radius * 1.6, 0.003, radius * 1.6]),
        visual("Inner", "Cylinder", "Floor", [0, 0.006, 0], [radius * 1.5, 0.003, radius * 1.5]),
        visual("Ring", "Cylinder", "FloorLine", [0, 0.009, 0], [radius * 0.75, 0.003, radius * 0.75]),
        visual("RingFill", "Cylinder", "Floor", [0, 0.012, 0], [radius * 0.68, 0.003, radius * 0.68]),
        visual("RimN", "Cube", "Rim", [0, 0.15, radius], [2 * radius + 0.6, 0.3, 0.3]),
        visual("RimS", "Cube", "Rim", [0, 0.15, -radius], [2 * radius + 0.6, 0.3, 0.3]),
        visual("RimE", "Cube", "Rim", [radius, 0.15, 0], [0.3, 0.3, 2 * radius]),
        visual("RimW", "Cube", "Rim", [-radius, 0.15, 0], [0.3, 0.3, 2 * radius]),
    ])


def tower():
    return obj("Tower", [0, 0, 0], components=[comp("TowerBehaviour", m_sample="Arena/Ball", fInterval=2.0)],
               children=[
                   solid("Base", "Cylinder", "Tower", [0, 0.6, 0], [1.6, 0.6, 1.6]),
                   obj("Top", [0, 1.3, 0], components=[comp("SimpleRotateAnimation", AnimateOnEnable=True,
                                                             RotateSpeeds=[0, 90, 0])], children=[
                       visual("Head", "Sphere", "TowerTop", [0, 0, 0], [1.1, 0.5, 1.1]),
                       visual("Vane", "Cube", "Tower", [0, 0.2, 0], [1.6, 0.12, 0.2]),
                       # A pennant that keeps facing one way while the head spins under it.
                       obj("Pennant", [0, 0.6, 0], components=[comp("RotateFixed")], children=[
                           visual("Pole", "Cube", "Tower", [0, 0.3, 0], [0.05, 0.6, 0.05]),
                           visual("Cloth", "Cube", "Rim", [0, 0.5, 0.2], [0.03, 0.22, 0.4]),
                       ]),
                   ]),
               ])


def pillar(name, x, z):
    return solid(name, "Cylinder", "Pillar", [x, 0.6, z], [0.7, 0.6, 0.7])


# --- the two stages --------------------------------------------------------------------------------------------

SKY = [0.6, 0.8, 0.96, 1]
ARENA_HINT = "DRAG BACK TO AIM, RELEASE TO FIRE\nFACE THE BALL TO BLOCK IT"
LAUNCHER_HINT = "DRAG BACK TO AIM, RELEASE TO FIRE\nSHOOT BACKWARDS TO MOVE FORWARD"


# The player starts in front of the tower, on the axis the camera looks along.
PLAYER_AT = [0, 0, -7]


def stage04():
    # In view at the start, where neither the start view nor the main screen's buttons cover their tags.
    opponents = [
        ("Host1", [-2.5, 0, 3], 160, "ShirtRed"),
        ("Host2", [-6, 0, 0], 120, "ShirtGreen"),
        ("Host3", [5.5, 0, -7], 270, "ShirtPurple"),
    ]
    objects = [
        obj("Stage", components=[comp("GenericStageBehaviour")]),
        obj("Sun", rotation=[50, -30, 0], components=[comp("Light", color=[1, 0.97, 0.9, 1], intensity=1.0)]),
        # High and far behind: the whole depth of the arena fits below the ranking, the player stands in the lower
        # third with the tower and the opponents ahead, and the sides of the arena stay in view. Until play starts
        # the rig waits 4 m behind the player, so that the player stands in the ring of the start view, above its
        # text: the first tap, on the player, is the shortest shot. From then on the rig follows the player.
        camera_rig([PLAYER_AT[0], 0, PLAYER_AT[2] - 4], 19, 14, 39, SKY, fov=58),
        arena_floor(14),
        water(),
        tower(),
        instance("Arena/Player", "Player", PLAYER_AT, 0, "ShirtOrange"),
    ]
    objects += [instance("Arena/Host", n, p, y, s) for n, p, y, s in opponents]
    cloud_a = cloud("Cloud1", -20, 14, 30, 1.2)
    cloud_a["components"] = [comp("MoveBehaviour", vTranslate=[0.6, 0, 0])]
    objects += [
        sign("Sign1", -12, 12, 45), sign("Sign2", 12, 12, -45),
        pillar("Pillar1", 12.5, -12.5), pillar("Pillar2", -12.5, -12.5),
        cloud_a, cloud("Cloud2", 24, 16, 40, 1.5),
        # A drone that walks to the far corner when enabled, a marker ring that rides on the tower's top, and a
        # beach ball that comes back when it rolls away.
        obj("Drone", [-12, 0.6, -9], components=mesh("Sphere", "Launcher") + [
            comp("NavigationAgent", speed=1.5), comp("AgentBehaviour")]),
        obj("TowerBeacon", [0, 2.6, 0], scale=[0.3, 0.3, 0.3], components=mesh("Sphere", "Shield") + [
            comp("AttachBehaviour", target={"ref": "Tower/Top", "type": "Transform"}, vOffset=[0, 1.3, 0])]),
        obj("BeachBall", [11, 0.45, -11], scale=[0.9, 0.9, 0.9], components=mesh("Sphere", "Rim") + [
            comp("SphereCollider", radius=0.5), comp("RigidBody", mass=0.3),
            comp("ResetPosition", distanceToReset=6.0)]),
        stage_canvas(ARENA_HINT, [ranking(), danger_button(), tower_marker()], joystick=True),
    ]
    return {"objects": objects}


def stage05():
    """The player on a raft-like deck in the water, 5 m from its back edge; four targets stand ahead within reach of
    a full pull (9 m of aim line and 2 m of blast). Each shot throws the player back by up to 1.5 m, so three shots
    forward bring the player near the edge, and a shot backwards is how to move on."""
    targets = [("Target1", [-2.0, 0, 3.5], 180, "ShirtRed"), ("Target2", [-1.6, 0, 3.5], 170, "ShirtBlue"),
               ("Target3", [3.0, 0, 3.0], 210, "ShirtGreen"), ("Target4", [0.6, 0, 5.5], 185, "ShirtPurple")]
    objects = [
        obj("Stage", components=[comp("GenericStageBehaviour")]),
        obj("Sun", rotation=[45, 25, 0], components=[comp("Light", color=[1, 0.96, 0.88, 1], intensity=1.0)]),
        camera_rig([0, 0, -2], 11, 11, 42, [0.98, 0.78, 0.6, 1]),
        obj("Platform", children=[
            solid("Deck", "Cube", "Platform", [0, -0.5, 1], [12, 1, 16]),
            visual("Edge", "Cube", "Rim", [0, 0.02, -7], [12, 0.04, 0.3]),
        ]),
        water(),
        # The launcher's camera stands close: a narrower tag keeps the player's name clear of the main screen's
        # panels before play.
        instance("Arena/Player", "Player", [0, 0, -2], 0, "ShirtOrange",
                 overrides=[{"path": "Tag", "type": "RectTransform", "fields": {"sizeDelta": [200, 64]}}]),
    ]
    objects += [sniper.target(n, p, y, s) for n, p, y, s in targets]
    objects += [
        solid("Crate1", "Cube", "Crate", [-4.3, 0.5, 6.5], [1, 1, 1]),
        solid("Crate2", "Cube", "Crate", [4.6, 0.4, 7.0], [0.8, 0.8, 0.8], rotation=[0, 25, 0]),
        pillar("Pillar1", -5.2, 8.3), pillar("Pillar2", 5.2, 8.3),
        cloud("Cloud1", -18, 12, 40, 1.3), cloud("Cloud2", 20, 15, 50, 1.6),
        stage_canvas(LAUNCHER_HINT),
    ]
    return {"objects": objects}


def main():
    write_materials()
    write("templates/Arena/Host.json", host_template())
    write("templates/Arena/Player.json", player_template())
    write("templates/Arena/Ball.json", ball_template())
    write("templates/Arena/Missile.json", missile_template())
    write("templates/Guideline.json", guideline_template())
    write("templates/Chicken.json", chicken_template())
    write("templates/Effects/DeathAlert.json", death_alert_template())
    write("scenes/Stage04_Arena.json", stage04())
    write("scenes/Stage05_Launcher.json", stage05())


if __name__ == "__main__":
    main()
