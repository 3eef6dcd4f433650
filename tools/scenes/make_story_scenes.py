#!/usr/bin/env python3
"""Writes the story scene (data/scenes/story.json, build index 6, "Story") and the level framework's
scene (data/scenes/gameplay.json, build index 8, "GamePlay").

Usage: make_story_scenes.py [OUTPUT_FOLDER]. The scenes and the build list (build.json with these two
entries renewed, read from the output folder when it holds one, else from data/scenes) go to
data/scenes unless another folder is named; scripts/check-scenes writes them to a scratch folder,
after the gameplay maps, to compare them with the committed ones.

Both scenes are made of the gameplay maps' building blocks (make_gameplay_scenes.py): the story adds
its route of checkpoints to the match object and its panels; the level framework has no match
object but its own screen, and holds its levels as child objects. The output is deterministic.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_gameplay_scenes as g  # noqa: E402
from make_gameplay_scenes import button, call, comp, obj, text  # noqa: E402

STORY_INDEX, STORY_NAME, STORY_FILE = 6, "Story", "story.json"
LEVELS_INDEX, LEVELS_NAME, LEVELS_FILE = 8, "GamePlay", "gameplay.json"
STORY_MAP = 1  # the fighters and balance of map 2
STORY_HARDNESS = 1.8  # ours: how much harder than that map's the story's fighters hit
TRIGGER = dict(isTrigger=True, center=[0, 1.5, 0])


def find(objects, id):
    """The object with `id` in a tree of objects."""
    for o in objects:
        if o.get("id") == id:
            return o
        found = find(o.get("children", []), id)
        if found:
            return found
    return None


def component(o, type_name):
    return next(c for c in o["components"] if c["type"] == type_name)


def trigger(name, x, z, tag, size=4, id=None, active=True, *extra):
    """A place the player goes to, shown by its marker while it is open."""
    return obj(name, comp("BoxCollider", size=[size, 3, size], **TRIGGER), *extra, id=id, tag=tag,
               position=[x, 0, z], active=active, children=[g.marker()])


# --- The story route ----------------------------------------------------------------------------

# Per checkpoint: where its trigger stands (z on the route's line x = 0), its waves and their size.
CHECKPOINTS = [(-34, 1, 2), (-12, 2, 2), (10, 2, 2), (32, 2, 2)]
FINAL_Z = 44
STORY_SIZE = 100
STORY_COVER = [(-10, -27, 4, 2), (12, -2, 3, 3), (-12, 20, 3, 3), (10, 40, 4, 2), (-20, -40, 2, 6), (20, 24, 2, 6)]


def story_checkpoint(k, z, waves, per_wave):
    """The scene objects of checkpoint k and its entry of storyCheckPoints."""
    total = waves * per_wave
    # The player starts 8 units before the trigger; the enemies come in across the road ahead of it.
    start = obj("Start", id="cp%dStart" % k, position=[0, 0, z - 8])
    points = [obj("Spawn%d" % i, comp("MeshPoint"), id="cp%dSpawn%d" % (k, i),
                  position=[-9 + 18 * (i % 2) + (i // 2) % 3 - 1, 0, z + 10 + 3 * (i // 2)]) for i in range(total)]
    # A marker per wave (a barricade the wave holds), taken away as the wave is cleared.
    markers = [obj("Wave%dMarker" % (w + 1), id="cp%dWave%d" % (k, w), position=[0, 0, z + 6 + 2 * w])
               for w in range(waves)]
    # The first checkpoint's trigger is open from the start; the others open with their milestone.
    gate = trigger("Trigger", 0, z, "CheckPoint", id="cp%dTrigger" % k, active=k == 0)
    objects = obj("CheckPoint%d" % (k + 1), children=[start, gate] + points + markers)
    entry = {"checkPointName": "CheckPoint %d" % (k + 1), "checkPoint": "@cp%dTrigger" % k, "totalEnemies": total,
             "playerSpwanPoints": "@cp%dStart" % k, "numberOfWaves": waves, "enemiesPerWave": per_wave,
             "enemiesSpwanPoints": ["@cp%dSpawn%d" % (k, i) for i in range(total)],
             "objectToActive": ["@cp%dWave%d" % (k, w) for w in range(waves)]}
    return objects, entry


STORY_STATS = [("timeRemain", "TimeRemaining"), ("coinPacks", "CoinPacks"), ("coinPackCash", "CoinPackCoins"),
               ("timeCash", "TimeCoins")]


def story_panels():
    """The match object's panels, with the statistics a story shows, its objective, the milestone
    label, and the timer and enemy bars up from the start (the timer bar's showing brings the
    objective panel)."""
    canvas = g.panels()
    stats = find(canvas, "statsPanel")
    stats["children"] += [text(name, id=id) for id, name in STORY_STATS]
    find(canvas, "objectiveText")["components"][0]["fields"]["text"] = (
        "Fight along the route: take every checkpoint, capture its flag and reach the final point before the "
        "time runs out")
    # Without a wave manager the mission strip keeps this text; it comes up only when a story is lost.
    find(canvas, "missionCompleteNo")["components"][0]["fields"]["text"] = "MISSION FAILED"
    for bar in ("timerBar", "enemyBar"):
        find(canvas, bar).pop("active")
    # Over the top of the view, clear of the crosshair.
    canvas.append(text("MileStone", id="milestoneText", active=False, rect=(0, 200, 600, 44)))
    return canvas


def story_player(prefix):
    player = g.player(prefix)
    component(player, "PlayerCharacter")["fields"].update(hitPoints=200, maximumHitpoints=200)
    component(player, "CustomCharacterController")["fields"]["mileStoneCompleted"] = "@milestoneText/Text"
    return player


def story_scene():
    prefix = "S_"
    fighters = g.roster(STORY_MAP, STORY_HARDNESS)
    route, entries = [], []
    for k, (z, waves, per_wave) in enumerate(CHECKPOINTS):
        objects, entry = story_checkpoint(k, z, waves, per_wave)
        route.append(objects)
        entries.append(entry)
    final = trigger("FinalCheckPoint", 0, FINAL_Z, "FinalCheckPoint", id="finalCheckPoint", active=False)
    manager = obj("StoryManager", comp(
        "StroyModeManager", storyCheckPoints=entries, finalCheckPoint="@finalCheckPoint",
        gameplayTimeText="@timeText/Text", min=8, sec=40, flag="@template/" + prefix + "Flag", fps_Player="@player",
        playerCameraSmoothMouseLook="@cam/SmoothMouseLook", environment="@env",
        typesOfNPC=["@template/" + prefix + f[0] for f in fighters[0:3]],
        TotalCash="@totalCash/Text", HeadShot="@headShotText/Text", Timeremain="@timeRemain/Text",
        totalEnemykilled="@enemiesKilled/Text", NoofCollectcoinpack="@coinPacks/Text",
        Coincollected="@coinPackCash/Text", Coinheadshot="@headShotCoins/Text", Cointime="@timeCash/Text",
        Coinenemykilled="@killCoins/Text"), id="story")
    total = sum(w * n for _, w, n in CHECKPOINTS)
    flag = obj(prefix + "Flag", comp("BoxCollider", size=[2, 3, 2], **TRIGGER), tag="Flag", children=[g.marker()])
    return {
        "objects": [
            g.environment(STORY_COVER, STORY_SIZE),
            obj("FighterRegistry", comp("FighterRegistry"), id="registry"),
            story_player(prefix),
            g.impact_effects(prefix),
            g.match_object(prefix, [total], [200 * total]),
            obj("Canvas", id="canvas", children=story_panels()),
            manager,
            obj("Route", children=route + [final]),
            # The waves match's flag of the match object's enemy counter; a story places its own.
            obj("Flag", id="flag", active=False),
            obj("AssistLookAt", id="assistLookAt"),
            *g.quality(),
        ],
        "templates": g.templates(prefix, fighters) + [g.rocket(prefix), g.grenade(prefix), flag] +
        g.impact_templates(prefix),
    }


# --- The level framework ------------------------------------------------------------------------

UI = "@ui/UIController"
GAME_WEAPONS = [0, 1, 3, 4, 5, 6]  # the player's weapons the framework equips, by choice 1 to 6


def level_panel(name, id, *buttons_shown):
    """A result or pause panel: the in-match panel's buttons (Home, Replay, and Next or Resume)."""
    children = [button(b) for b in buttons_shown]
    fields = {{"Home": "HomeBtn", "Replay": "ReplayBtn", "Next": "nextBtn", "Resume": "resumeBtn"}[b]:
              "@%s%s/Button" % (id, b) for b in buttons_shown}
    for child in children:
        child["id"] = id + child["name"]
    return obj(name, comp("GamePlayPanel", **fields), id=id, active=False, children=children)


