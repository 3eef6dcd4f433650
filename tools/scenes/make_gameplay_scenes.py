#!/usr/bin/env python3
"""Writes the four gameplay scenes (data/scenes/map0.json .. map3.json) and their build list entries.

Each map is one small arena (about 60 x 60 units) with its own layout of walls and cover, spawn
points, patrol routes, weapon gift boxes and flags, and the same match set-up: the match object with
its panels, the wave and team battle manager with its fighter templates, the player with camera and
weapons, and the fighter registry. The output is deterministic: run it again and nothing changes.

    python3 tools/scenes/make_gameplay_scenes.py [--check]

--check writes nothing and fails when a file on disk differs from what would be written.
"""

import argparse
import json
import math
import sys
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCENES = ROOT / "data" / "scenes"

LEVELS = 20               # levels per map
ARENA_HALF = 30.0         # the arena spans [-30, 30] on x and z
SPAWN_TRIGGER = [4.0, 3.0, 4.0]
CLEARANCE = 2.5           # spawn points, waypoints, gifts and flags stay this far from any cover


# --- Plain scene-file pieces ----------------------------------------------------------------------

def num(value):
    """A number as the files hold it: whole numbers as ints, others rounded to 3 decimals."""
    value = round(float(value), 3)
    return int(value) if value == int(value) else value


def vec(values):
    return [num(v) for v in values]


def comp(type_name, **fields):
    entry = {"type": type_name}
    if fields:
        entry["fields"] = fields
    return entry


def obj(name, *, id=None, tag=None, active=True, position=None, rotation=None, components=(), children=()):
    entry = {}
    if id:
        entry["id"] = id
    entry["name"] = name
    if tag:
        entry["tag"] = tag
    if not active:
        entry["active"] = False
    if position is not None:
        entry["position"] = vec(position)
    if rotation is not None:
        entry["rotation"] = vec(rotation)
    if components:
        entry["components"] = list(components)
    if children:
        entry["children"] = list(children)
    return entry


def call(target, method):
    return {"target": target, "method": method}


def box(size, center=None, trigger=False):
    fields = {"size": vec(size)}
    if center is not None:
        fields["center"] = vec(center)
    if trigger:
        fields["isTrigger"] = True
    return comp("BoxCollider", **fields)


# --- UI pieces ------------------------------------------------------------------------------------

def rect(position=(0, 0), size=(200, 60)):
    return comp("RectTransform", anchoredPosition=vec(position), sizeDelta=vec(size))


def widget(name, *, id=None, active=True, position=(0, 0), size=(200, 60), sprite=None, fill=None,
           text=None, extra=(), children=()):
    """A UI object: its rectangle, an optional picture, an optional text, then any further components."""
    components = [rect(position, size)]
    if sprite is not None:
        image = {"sprite": "sprite:" + sprite}
        if fill is not None:
            image["fillAmount"] = num(fill)
        components.append(comp("Image", **image))
    if text is not None:
        components.append(comp("Text", text=text))
    components.extend(extra)
    return obj(name, id=id, active=active, components=components, children=children)


def label(id, name, text, position=(0, 0), size=(300, 50)):
    return widget(name, id=id, position=position, size=size, text=text)


def button(name, calls, *, id=None, position=(0, 0), size=(220, 70), caption=None, extra=()):
    caption_child = [label(None, "Label", caption or name, size=size)]
    return widget(name, id=id, position=position, size=size, sprite="button",
                  extra=[comp("Button", onClick=list(calls)), *extra], children=caption_child)


def panel(name, id, sprite, children, *, active=False, size=(900, 600)):
    return widget(name, id=id, active=active, size=size, sprite=sprite, children=children)


def leave_buttons(owner, names, y=-220):
    """The match's ways out (GameStat.Next / Restart / Home), side by side."""
    spacing = 260
    first = -spacing * (len(names) - 1) / 2
    return [button(n, [call(owner, n)], position=(first + i * spacing, y)) for i, n in enumerate(names)]


# --- Panels of the match object -------------------------------------------------------------------

STAT = "@gameStat/GameStat"
OBJECTIVES = "@gameStat/OnObjectives"


def player_canvas():
    """What the player sees while playing: crosshair, health, companion, the three mode bars, flag."""
    companion = widget("Companion", id="companion", active=False, position=(-560, 250), size=(120, 140),
                       sprite="mate_frame", children=[
                           widget("Portrait", id="companionPortrait", size=(100, 100), sprite="mate_phoniex"),
                           widget("Health", id="companionHealth", position=(0, -60), size=(100, 12),
                                  sprite="bar_green", fill=1)])
    score_bar = widget("ScoreBar", id="scoreBar", active=False, position=(0, 320), size=(360, 60),
                       sprite="bar_score", children=[
                           label("myKills", "MyKills", " 0", position=(-100, 0), size=(120, 50)),
                           label("oponentKills", "OponentKills", " 0", position=(100, 0), size=(120, 50))])
    enemy_bar = widget("EnemyBar", id="enemyBar", active=False, position=(-200, 320), size=(240, 60),
                       sprite="bar_enemies", children=[label("remainingText", "Remaining", "0 / 0", size=(200, 50))])
    timer_bar = widget("TimerBar", id="timerBar", active=False, position=(200, 320), size=(200, 60),
                       sprite="bar_timer", children=[label("gameplayTimeText", "Time", "08:40", size=(160, 50))])
    return widget("PlayerCanvas", id="playerCanvas", size=(1280, 720), children=[
        widget("Crosshair", id="crosshair", size=(48, 48), sprite="crosshair"),
        widget("HealthBar", id="healthBar", position=(-480, -320), size=(300, 24), sprite="bar_red", fill=1),
        widget("FlagProgress", id="flagImage", position=(0, 240), size=(200, 20), sprite="bar_flag", fill=0),
        companion, score_bar, enemy_bar, timer_bar])


def controls():
    """The on-screen controls: the fire buttons and the player's other buttons."""
    return widget("Controls", id="controls", size=(1280, 720), children=[
        widget("FireButtonRight", id="fireRight", position=(520, -200), size=(160, 160), sprite="fire"),
        widget("FireButtonLeft", id="fireLeft", position=(-520, 0), size=(120, 120), sprite="fire"),
        button("PauseButton", [call(STAT, "PauseFun")], position=(590, 320), size=(80, 80), caption="II"),
        button("WeaponButton", [call(STAT, "WeaponSelectionPanel")], position=(380, -300), size=(140, 70),
               caption="Weapons"),
        widget("GrenadeButton", position=(380, -160), size=(110, 110), sprite="grenade", children=[
            label("gernadeLeftText", "GrenadesLeft", "0", position=(40, -40), size=(60, 40))]),
        widget("MedikitButton", id="medikit", position=(250, -300), size=(110, 110), sprite="medikit",
               extra=[comp("Animator")])])


def mini_map():
    return widget("MiniMap", id="miniMap", active=False, position=(520, 230), size=(220, 220), sprite="minimap")


def zoom_pieces():
    """The zoom overlay (shown while zoomed) and the zoom slider whose value drives the field of view."""
    return [
        widget("ZoomOverlay", id="zoomImage", active=False, size=(1280, 720), sprite="scope"),
        widget("ZoomSlider", id="zoomScroll", position=(600, 0), size=(60, 360), sprite="slider",
               extra=[comp("ScrollView")]),
    ]


def kill_feed():
    return widget("KillPanel", id="killPanel", active=False, position=(460, 150), size=(360, 200), children=[
        widget("Content", id="killContent", size=(360, 200))])


def kill_bar_template(prefix):
    """One line of the kill feed: killer and killed."""
    return obj(prefix + "KillBar", components=[
        rect(size=(360, 40)),
        comp("KillBarUI", killerText="@killBarKiller/Text", killedText="@killBarKilled/Text"),
    ], children=[
        label("killBarKiller", "Killer", "", position=(-90, 0), size=(170, 40)),
        label("killBarKilled", "Killed", "", position=(90, 0), size=(170, 40)),
    ])


def head_shot_badge():
    return widget("HeadShot", id="headShotImage", active=False, position=(0, 120), size=(260, 80), sprite="headshot")


def pickup_banner():
    return widget("PickupBanner", id="onPickupShow", active=False, position=(0, -140), size=(420, 60),
                  sprite="banner", children=[label("collectedText", "Collected", "", size=(400, 50))])


def capture_hint():
    return widget("CaptureFlagHint", id="captureHint", active=False, position=(0, 200), size=(420, 50),
                  text="Capture the flag!")


def mission_strip():
    return widget("MissionStrip", id="missionStrip", active=False, position=(0, 60), size=(1280, 90),
                  sprite="strip", children=[label("missionCompleteNo", "Mission", "MISSION", size=(1200, 80))])


def victory_banner():
    return widget("VictoryBanner", id="missionVictory", active=False, size=(700, 240), sprite="victory")


TALENT_ROWS = [("health", "Health"), ("moreCoins", "MoreCoins"), ("moreBullets", "MoreBullets"),
               ("rapidReload", "RapidReload"), ("rapidFire", "RapidFire")]


def talents_bar():
    rows = [widget(title + "Row", id=key + "Row", active=False, position=(0, 120 - 60 * i), size=(320, 50),
                   sprite="talent_" + key, children=[label(key + "Talent", "Value", "0%", position=(100, 0),
                                                           size=(100, 40))])
            for i, (key, title) in enumerate(TALENT_ROWS)]
    return widget("TalentsBar", id="talentsBar", active=False, position=(-460, 0), size=(340, 320),
                  sprite="panel_small", children=rows)