def level_screen():
    """UIController's screen: the controls the player works, the in-match interface, the panels."""
    # Laid out as the maps lay out theirs: the controls along the screen's edges, the health bar top
    # left, the time and the enemy count top centre, the head shot note above the crosshair.
    controls = obj("PlayerControls", id="playerControls", rect=g.SCREEN, children=[
        button("PauseButton", id="pauseButton", rect=(555, 322, 150, 48)),
        button("ChangeView", id="changeViewButton", rect=(555, 266, 150, 48)),
        obj("MedicButton", comp("Button", onClick=[call("@player/CustomCharacterController", "RefillPlayerHealth")]),
            rect=(-545, -250, 150, 60), children=[text("Count", "0", id="medicCount")]),
        obj("PickupHealthButton", comp("Button", onClick=[call("@player/CustomCharacterController", "HealthPickup")]),
            id="pickupHealthButton", active=False, rect=(-250, -170, 230, 52)),
        obj("PickupGrenadeButton", comp("Button", onClick=[call("@player/CustomCharacterController", "GrenadePickup")]),
            id="pickupGrenadeButton", active=False, rect=(0, -170, 230, 52)),
        obj("PickupWeaponButton", comp("Button", onClick=[call("@player/CustomCharacterController", "GunPickup")]),
            id="pickupWeaponButton", active=False, rect=(250, -170, 230, 52)),
        obj("FireButton", comp("Button"), id="fireButton", rect=(525, -250, 200, 120)),
        obj("DummyFireButton", id="dummyFireButton", active=False),
        obj("AutoFireButton", comp("Button", onClick=[call("@player/PlayerCharacter", "toggleAutoFire")]),
            id="autoFireButton", rect=(525, -150, 200, 48))])
    hud = obj("GamePlayUI", id="gamePlayUI", rect=g.SCREEN, children=[
        g.image("HealthBar", id="healthBar", rect=(-440, 322, 360, 22), color=[0.35, 0.85, 0.4]),
        g.image("Crosshair", id="crosshair", rect=(0, 0, 8, 8), color=[1, 1, 1, 0.85]), obj("OnScreen", id="onScreen"),
        *g.ammo_hud(),
        text("HeadShot", "Head shot", id="headshotText", active=False, rect=(0, 150, 300, 40)),
        obj("TimePanel", id="timePanel", rect=(0, 272, 200, 40), children=[text("Time", id="levelTime")]),
        obj("EnemyCount", id="enemyCount", rect=(0, 322, 320, 44), children=[text("Count", id="enemyCountText")])])
    objective = obj("ObjectivePanel", id="objectivePanel", active=False, children=[
        text("Objective", id="objectiveText"), button("OK", id="okButton")])
    return [controls, hud, objective,
            level_panel("LevelCompletePanel", "complete", "Next", "Replay", "Home"),
            level_panel("LevelFailedPanel", "failed", "Replay", "Home"),
            level_panel("PausePanel", "pause", "Resume", "Replay", "Home"),
            obj("LoadingPanel", id="loadingPanel"),
            g.image("Fader", id="fader", active=False, color=[0, 0, 0, 0])]