OBJECTIVE_MESSAGES = ["Eliminate every enemy before the time runs out",
                      "First team to 30 kills wins the battle"]


def objective_panel():
    return panel("ObjectivePanel", "objectivePanel", "panel_objective", [
        label(None, "Title", "OBJECTIVE", position=(0, 200), size=(600, 60)),
        label("objectiveText", "Objective", OBJECTIVE_MESSAGES[0], size=(800, 120)),
        button("OK", [call(OBJECTIVES, "OkButtonWork")], position=(0, -200)),
    ])


def countdown_screen():
    """The team battle's opening count; it is shown at load, and hiding it brings up the objective panel
    (at once in a waves match, where the match object hides it; after the count in a team battle)."""
    clips = ["clip:count_%d" % n for n in range(1, 6)]
    return widget("CountDown", id="countDown", size=(1280, 720), sprite="countdown_bg", extra=[
        comp("AudioPlayer"),
        comp("CountDownScript", text="@countDownText/Text", countDownClips=clips,
             audioSource="@countDown/AudioPlayer", VersusScreen="@versusScreen"),
        comp("OnDisableEvent", onDisabled=[call(OBJECTIVES, "MyFun")]),
    ], children=[label("countDownText", "Count", "5", size=(200, 200))])


def versus_screen():
    return widget("VersusScreen", id="versusScreen", active=False, size=(1280, 720), sprite="versus",
                  extra=[comp("versusScreenScript")], children=[
                      label(None, "Home", "SQUAD", position=(-300, 0)),
                      label(None, "Versus", "VS", size=(120, 80)),
                      label(None, "Away", "RIVALS", position=(300, 0))])


def revival_screen():
    return widget("RevivalScreen", id="rebornScreen", active=False, size=(1280, 720), sprite="revive",
                  extra=[comp("RebornCountdown", text="@rebornCount/Text")], children=[
                      label(None, "Title", "RESPAWNING", position=(0, 100)),
                      label("rebornCount", "Count", "3", size=(160, 120))])


def pause_panel():
    return panel("PausePanel", "pausePanel", "panel_pause", [
        label(None, "Title", "PAUSED", position=(0, 200)),
        button("Resume", [call(STAT, "ResumeFun")], position=(0, 40)),
        *leave_buttons(STAT, ["Restart", "Home"], y=-120),
    ])


def weapon_panel():
    return panel("WeaponPanel", "weaponPanel", "panel_weapons", [
        label(None, "Title", "WEAPONS", position=(0, 200)),
        button("Close", [call(STAT, "WeaponSelectionPanel")], position=(0, -220)),
    ])


def grenade_panel():
    return panel("GrenadePanel", "gernadePanel", "panel_grenades", [
        label(None, "Title", "GRENADES AND MEDIKITS", position=(0, 200), size=(600, 60)),
        button("Close", [call(STAT, "GernadePanelDisable")], position=(0, -220)),
    ])


def gift_panel():
    return panel("WeaponGiftPanel", "giftPanel", "panel_gift", [
        label(None, "Title", "WEAPON GIFT", position=(0, 200)),
    ])


def reward_panel():
    return panel("RewardPanel", "rewardPanel", "panel_reward", [
        label(None, "Title", "REWARD", position=(0, 200)),
        button("Close", [call(STAT, "RewardClose")], position=(0, -220)),
    ])


def fail_panel():
    return panel("FailPanel", "failPanel", "panel_fail", [
        label(None, "Title", "MISSION FAILED", position=(0, 220), size=(600, 60)),
        *leave_buttons(STAT, ["Restart", "Home"]),
    ])


def complete_panel():
    return panel("CompletePanel", "completePanel", "panel_complete", [
        label(None, "Title", "MISSION COMPLETE", position=(0, 220), size=(600, 60)),
        label("killReward", "Enemies", "0", position=(-200, 120)),
        label("rewardText", "Reward", "0", position=(200, 120)),
        widget("MoreCoins", id="moreCoinsBtn", active=False, position=(0, 40), size=(200, 60), sprite="coins_badge",
               children=[label("moreCoinsText", "Percent", "+0%", size=(180, 50))]),
        *leave_buttons(STAT, ["Next", "Restart", "Home"]),
    ])


STAT_TEXTS = [("HeadShot", "x0"), ("Coinheadshot", "0"), ("totalEnemykilled", "x0"), ("Coinenemykilled", "0"),
              ("TotalCash", "0"), ("doubleRewardTxt", "0")]


def stat_text_id(key):
    return "stat" + key[0].upper() + key[1:]


def stats_panel():
    rows = [label(stat_text_id(key), key, initial, position=(0, 150 - 50 * i)) for i, (key, initial) in enumerate(STAT_TEXTS)]
    rows.append(button("DoubleReward", [], id="doubleRewardBtn", position=(0, -200), caption="Double reward"))
    return panel("StatsPanel", "statsPanel", "panel_stats", rows, size=(600, 520))


def victory_panel():
    return panel("VictoryPanel", "victoryPanel", "panel_result", [
        label("victoryDefeatText", "Result", "", position=(0, 200), size=(600, 80)),
        label("playerScore", "PlayerScore", "0", position=(-200, 40)),
        label("oponentScore", "OponentScore", "0", position=(200, 40)),
        button("Continue", [call(STAT, "NextButtonClicked")], position=(0, -200)),
    ])


def rate_us_panel():
    """The rate-us prompt; "Later" hides it (a hide list with no partner to show)."""
    later = button("Later", [call("@rateUsLater/TutorialManager", "ObjectHideAndShow")], id="rateUsLater",
                   position=(0, -180), extra=[comp("TutorialManager", objectToHide=["@rateUsPanel"], objectToActive=[None])])
    return panel("RateUsPanel", "rateUsPanel", "panel_rate", [
        label(None, "Title", "ENJOYING THE GAME?", position=(0, 180), size=(600, 60)),
        later,
    ], size=(700, 500))


def loading_screen():
    return widget("LoadingScreen", id="loadingScreen", active=False, size=(1280, 720), sprite="loading_1",
                  children=[label(None, "Text", "Loading...", position=(0, -300))])


def gameplay_canvas():
    """Every screen of the match, in drawing order (later ones on top)."""
    return obj("GameplayCanvas", components=[rect(size=(1280, 720))], children=[
        player_canvas(), controls(), mini_map(), *zoom_pieces(), kill_feed(), head_shot_badge(), pickup_banner(),
        capture_hint(), mission_strip(), victory_banner(), talents_bar(), objective_panel(), countdown_screen(),
        versus_screen(), revival_screen(), pause_panel(), weapon_panel(), grenade_panel(), gift_panel(),
        reward_panel(), fail_panel(), complete_panel(), stats_panel(), victory_panel(), rate_us_panel(),
        loading_screen()])


def game_stat_fields(m):
    talent_fields = {}
    for key, _ in TALENT_ROWS:
        talent_fields[key] = "@%sTalent/Text" % key
        talent_fields[key + "Object"] = "@%sRow" % key
    return {
        "PausePanel": "@pausePanel", "FailPanel": "@failPanel", "CompletePanel": "@completePanel",
        "StatsPanel": "@statsPanel", "weaponSelectionPanel": "@weaponPanel", "gernadePanel": "@gernadePanel",
        "weaponGiftPanel": "@giftPanel", "rebornScreen": "@rebornScreen", "loadingScreen": "@loadingScreen",
        "countDownScreen": "@countDown", "missionCompleteStrip": "@missionStrip",
        "missionCompleteVictory": "@missionVictory", "miniMapCanvas": "@miniMap", "playerCanvas": "@playerCanvas",
        "controls": "@controls", "headShotImage": "@headShotImage", "zoomImage": "@zoomImage",
        "scrollRect": "@zoomScroll/ScrollView", "onPickupShow": "@onPickupShow",
        "missionCompleteNo": "@missionCompleteNo/Text", "playerCrossHairImage": "@crosshair/Image",
        "fireBtns": ["@fireRight", "@fireLeft"], "objectiveText": "@objectiveText/Text",
        "objectiveMsg": OBJECTIVE_MESSAGES, "rewardPanel": "@rewardPanel", "talentsBar": "@talentsBar",
        **talent_fields,
        "killPanel": "@killPanel", "killBarPrefab": "@template/%sKillBar" % m.prefix, "contentPanel": "@killContent",
        "multiplayerScoreBar": "@scoreBar", "enemyKillBar": "@enemyBar", "timerBar": "@timerBar",
        "victoryPanel": "@victoryPanel", "myKills": "@myKills/Text", "oponentKills": "@oponentKills/Text",
        "victoryDefeatText": "@victoryDefeatText/Text", "oponentScore": "@oponentScore/Text",
        "playerScore": "@playerScore/Text", "playerComponent": "@player/PlayerCharacter",
        "playerWeapons": "@player/WeaponInventory", "enemyProfileData": "data:EnemyProfileData",
        "doubleRewardBtn": "@doubleRewardBtn/Button", "flagImage": "@flagImage/Image", "flagFillImageSpeed": 0.25,
        "KillReward": "@killReward/Text", "CollectedText": "@collectedText/Text",
        "RewardOfLevels": [m.reward_base + 250 * level for level in range(LEVELS)], "RewardText": "@rewardText/Text",
        "RateUsPanel": "@rateUsPanel", "moreCoinsBtn": "@moreCoinsBtn", "moreCoinsText": "@moreCoinsText/Text",
    }