def ui_controller():
    return obj("UI", comp(
        "UIController", playerControlsObj="@playerControls", gamePlayUIObj="@gamePlayUI",
        pauseBtn="@pauseButton/Button", changeViewBtn="@changeViewButton/Button", OkBtn="@okButton/Button",
        headshotTxt="@headshotText/Text", TimePanel="@timePanel", timeTxt="@levelTime/Text",
        EnemyCountObj="@enemyCount", enemyCountTxt="@enemyCountText/Text",
        LevelCompletePanel="@complete", LevelFailedPanel="@failed", PausePanel="@pause",
        ObjectivePanel="@objectivePanel", ObjectivesTxt="@objectiveText/Text", LoadingPanel="@loadingPanel",
        FaderImg="@fader/Image"), id="ui", children=level_screen())


def placed_fighter(prefix, level, i, x, z, brain):
    """An enemy standing in a level from the start, hunting the player or keeping watch."""
    name, shown, side, stats, skill = g.roster(0, LEVELS[level]["hardness"])[i % 3]
    fighter = g.fighter_template("%sL%d%s%d" % (prefix, level, name, i), shown, side, dict(stats, **brain), skill,
                                 prefix + "DeadBody", prefix + "CoinDrop")
    fighter["position"] = [x, 0, z]
    return fighter