def enemy_counter_fields(m):
    return {
        "ak47PickUp_Weapon": "@weaponCq16/Weapon", "scriflePickUp_Weapon": "@weaponSmg3/Weapon",
        "gernadeWeaaponBehaviour": "@weaponGrenades/Weapon", "gernadeLeftText": "@gernadeLeftText/Text",
        "LevelEnemies": m.kills_per_level(), "captureFlagInicator": "@captureHint", "isDisableFlagIndicator": True,
        "flagDisableTime": 5, "levelFlags": ["@flag%d" % i for i in range(len(m.flags))],
        "RemainingText": "@remainingText/Text", "medicKitBtnAnimation": "@medikit/Animator",
        "medicKitImage": "@medikit/Image",
    }


def game_stat_object(m):
    return obj("GameStat", id="gameStat", components=[
        comp("GameStat", **game_stat_fields(m)),
        comp("EnemyCounter", **enemy_counter_fields(m)),
        comp("OnObjectives", ObjectivePanel="@objectivePanel"),
    ])


# --- Fighters -------------------------------------------------------------------------------------

@dataclass(frozen=True)
class Fighter:
    key: str            # template name after the map prefix, and what the kill feed shows
    side: int
    attack: float       # damage per hit
    interval: float     # seconds between shots
    walk: float = 3.0


ENEMIES = [Fighter("Raider", 2, 8, 0.7), Fighter("Gunner", 2, 9, 0.8, 2.6),
           Fighter("Scout", 2, 7, 0.6, 3.6)]
MONSTERS = [Fighter("Brute", 2, 12, 0.9, 2.4), Fighter("Juggernaut", 2, 14, 1.0, 2.0),
            Fighter("Ravager", 2, 11, 0.7, 3.2)]
MATES = [Fighter("Phoniex", 1, 10, 0.6), Fighter("Falcon", 1, 9, 0.55, 3.4),
         Fighter("Hawk", 1, 11, 0.7, 2.8)]


def dead_body_template(prefix, fighter):
    """What a fighter leaves when it dies: cleared away after a while."""
    return obj(prefix + fighter.key + "Body", components=[comp("DestroyAfterSomeTime", TimeToDestroy=8)])


def fighter_template(prefix, fighter):
    """A fighter: body capsule, damage with side and dead body, a brain that finds the registry and the
    player by itself, a head part above the capsule and a torso part around it."""
    root = fighter.key[0].lower() + fighter.key[1:]
    damage = "@%s/CharacterDamage" % root
    return obj(prefix + fighter.key, id=root, components=[
        comp("CapsuleCollider", radius=0.4, height=1.6, center=[0, 0.8, 0]),
        comp("CharacterDamage", hitPoints=100, maxHitPoints=100, side=fighter.side, friendly=fighter.side == 1,
             displayName=fighter.key, deadBody="@template/%s%sBody" % (prefix, fighter.key)),
        comp("FighterBrain", walkSpeed=num(fighter.walk), attackDamage=num(fighter.attack),
             fireInterval=num(fighter.interval)),
        comp("CheckEnemyType", IsFriend=fighter.side == 1),
    ], children=[
        obj("Head", id=root + "Head", tag="Flesh", position=[0, 1.85, 0], components=[
            comp("SphereCollider", radius=0.25),
            comp("BodyPart", character=damage, isHead=True, damageFactor=2)]),
        obj("Body", id=root + "Body", tag="Flesh", position=[0, 1.1, 0], components=[
            box([0.9, 0.9, 0.9]),
            comp("BodyPart", character=damage)]),
    ])


def fighter_templates(prefix):
    templates = []
    for fighter in ENEMIES + MONSTERS + MATES:
        templates.append(fighter_template(prefix, fighter))
        templates.append(dead_body_template(prefix, fighter))
    return templates


def template_refs(prefix, fighters):
    return ["@template/%s%s" % (prefix, f.key) for f in fighters]


# --- The player -----------------------------------------------------------------------------------

def weapon(id, name, number, *, owned, damage, fire_rate, clip, ammo, zoom=0, cycle=True, reloadable=True,
           active=True):
    fields = {"weaponNumber": number, "haveWeapon": owned, "damage": damage, "fireRate": fire_rate,
              "bulletsPerClip": clip, "bulletsLeft": clip, "ammo": ammo, "maxAmmo": ammo,
              "aimPoint": "@playerCamera", "fireSound": "clip:gun_shot"}
    if zoom:
        fields["zoomFOV"] = zoom
    if not cycle:
        fields["cycleSelect"] = False
    if reloadable:
        fields["reloadSound"] = "clip:Reloading"
    else:
        fields["nonReloadable"] = True
    return obj(name, id=id, active=active, position=[0.2, -0.15, 0.3], components=[comp("Weapon", **fields)])


def player():
    """The player: body, character and weapons; the camera is the eyes, and every weapon shoots along it."""
    weapons = [
        weapon("weaponRifle", "Rifle", 0, owned=True, damage=30, fire_rate=0.15, clip=30, ammo=180, zoom=35),
        weapon("weaponPistol", "Pistol", 1, owned=True, damage=20, fire_rate=0.3, clip=12, ammo=60, active=False),
        weapon("weaponCq16", "CQ16", 6, owned=False, damage=35, fire_rate=0.12, clip=30, ammo=90, active=False),
        weapon("weaponSmg3", "SMG3", 10, owned=False, damage=22, fire_rate=0.08, clip=40, ammo=120, active=False),
        weapon("weaponGrenades", "Grenades", 9, owned=False, damage=80, fire_rate=1.0, clip=1, ammo=0, cycle=False,
               reloadable=False, active=False),
    ]
    camera = obj("PlayerCamera", id="playerCamera", tag="MainCamera", position=[0, 1.6, 0], components=[
        comp("Camera", fieldOfView=60),
        comp("SmoothMouseLook", minimumY=-60, maximumY=60, npcRegistry="@registry/FighterRegistry"),
    ], children=weapons)
    return obj("Player", id="player", tag="Player", components=[
        comp("CapsuleCollider", radius=0.4, height=2.0, center=[0, 1, 0]),
        comp("WeaponInventory"),
        comp("PlayerCharacter", hitPoints=200, maximumHitpoints=200, healthBar="@healthBar/Image",
             crosshair="@crosshair", onScreenElement="@playerCanvas", inventory="@player/WeaponInventory",
             lookControl="@playerCamera/SmoothMouseLook", grenadeWeaponNumber=9),
    ], children=[camera])


# --- Maps -----------------------------------------------------------------------------------------

@dataclass
class Cover:
    name: str
    position: tuple     # x, z of the centre, on the ground
    size: tuple         # x, y, z

    def clear_of(self, x, z, margin):
        return abs(x - self.position[0]) > self.size[0] / 2 + margin or \
            abs(z - self.position[1]) > self.size[2] / 2 + margin


@dataclass
class MapLayout:
    name: str                # scene name in the build list
    index: int               # build index
    file: str
    theme: str               # name of the map's root object
    start_batch: int         # enemies of the first batch; team mates in a team battle
    kills_first: int         # enemies on level 1
    kills_last: int          # enemies on level 20
    reward_base: int
    cover: list
    spawn_points: list       # x, z
    routes: list             # lists of x, z; route 1 is the default route
    gifts: list              # x, z
    flags: list              # x, z
    prefix: str = field(init=False)

    def __post_init__(self):
        self.prefix = self.name + "."

    def kills_per_level(self):
        span = self.kills_last - self.kills_first
        return [round(self.kills_first + span * level / (LEVELS - 1)) for level in range(LEVELS)]


def crate(x, z, w=2.0, d=2.0, h=1.2):
    return Cover("Crate", (x, z), (w, h, d))


def wall(x, z, w, d, h=3.0):
    return Cover("Wall", (x, z), (w, h, d))