HUNT = dict(order=0, huntTarget="@player")
WATCH = dict(order=1)

# Each level: type (0 kill them all, 1 waves, 2 reach the destination), objective, reward, time limit
# (0: none), where the player starts, the enemies standing there (x, z, brain), and what else it has.
LEVELS = [
    dict(type=0, objective="Clear the yard: kill the 3 raiders", reward=100, start=(0, -20), hardness=4.2,
         enemies=[(-6, 4, WATCH), (6, 6, WATCH), (0, 12, HUNT)]),
    dict(type=2, objective="Get past the 2 guards and reach the gate", reward=150, start=(0, -22), hardness=5.5,
         enemies=[(-5, 0, WATCH), (5, 4, HUNT)], destination=(0, 22)),
    dict(type=1, objective="Hold out against the waves", reward=200, start=(0, 0), waves=[2, 3]),
    dict(type=0, objective="Take the depot back: 3 gunners inside", reward=150, start=(0, -20), cut_scene=True,
         time=300.0, hardness=3.6, enemies=[(-8, 8, WATCH), (8, 8, WATCH), (0, 14, HUNT)]),
    dict(type=2, objective="Break through and reach the exit before the time runs out", reward=200, start=(-20, -20),
         time=240.0, hardness=5.0, enemies=[(-10, -6, HUNT), (4, 2, WATCH), (12, 10, HUNT)], destination=(20, 20)),
    dict(type=0, objective="They come for you: survive and kill all 3", reward=250, start=(0, -20), automate=3),
]
# Ours: how much harder than the first map's the fighters the levels send hit (the waves and the
# automated level); a level's own `hardness` does the same for the enemies standing in it.
LEVELS_HARDNESS = 3.6


def level(prefix, k, plan):
    id = "level%d" % k
    children = [obj("Start", id=id + "Start", position=[plan["start"][0], 0, plan["start"][1]])]
    enemies = [placed_fighter(prefix, k, i, x, z, brain) for i, (x, z, brain) in enumerate(plan.get("enemies", []))]
    children += enemies
    fields = dict(levelType=plan["type"], InitialPlayerPos="@%sStart" % id, LevelObjectiveString=plan["objective"],
                  levelCompletionReward=plan["reward"], enemies=["@" + e["id"] for e in enemies])
    extra = []
    if "destination" in plan:
        x, z = plan["destination"]
        children.append(trigger("Destination", x, z, "FinalDestination", id=id + "Destination", active=False))
        fields["DestinationPoint"] = "@%sDestination" % id
    if "waves" in plan:
        points = [obj("WavePoint%d" % i, comp("MeshPoint"), id="%sWavePoint%d" % (id, i), position=[x, 0, z])
                  for i, (x, z) in enumerate([(-20, 20), (20, 20), (-20, -20), (20, -20)])]
        spawner = obj("WaveManager", comp(
            "WaveSpawner", fighterTemplates=["@template/%s%s" % (prefix, f[0]) for f in g.roster(0, LEVELS_HARDNESS)[0:3]],
            spawnPoints=["@" + p["id"] for p in points], waves=plan["waves"], timeBetweenWaves=3.0,
            huntTarget="@player"), id=id + "Waves", active=False)
        children += points + [spawner]
        fields["WaveManagerObj"] = "@%sWaves" % id
    if plan.get("cut_scene"):
        children.append(obj("CutScene", comp("Camera", fieldOfView=50), id=id + "CutScene", active=False,
                            position=[0, 6, -30], rotation=[15, 0, 0]))
        fields.update(hasCutScene=True, cutSceneObj="@%sCutScene" % id)
    if plan.get("time"):
        fields["timeForTHisLevel"] = plan["time"]
        # The level's time limit runs once per physics step while the level is up.
        extra.append(comp("FixedStepEvents", onStep=[call("@%s/LevelController" % id, "UpdateTimeForThisLevel")]))
    if plan.get("automate"):
        count = plan["automate"]
        # Only the number of a level's enemies counts: one slot per enemy the spawner sends.
        slots = [obj("EnemySlot%d" % i, id="%sSlot%d" % (id, i)) for i in range(count)]
        spawn = [obj("NpcPoint%d" % i, comp("MeshPoint"), id="%sNpc%d" % (id, i), position=[x, 0, z])
                 for i, (x, z) in enumerate([(-18, 18), (18, 18), (0, 24)])]
        starts = [obj("PlayerPoint%d" % i, id="%sPlayer%d" % (id, i), position=[x, 0, -20]) for i, x in
                  enumerate([-6, 0, 6])]
        children += slots + spawn + starts + [obj("Spawner", comp(
            "AutomateLevelManager", fps_Player="@player", playerCameraSmoothMouseLook="@cam/SmoothMouseLook",
            player_Spawn_Points=["@" + p["id"] for p in starts],
            types_OF_NPC=["@template/%s%s" % (prefix, f[0]) for f in g.roster(0, LEVELS_HARDNESS)[0:3]],
            npc_Spawn_Points=["@" + p["id"] for p in spawn], total_Enemies_Per_Level=[count],
            damageToPlayer=[5.5], gernadeWeaaponBehaviour="@grenades/Weapon", time_BTW_NPC_Spawns=2.0,
            time_Before_Start_Spawning=2.0))]
        fields["enemies"] = ["@" + s["id"] for s in slots]
    return obj("Level%d" % (k + 1), comp("LevelController", **fields), *extra, id=id, active=False,
               children=children)