MAPS = [
    MapLayout(
        name="Map1", index=2, file="map0.json", theme="Courtyard", start_batch=4, kills_first=6, kills_last=30,
        reward_base=500,
        cover=[crate(-10, -10), crate(10, -10), crate(-10, 10), crate(10, 10), crate(0, 0, 3, 3),
               wall(0, -18, 8, 1), wall(0, 18, 8, 1), wall(-18, 0, 1, 8), wall(18, 0, 1, 8)],
        spawn_points=[(-24, -24), (0, -25), (24, -24), (-25, 0), (25, 0), (-24, 24), (0, 25), (24, 24),
                      (-6, -6), (6, 6)],
        routes=[[(-20, -12), (0, -12), (20, -12)],
                [(-12, -5), (-12, 5), (5, 12), (12, 5), (12, -5)],
                [(-20, 12), (0, 12), (20, 12), (0, 22)]],
        gifts=[(-14, 0), (14, 0)],
        flags=[(0, -6)]),
    MapLayout(
        name="Map2", index=3, file="map1.json", theme="Depot", start_batch=5, kills_first=7, kills_last=32,
        reward_base=600,
        cover=[wall(-12, -8, 12, 2.5, 2.6), wall(12, -8, 12, 2.5, 2.6), wall(-12, 8, 12, 2.5, 2.6),
               wall(12, 8, 12, 2.5, 2.6), crate(0, -16), crate(0, 16), crate(0, 0),
               wall(-22, 0, 1, 6, 1.2), wall(22, 0, 1, 6, 1.2)],
        spawn_points=[(-25, -25), (-8, -25), (8, -25), (25, -25), (-25, 25), (-8, 25), (8, 25), (25, 25),
                      (0, -6), (-26, 0), (26, 0)],
        routes=[[(-20, -16), (-6, -16), (6, -16), (20, -16)],
                [(-14, 0), (0, -5), (14, 0), (0, 5)],
                [(-20, 16), (-6, 16), (6, 16), (20, 16)],
                [(-26, -12), (-26, 12), (-16, 20)]],
        gifts=[(-6, 0), (6, 0), (0, 24)],
        flags=[(0, -24), (0, 22)]),
    MapLayout(
        name="Map3", index=4, file="map2.json", theme="Ruins", start_batch=5, kills_first=8, kills_last=33,
        reward_base=700,
        cover=[wall(-5.5, 8, 5, 1), wall(5.5, 8, 5, 1), wall(-5.5, -8, 5, 1), wall(5.5, -8, 5, 1),
               wall(8, 0, 1, 17), wall(-8, 0, 1, 17),
               wall(-16, -16, 1.5, 1.5), wall(16, -16, 1.5, 1.5), wall(-16, 16, 1.5, 1.5), wall(16, 16, 1.5, 1.5),
               crate(-20, 4, 3, 2, 1.0), crate(20, -4, 3, 2, 1.0), crate(4, 20, 2, 3, 1.0), crate(-4, -20, 2, 3, 1.0)],
        spawn_points=[(0, 0), (-25, -25), (25, -25), (-25, 25), (25, 25), (0, -26), (0, 26), (-26, -8), (26, 8)],
        routes=[[(-22, -12), (-12, -22), (12, -22), (22, -12)],
                [(0, 12), (0, 3), (-3, -3), (3, -3), (0, -12)],
                [(-22, 12), (-12, 22), (12, 22), (22, 12)]],
        gifts=[(-12, 0), (12, 0)],
        flags=[(0, 4)]),
    MapLayout(
        name="Map4", index=5, file="map3.json", theme="Harbor", start_batch=6, kills_first=9, kills_last=34,
        reward_base=800,
        cover=[wall(-10, -14, 10, 1), wall(-14, -10, 1, 10), wall(10, 14, 10, 1), wall(14, 10, 1, 10),
               wall(0, 0, 1, 20, 1.2), crate(-6, 14), crate(6, -14), crate(20, -20), crate(-20, 20),
               crate(-24, -6, 2, 4), crate(24, 6, 2, 4)],
        spawn_points=[(-26, -26), (-4, -26), (14, -26), (26, -10), (-26, 10), (-26, 26), (4, 26), (26, 26),
                      (-6, -4), (6, 4), (26, -26), (-12, 6)],
        routes=[[(-20, -22), (0, -20), (20, -14), (24, -24)],
                [(-6, 8), (-6, -8), (6, -8), (6, 8)],
                [(-24, 14), (-12, 24), (12, 24)],
                [(18, -2), (24, 14), (18, 20)]],
        gifts=[(-20, -20), (20, 20), (-4, 4)],
        flags=[(-20, 0), (20, 0)]),
]


def facing_centre(x, z):
    """Yaw in degrees that turns +z (forward) towards the arena's centre."""
    if x == 0 and z == 0:
        return 0
    return math.degrees(math.atan2(-x, -z)) % 360


def check_layout(m):
    """Spawn points, waypoints, gifts and flags must stand clear of every cover and inside the arena,
    and spawn points must not overlap each other (the player can only stand in one at a time)."""
    placed = [("spawn point", p) for p in m.spawn_points] + [("gift", p) for p in m.gifts] + \
             [("flag", p) for p in m.flags] + [("waypoint", p) for route in m.routes for p in route]
    for what, (x, z) in placed:
        if max(abs(x), abs(z)) > ARENA_HALF - CLEARANCE:
            raise ValueError("%s: %s at (%s, %s) is outside the arena" % (m.name, what, x, z))
        for cover in m.cover:
            if not cover.clear_of(x, z, CLEARANCE):
                raise ValueError("%s: %s at (%s, %s) is inside the %s at %s" % (m.name, what, x, z, cover.name,
                                                                                cover.position))
    for i, a in enumerate(m.spawn_points):
        for b in m.spawn_points[i + 1:]:
            if max(abs(a[0] - b[0]), abs(a[1] - b[1])) < SPAWN_TRIGGER[0] + 1:
                raise ValueError("%s: spawn points %s and %s overlap" % (m.name, a, b))
    if not 8 <= len(m.spawn_points) <= 12 or len(m.routes) < 3 or any(not 3 <= len(r) <= 5 for r in m.routes):
        raise ValueError("%s: needs 8-12 spawn points and at least 3 routes of 3-5 waypoints" % m.name)


def ground_and_walls(m):
    span = 2 * ARENA_HALF
    pieces = [obj("Ground", components=[box([span, 1, span], center=[0, -0.5, 0])])]
    for name, x, z, w, d in [("NorthWall", 0, ARENA_HALF, span, 1), ("SouthWall", 0, -ARENA_HALF, span, 1),
                             ("EastWall", ARENA_HALF, 0, 1, span), ("WestWall", -ARENA_HALF, 0, 1, span)]:
        pieces.append(obj(name, position=[x, 0, z], components=[box([w, 4, d], center=[0, 2, 0])]))
    for i, cover in enumerate(m.cover):
        pieces.append(obj("%s%d" % (cover.name, i + 1), position=[cover.position[0], 0, cover.position[1]],
                          components=[box(cover.size, center=[0, cover.size[1] / 2, 0])]))
    return pieces


def spawn_points(m):
    points = [obj("SpawnPoint%d" % (i + 1), position=[x, 0, z], rotation=[0, facing_centre(x, z), 0], components=[
        comp("NPCSpawnPoint"), box(SPAWN_TRIGGER, center=[0, SPAWN_TRIGGER[1] / 2, 0], trigger=True)])
        for i, (x, z) in enumerate(m.spawn_points)]
    return obj("SpawnPoints", id="spawnPoints", children=points)


def patrol_routes(m):
    routes = [obj("Route%d" % i, components=[comp("WaypointGroup")], children=[
        obj("Waypoint%d" % (j + 1), position=[x, 0, z]) for j, (x, z) in enumerate(route)])
        for i, route in enumerate(m.routes)]
    return obj("PatrolRoutes", id="patrolRoutes", children=routes)


def gift_boxes(m):
    return [obj("WeaponGift%d" % (i + 1), id="gift%d" % i, tag="WeaponGift", position=[x, 0, z],
                components=[box([1.5, 1.5, 1.5], center=[0, 0.75, 0], trigger=True)])
            for i, (x, z) in enumerate(m.gifts)]


def flags(m):
    return [obj("Flag%d" % (i + 1), id="flag%d" % i, tag="Flag", position=[x, 0, z],
                components=[box([3, 3, 3], center=[0, 1.5, 0], trigger=True)])
            for i, (x, z) in enumerate(m.flags)]


def environment(m):
    return obj(m.theme, id="environment", children=[
        *ground_and_walls(m), spawn_points(m), patrol_routes(m), *gift_boxes(m), *flags(m)])


def wave_manager(m):
    logic = {
        "level_Name": m.theme, "total_Levels": LEVELS, "enemies_PerLevel_AtStart": m.start_batch,
        "enemies_ToBe_Killed_PerLevel": m.kills_per_level(), "spawnPoints_Parent": "@spawnPoints",
        "enemyPatrolPointsParent": "@patrolRoutes", "weaponGiftBox": ["@gift%d" % i for i in range(len(m.gifts))],
    }
    fields = {
        "environment": "@environment", "fps_Player": "@player",
        "playerCameraSmoothMouseLook": "@playerCamera/SmoothMouseLook", "env_Enem_Player_SP_Array": [logic],
        "typesOfNPC": template_refs(m.prefix, ENEMIES), "monsterZombie": template_refs(m.prefix, MONSTERS),
        "time_BTW_NPC_Spawn": 2, "teamMembers": template_refs(m.prefix, MATES),
        "teamMemberSprites": ["sprite:mate_" + f.key.lower() for f in MATES],
        "companionImage": "@companionPortrait/Image", "companionImageObject": "@companion",
        "companionHealthBar": "@companionHealth/Image", "gameplayTimeText": "@gameplayTimeText/Text",
    }
    fields.update({key: "@%s/Text" % stat_text_id(key) for key, _ in STAT_TEXTS})
    return obj("WaveManager", id="waveManager", components=[comp("MyNPCWaveManager", **fields)])


def scene(m):
    """The objects in start order: the match object first (it sets the game running), then the manager
    (it hides or keeps the countdown before the countdown's own start), then everything else."""
    check_layout(m)
    return {
        "objects": [
            obj("FighterRegistry", id="registry", components=[comp("FighterRegistry")]),
            game_stat_object(m),
            wave_manager(m),
            player(),
            environment(m),
            gameplay_canvas(),
        ],
        "templates": [kill_bar_template(m.prefix), *fighter_templates(m.prefix)],
    }


def build_list(existing):
    """The build list with the maps' entries set and every other entry kept, by index."""
    ours = {m.index: {"index": m.index, "name": m.name, "file": m.file} for m in MAPS}
    kept = [e for e in existing if e["index"] not in ours and e["name"] not in {m.name for m in MAPS}]
    return sorted(kept + list(ours.values()), key=lambda e: e["index"])


def outputs():
    files = {SCENES / m.file: json.dumps(scene(m), indent=1, ensure_ascii=False) + "\n" for m in MAPS}
    build_file = SCENES / "build.json"
    files[build_file] = json.dumps(build_list(json.loads(build_file.read_text())), indent=2) + "\n"
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a file on disk is not up to date")
    args = parser.parse_args()
    stale = []
    for path, text in outputs().items():
        current = path.read_text() if path.exists() else None
        if current == text:
            continue
        if args.check:
            stale.append(path.relative_to(ROOT))
        else:
            path.write_text(text)
            print("wrote", path.relative_to(ROOT))
    if stale:
        print("out of date (run tools/scenes/make_gameplay_scenes.py):", *stale, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