def levels_player(prefix):
    player = g.player(prefix)
    component(player, "PlayerCharacter")["fields"].update(hitPoints=200, maximumHitpoints=200)
    find([player], "cam")["components"].append(comp("CameraControl"))
    return player


def levels_scene():
    prefix = "G_"
    levels = [level(prefix, k, plan) for k, plan in enumerate(LEVELS)]
    controller = obj("GameController", comp(
        "GameController", PlayerCharacter="@player", Levels=["@" + l["id"] for l in levels],
        playerWeaponComponent="@player/WeaponInventory",
        weaponsUsedinGame=["@weapon%d/Weapon" % n for n in GAME_WEAPONS]), id="game")
    # Starts before the game controller, which then puts the player at the chosen level's start.
    settings = obj("LevelSettings", comp(
        "LevelSettings", Levels=["@" + l["id"] for l in levels],
        LevelPositions=["@level%dStart" % k for k in range(len(levels))], MyPlayer="@player"))
    return {
        "objects": [
            g.environment([(-10, 0, 3, 1), (10, -8, 1, 3), (8, 14, 3, 1), (-12, 14, 1, 3)]),
            obj("FighterRegistry", comp("FighterRegistry"), id="registry"),
            levels_player(prefix),
            g.impact_effects(prefix),
            obj("AssistLookAt", id="assistLookAt"),
            ui_controller(),
            settings,
            controller,
            obj("Levels", children=levels),
            *g.quality(),
        ],
        "templates": g.templates(prefix, g.roster(0, LEVELS_HARDNESS)) + [g.rocket(prefix), g.grenade(prefix)] +
        g.impact_templates(prefix),
    }


def main():
    parser = argparse.ArgumentParser(description="Writes the story and level framework scenes and the build list.")
    parser.add_argument("output", nargs="?", default=g.SCENES, help="folder to write to (default: data/scenes)")
    output = parser.parse_args().output
    listed = os.path.join(output, "build.json")
    with open(listed if os.path.exists(listed) else os.path.join(g.SCENES, "build.json")) as f:
        build = [entry for entry in json.load(f) if entry["index"] not in (STORY_INDEX, LEVELS_INDEX)]
    for index, name, file, scene in ((STORY_INDEX, STORY_NAME, STORY_FILE, story_scene()),
                                     (LEVELS_INDEX, LEVELS_NAME, LEVELS_FILE, levels_scene())):
        with open(os.path.join(output, file), "w") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")
        build.append({"index": index, "name": name, "file": file})
    build.sort(key=lambda e: e["index"])
    with open(listed, "w") as f:
        json.dump(build, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
