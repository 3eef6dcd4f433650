#!/usr/bin/env python3
"""Writes the four gameplay scenes (data/scenes/map0.json .. map3.json, build indices 2 to 5).

Usage: make_gameplay_scenes.py [OUTPUT_FOLDER]. The scenes and the build list (data/scenes/build.json
with the maps' entries renewed) go to data/scenes unless another folder is named; scripts/check-scenes
writes them to a scratch folder to compare them with the committed ones.

Every map shares one set of building blocks (the match object with its panels, the wave manager,
the player, the fighter templates); the maps differ in layout, cover, spawn points, routes and
difficulty. The output is deterministic: run it again after a change and commit both.
"""
import argparse
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "data", "scenes")


def comp(type_name, **fields):
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def obj(name, *components, id=None, children=(), position=None, active=True, tag=None, rotation=None, rect=None):
    """rect: (x, y, width, height) of a screen widget on the 1280 x 720 reference screen, its centre
    relative to the centre of its parent's rect, y up."""
    if rect is not None:
        components = (comp("RectTransform", anchoredPosition=list(rect[:2]), sizeDelta=list(rect[2:])),) + components
    o = {}
    if id:
        o["id"] = id
    o["name"] = name
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = list(rotation)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def call(target, method, argument=None):
    c = {"target": target, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, *calls, id=None, rect=None):
    return obj(name, comp("Button", onClick=list(calls)), id=id, rect=rect)


def text(name, value="", id=None, active=True, rect=None, color=None):
    fields = {"text": value} if color is None else {"text": value, "color": list(color)}
    return obj(name, comp("Text", **fields), id=id, active=active, rect=rect)


def image(name, id=None, active=True, rect=None, **fields):
    return obj(name, comp("Image", **fields), id=id, active=active, rect=rect)


SCREEN = (0, 0, 1280, 720)  # a group of widgets spread over the whole screen


GS = "@gs/GameStat"


# --- The match object's panels ---------------------------------------------------------------

PANEL = "@pausePanel/GamePlayPanel"


def switch(name, method, id):
    return obj(name, comp("Image", sprite="sprite:switch_on"), comp("Button", onClick=[call(PANEL, method)]), id=id)


def pause_panel():
    """The pause and options panel. Home is the panel's own; Replay restarts this map and Resume is the
    match object's (which also brings the minimap back): the panel's own Replay and Next open the level
    framework's scene, which a map's pause is not part of."""
    slider = comp("Slider", minValue=0.1, maxValue=1.0, value=0.5,
                  onValueChanged=[call(PANEL, "ChangetouchSmoothValue")])
    panel = comp("GamePlayPanel", buttons="@pauseButtons", heading="@pauseHeading", HomeBtn="@pauseHome/Button",
                 SoundImg="@soundSwitch/Image", MusicImg="@musicSwitch/Image", ToggleImg="@assistSwitch/Image",
                 On="sprite:switch_on", Off="sprite:switch_off", TargetAssist="@targetAssist",
                 SmoothMouseSlider="@lookSensitivity/Slider", TouchPadFar="@cam/SmoothMouseLook")
    return obj("PausePanel", panel, id="pausePanel", active=False, children=[
        text("Heading", "PAUSED", id="pauseHeading", active=False),
        obj("Buttons", id="pauseButtons", active=False, children=[
            button("Resume", call(GS, "ResumeFun")), button("Replay", call(GS, "Restart")),
            obj("Home", comp("Button"), id="pauseHome")]),
        switch("Sound", "SoundOnOff", "soundSwitch"), switch("Music", "MusicOnOff", "musicSwitch"),
        switch("Assist", "ToggleAutoFire", "assistSwitch"),
        obj("LookSensitivity", slider, id="lookSensitivity")])


def infinite_fail_panel():
    """The endless run's failure panel: this run's kills and flags beside the best earlier run."""
    labels = [("PreviousKills", "previousEnemyKillsText"), ("CurrentKills", "currentEnemyKillsText"),
              ("PreviousFlags", "previousFlagsCapturedText"), ("CurrentFlags", "currentFlagsCapturedText")]
    fields = {field: "@infinite%s/Text" % name for name, field in labels}
    return obj("InfiniteFailPanel", comp("FailPanelInfinitMode", **fields), id="infiniteFailPanel", active=False,
               children=[text(name, "0", id="infinite" + name) for name, _ in labels] +
               [button("Home", call(GS, "Home")), button("Restart", call(GS, "Restart"))])

def panels():
    talent_rows = [
        obj(row, id=row, active=False, children=[text("Percent", "", id=row + "Text")])
        for row in ("healthRow", "moreCoinsRow", "moreBulletsRow", "rapidReloadRow", "rapidFireRow")
    ]
    stars = [button("Star%d" % (i + 1), call("@rateUs/RateUsPanelNew", "Check_Star_Count", i)) for i in range(5)]
    fill = [obj("Fill%d" % (i + 1), id="fill%d" % (i + 1), active=False) for i in range(5)]
    return [
        pause_panel(),
        obj("FailPanel", id="failPanel", active=False, children=[
            button("Restart", call(GS, "Restart")), button("Home", call(GS, "Home"))]),
        infinite_fail_panel(),
        obj("CompletePanel", id="completePanel", active=False, children=[
            button("Next", call(GS, "Next")), button("Restart", call(GS, "Restart")),
            button("Home", call(GS, "Home")),
            obj("MoreCoinsBadge", id="moreCoinsBtn", active=False, children=[text("Percent", id="moreCoinsText")])]),
        # The result's cash numbers count up each time the statistics come up over either result panel.
        obj("StatsPanel", comp("CoinAnimate", texts=["@headShotCoins/Text", "@killCoins/Text", "@totalCash/Text"]),
            id="statsPanel", active=False, children=[
            # The numbers that count up read 0 until a result writes them (a lost story writes none).
            text("TotalCash", "0", id="totalCash"), text("DoubleReward", id="doubleRewardTxt"),
            text("HeadShots", id="headShotText"), text("EnemiesKilled", id="enemiesKilled"),
            text("HeadShotCoins", "0", id="headShotCoins"), text("KillCoins", "0", id="killCoins"),
            text("KillReward", id="killReward"), text("Reward", id="rewardText"),
            obj("DoubleRewardButton", comp("Button"), id="doubleRewardBtn", active=False)]),
        obj("VictoryPanel", id="victoryPanel", active=False, children=[
            text("Statement", id="victoryDefeatText"), text("PlayerScore", id="playerScore"),
            text("OpponentScore", id="oponentScore"), button("Continue", call(GS, "NextButtonClicked"))]),
        obj("MissionStrip", id="missionStrip", active=False, rect=(0, 200, 600, 60),
            children=[text("Mission", id="missionCompleteNo")]),
        obj("VictoryBanner", id="victoryBanner", active=False),
        # The talents bar comes up as play starts; its strip fills while it is shown.
        obj("TalentsBar", comp("BarAnim", Amount=1.0, Fill="@talentsFill/Image"), id="talentsBar", active=False,
            children=talent_rows + [image("Fill", id="talentsFill", fillAmount=0.0)]),
        obj("KillFeed", id="killPanel", active=False, rect=(-480, 20, 300, 420),
            children=[obj("Content", id="killContent")]),
        obj("HeadShotBadge", id="headShotImage", active=False),
        obj("RebornScreen", id="rebornScreen", active=False, rect=(0, 0, 360, 160), children=[
            obj("Counter", comp("Text"), comp("RebornCountdown", text="@rebornCounter/Text"), id="rebornCounter")]),
        obj("CountDown", comp("AudioPlayer"), comp("Text"),
            comp("CountDownScript", text="@countDown/Text",
                 countDownClips=["clip:count_1", "clip:count_2", "clip:count_3", "clip:count_4", "clip:count_5"],
                 audioSource="@countDown/AudioPlayer", VersusScreen="@versus"),
            # In a team battle the objective panel comes up when the countdown has gone (under the
            # versus screen, which covers it for four more seconds).
            comp("ShowHideEvents", onHidden=[call("@objectives/OnObjectives", "MyFun")]),
            id="countDown", active=False, rect=(0, 120, 300, 120)),
        obj("VersusScreen", comp("versusScreenScript"), id="versus", active=False),
        obj("Objectives", comp("OnObjectives", ObjectivePanel="@objectivePanel"), id="objectives"),
        obj("ObjectivePanel", id="objectivePanel", active=False, children=[
            text("Objective", id="objectiveText"), button("OK", call("@objectives/OnObjectives", "OkButtonWork"))]),
        obj("ScoreBar", id="scoreBar", active=False, rect=(0, 320, 420, 48),
            children=[text("MyKills", " 0", id="myKills", rect=(-105, 0, 200, 40)),
                      text("OpponentKills", " 0", id="oponentKills", rect=(105, 0, 200, 40))]),
        obj("EnemyBar", id="enemyBar", active=False, rect=(0, 322, 320, 44),
            children=[text("Remaining", id="remainingText")]),
        # In a waves match the objective panel comes up with the timer bar, at the match's set-up.
        obj("TimerBar", comp("ShowHideEvents", onShown=[call("@objectives/OnObjectives", "MyFun")]),
            id="timerBar", active=False, rect=(0, 272, 200, 40), children=[text("Time", id="timeText")]),
        obj("RateUs", comp("RateUsPanelNew", email="feedback@ironwake.example", subject="Ironwake feedback",
                           body="", fillStars=["@fill%d" % (i + 1) for i in range(5)]),
            id="rateUs", active=False, children=stars + fill),
        obj("LoadingScreen", id="loadingScreen", active=False),
        # The controls lie along the screen's edges: pause and the panels top right, the fire buttons
        # bottom right, the medikit bottom left, the pickup offers above the bottom centre.
        obj("Controls", id="controls", rect=SCREEN, children=[
            button("PauseButton", call(GS, "PauseFun"), rect=(555, 322, 150, 48)),
            button("WeaponsButton", call(GS, "WeaponSelectionPanel"), rect=(555, 266, 150, 48)),
            obj("MedicButton", comp("Button", onClick=[call("@player/CustomCharacterController", "RefillPlayerHealth")]),
                rect=(-545, -250, 150, 60), children=[text("Count", "0", id="medicCount")]),
            obj("PickupHealthButton", comp("Button", onClick=[call("@player/CustomCharacterController", "HealthPickup")]),
                id="pickupHealthButton", active=False, rect=(-250, -170, 230, 52)),
            obj("PickupGrenadeButton",
                comp("Button", onClick=[call("@player/CustomCharacterController", "GrenadePickup")]),
                id="pickupGrenadeButton", active=False, rect=(0, -170, 230, 52)),
            obj("PickupWeaponButton", comp("Button", onClick=[call("@player/CustomCharacterController", "GunPickup")]),
                id="pickupWeaponButton", active=False, rect=(250, -170, 230, 52)),
            obj("FireButton", comp("Button"), id="fireButton", rect=(525, -250, 200, 120)),
            obj("DummyFireButton", id="dummyFireButton", active=False),
            obj("AutoFireButton", comp("Button", onClick=[call("@player/PlayerCharacter", "toggleAutoFire")]),
                id="autoFireButton", rect=(525, -150, 200, 48)),
            # The target-assist switch of the match; the pause panel shows and hides it.
            obj("TargetAssist", comp("Button", onClick=[call("@player/PlayerCharacter", "toggleTargetAssist")]),
                id="targetAssist", rect=(555, 210, 150, 48)),
            obj("ZoomSlider", comp("ScrollView"), id="zoomSlider", rect=(610, 20, 36, 220))]),
        obj("MiniMap", id="miniMap"),
        obj("PlayerCanvas", id="playerCanvas", rect=SCREEN, children=[
            image("HealthBar", id="healthBar", rect=(-440, 322, 360, 22), color=[0.35, 0.85, 0.4]),
            image("Crosshair", id="crosshair", rect=(0, 0, 8, 8), color=[1, 1, 1, 0.85]),
            obj("OnScreen", id="onScreen"),
            image("CompanionPortrait", id="companionImage", rect=(-580, 262, 64, 64), color=[0.3, 0.45, 0.8]),
            obj("CompanionPanel", id="companionPanel", active=False, rect=(-440, 262, 200, 14),
                children=[image("CompanionHealth", id="companionHealth", rect=(0, 0, 200, 14), color=[0.35, 0.85, 0.4])]),
            text("GrenadesLeft", "0", id="grenadesLeft", rect=(-545, -175, 150, 34)),
            *ammo_hud(),
            # Hidden until the player steps onto the flag; leaving it hides the bar again.
            image("FlagFill", id="flagImage", active=False, fillAmount=0.0, rect=(0, 230, 300, 14),
                  color=[0.95, 0.8, 0.15])]),
        obj("ZoomOverlay", id="zoomImage", active=False),
        obj("PickupBanner", comp("Image", color=[0.1, 0.3, 0.15, 0.85]), id="pickupBanner", active=False,
            rect=(0, -90, 360, 50), children=[text("Collected", id="collectedText")]),
        weapon_panel(),
        obj("GrenadePanel", id="grenadePanel", active=False),
        gift_panel(),
        obj("RewardPanel", id="rewardPanel", active=False),
        obj("CaptureFlagHint", id="captureHint", active=False),
    ]


def ammo_hud():
    """The weapon in hand's name and its rounds ("12 / 48": loaded / carried), above the fire and
    auto-fire buttons, clear of the zoom slider."""
    counter = comp("AmmoCounter", inventory="@player/WeaponInventory", ammoText="@ammoText/Text",
                   weaponName="@weaponNameText/Text")
    return [obj("Ammo", comp("Text"), counter, id="ammoText", rect=(480, -88, 200, 34)),
            text("WeaponName", id="weaponNameText", rect=(480, -55, 200, 30))]


def marker(*components):
    """What points the player at an objective: a tall thin beacon the camera sees from afar, a trigger
    so that it stops neither shots nor steps. It shows while its objective does."""
    return obj("Marker", comp("BoxCollider", isTrigger=True, size=[0.3, 8, 0.3], center=[0, 4, 0]), *components,
               tag="Marker")


def match_object(prefix, levels, rewards):
    rows = {"health": "healthRow", "moreCoins": "moreCoinsRow", "moreBullets": "moreBulletsRow",
            "rapidReload": "rapidReloadRow", "rapidFire": "rapidFireRow"}
    fields = dict(
        PausePanel="@pausePanel", FailPanel="@failPanel", CompletePanel="@completePanel", StatsPanel="@statsPanel",
        weaponSelectionPanel="@weaponPanel", gernadePanel="@grenadePanel", weaponGiftPanel="@giftPanel",
        rebornScreen="@rebornScreen", loadingScreen="@loadingScreen", countDownScreen="@countDown",
        missionCompleteStrip="@missionStrip", missionCompleteVictory="@victoryBanner", miniMapCanvas="@miniMap",
        InfiniteFailPanel="@infiniteFailPanel",
        playerCanvas="@playerCanvas", controls="@controls", headShotImage="@headShotImage", zoomImage="@zoomImage",
        scrollRect="@zoomSlider/ScrollView", onPickupShow="@pickupBanner", missionCompleteNo="@missionCompleteNo/Text",
        playerCrossHairImage="@crosshair/Image", fireBtns=["@fireButton"], objectiveText="@objectiveText/Text",
        objectiveMsg=["Kill every enemy of the wave before the time runs out",
                      "First team to 30 kills wins; lead when the time runs out"],
        rewardPanel="@rewardPanel", talentsBar="@talentsBar",
        killPanel="@killPanel", killBarPrefab="@template/" + prefix + "KillBar", contentPanel="@killContent",
        multiplayerScoreBar="@scoreBar", enemyKillBar="@enemyBar", timerBar="@timerBar", victoryPanel="@victoryPanel",
        myKills="@myKills/Text", oponentKills="@oponentKills/Text", victoryDefeatText="@victoryDefeatText/Text",
        oponentScore="@oponentScore/Text", playerScore="@playerScore/Text",
        playerComponent="@player/PlayerCharacter", playerWeapons="@player/WeaponInventory",
        enemyProfileData="data:EnemyProfileData", doubleRewardBtn="@doubleRewardBtn/Button",
        flagImage="@flagImage/Image", flagFillImageSpeed=0.5, KillReward="@killReward/Text",
        CollectedText="@collectedText/Text", RewardOfLevels=rewards, RewardText="@rewardText/Text",
        RateUsPanel="@rateUs", moreCoinsBtn="@moreCoinsBtn", moreCoinsText="@moreCoinsText/Text",
        crossPromoLink="https://ironwake.example/more-games")
    for text_field, row in rows.items():
        fields[text_field] = "@%sText/Text" % row
        fields[text_field + "Object"] = "@" + row
    counter = comp("EnemyCounter", ak47PickUp_Weapon="@ak47/Weapon", scriflePickUp_Weapon="@scar/Weapon",
                   gernadeWeaaponBehaviour="@grenades/Weapon", gernadeLeftText="@grenadesLeft/Text",
                   LevelEnemies=levels, captureFlagInicator="@captureHint", isDisableFlagIndicator=True,
                   flagDisableTime=3.0, levelFlags=["@flag"], RemainingText="@remainingText/Text")
    return obj("GameStat", comp("GameStat", **fields), counter, id="gs")


# --- Fighters -----------------------------------------------------------------------------

# The colour each side wears (kit Uniform): the player's team in blue, its enemies in red.
UNIFORMS = {1: [0.2, 0.35, 0.85], 2: [0.8, 0.2, 0.15]}

MONSTERS = ("Brute", "Ghoul", "Hulk")  # the roster's beasts, drawn unlike its soldiers


def fighter_template(name, shown, side, brain, skill, dead_body, drop):
    self_id = name.lower()
    extra = []
    if drop:
        # Every third death leaves a coin for 10 s of game time.
        extra.append(comp("DeathDrop", dropObject="@template/" + drop, dropKind=3, gunStayTime=10.0))
    plate = obj("NamePlate", id=self_id + "Plate", position=[0, 2.1, 0], children=[
        text("Name", id=self_id + "Name"), image("Health", id=self_id + "Health"),
        image("Flag", id=self_id + "Flag"), image("Icon", id=self_id + "Icon")])
    return obj(name,
               comp("CharacterController", radius=0.35, height=1.5, center=[0, 0.75, 0], stepOffset=0.3,
                    slopeLimit=45.0),
               # Its colliders move with a body from the start, so they never count as level geometry.
               comp("Rigidbody"),
               comp("CharacterDamage", side=side, hitPoints=100, displayName=shown,
                    deadBody="@template/" + dead_body),
               comp("Uniform", color=UNIFORMS[side], **({"monster": True} if shown in MONSTERS else {})),
               comp("FighterSenses", **skill),
               comp("FighterBrain", fireSound="clip:gun_shot", hitSound="clip:hurt", **brain),
               comp("CustomAIController", nametext="@%sName/Text" % self_id, healthBarFiller="@%sHealth/Image" % self_id,
                    playerFlag="@%sFlag/Image" % self_id, playerIcon="@%sIcon/Image" % self_id,
                    healthCanvas="@%sPlate" % self_id, factionNumber=side),
               *extra,
               id=self_id, children=[plate,
                   # The torso wraps the fighter's own collider, so every body hit lands on a part.
                   obj("Torso", comp("CapsuleCollider", radius=0.38, height=1.56, center=[0, 0.78, 0]),
                       comp("BodyPart", character="@%s/CharacterDamage" % self_id), tag="Flesh"),
                   obj("Head", comp("SphereCollider", radius=0.22),
                       comp("BodyPart", character="@%s/CharacterDamage" % self_id, isHead=True, damageFactor=2.0),
                       position=[0, 1.7, 0], tag="Flesh")])


def templates(prefix, roster):
    dead = prefix + "DeadBody"
    out = [obj(dead, comp("DestroyAfterSomeTime", TimeToDestroy=4.0)),
           obj(prefix + "KillBar", comp("KillBarUI", killerText="@killer/Text", killedText="@killed/Text"), id="bar",
               children=[text("Killer", id="killer"), text("Killed", id="killed")])]
    coin = prefix + "CoinDrop"
    out.append(obj(coin, comp("BoxCollider", isTrigger=True, size=[1, 1, 1], center=[0, 0.5, 0]),
                   comp("PickupCoins", CoinstoAdd=50, pickupSound="clip:reward"), comp("CoinPickup"),
                   tag="pickupcoins"))
    for name, shown, side, brain, skill in roster:
        out.append(fighter_template(prefix + name, shown, side, brain, skill, dead, coin if side != 1 else None))
    return out


# Ours, tuned on the bot's sessions (bench/balance/run): an enemy's damage per torso hit on the first
# map, rising by ENEMY_RISE a map; a team mate's, scaled by the enemies' hit points over the mates' so
# that a mate and an enemy of one map need as many hits on each other.
ENEMY_DAMAGE = 1.15
ENEMY_RISE = 0.05
FIRE_INTERVAL = 0.36  # seconds between a fighter's shots
TEAM_MATE_HIT_POINTS, TEAM_BATTLE_ENEMY_HIT_POINTS = 30.0, 40.0  # the game's rules (kit/MatchBalance.h)

def roster(map_index, hardness=1.0, aim=1.0):
    """The map's fighter templates: (name, shown name, side, brain fields, senses and skill fields). The
    enemies' skill and damage rise with the map (the wave manager raises their skill again with the
    level, and a team battle's as far as the player's side is the stronger for the player); the
    player's team mates (and the companion) are the map's enemies' match, as skilled and hitting as
    hard for the hit points they have. `hardness` scales every fighter's damage and `aim` the spread of
    its shots (a scene's own)."""
    tough = 1.0 + ENEMY_RISE * map_index
    damage = ENEMY_DAMAGE * tough * hardness
    enemy = dict(walkSpeed=3.0, attackRange=18.0, attackDamage=round(damage, 2), fireInterval=FIRE_INTERVAL)
    monster = dict(walkSpeed=3.6, attackRange=14.0, attackDamage=round(damage * 0.9, 2),
                   fireInterval=round(FIRE_INTERVAL * 0.9, 3))
    skill = dict(sightRange=26.0, reactionTime=round(0.6 - 0.04 * map_index, 2),
                 spread=round((2.4 - 0.08 * map_index) * aim, 2), aggression=round(0.3 + 0.1 * map_index, 2))
    monster_skill = dict(skill, sightRange=22.0, aggression=round(0.7 + 0.05 * map_index, 2))
    mate = dict(enemy, attackDamage=round(damage * TEAM_BATTLE_ENEMY_HIT_POINTS / TEAM_MATE_HIT_POINTS, 2),
                walkSpeed=3.2)
    mate_skill = skill
    return [("Raider", "Raider", 2, enemy, skill), ("Gunner", "Gunner", 2, dict(enemy, fireInterval=round(FIRE_INTERVAL * 0.8, 3)), skill),
            ("Scout", "Scout", 2, dict(enemy, walkSpeed=3.8), skill),
            ("Brute", "Brute", 2, monster, monster_skill),
            ("Ghoul", "Ghoul", 2, dict(monster, walkSpeed=4.2), monster_skill),
            ("Hulk", "Hulk", 2, dict(monster, attackDamage=round(damage * 1.2, 2)), monster_skill),
            ("Phoniex", "Phoniex", 1, mate, mate_skill), ("Viper", "Viper", 1, mate, mate_skill),
            ("Wolf", "Wolf", 1, mate, mate_skill), ("Raven", "Raven", 1, mate, mate_skill)]


# --- The player -----------------------------------------------------------------------------

def weapon(name, number, id, owned, active=True, **fields):
    return obj(name, comp("Weapon", weaponNumber=number, haveWeapon=owned, **fields), id=id, active=active)


CATALOGUE = json.load(open(os.path.join(ROOT, "data", "WeaponsData.json")))["weaponsList"]
# Every weapon of the player's, one entry each, with its number, its kind and the values of its Weapon
# component: "shop" weapons are the catalogue's (named by it), "launcher" the catalogue's that fires
# rockets, "ground" ones are picked up in a match, "grenades" the one whose ammunition is the grenade
# stock. A new weapon is a new entry (and, for the shop, a catalogue entry). The values follow one
# rule: every shop weapon fires as often as the free pistol (every 0.65 s) and none scatters wider, a
# clip holds 4 s of fire and 150 s are carried, and each later (dearer) entry deals 3.5 % more of the
# pistol's 16 damage a second, so a weapon bought is always a little better than the one before.
KIT_WEAPONS = json.load(open(os.path.join(ROOT, "data", "KitWeapons.json")))["weapons"]


def weapons_of(kind):
    return [w for w in KIT_WEAPONS if w["kind"] == kind]


GRENADE_WEAPON = weapons_of("grenades")[0]["number"]
GROUND_WEAPONS = tuple(w["number"] for w in weapons_of("ground"))  # an empty one gives way to another
LAUNCHER = weapons_of("launcher")[0]["number"]


def launcher(prefix):
    muzzle = obj("Muzzle", id="launcherMuzzle", position=[0, 0, 0.8], rotation=[-90, 0, 0])
    return obj(CATALOGUE[LAUNCHER]["weaponDisplayName"],
               comp("Weapon", weaponNumber=LAUNCHER, haveWeapon=False, **weapons_of("launcher")[0]["weapon"]),
               comp("RocketLauncher", fireButton="@fireButton/Button", dummyFireButton="@dummyFireButton",
                    AutoFireBtn="@autoFireButton", missile="@template/" + prefix + "Rocket",
                    spawnPoint="@launcherMuzzle", rocketLauncherWeaponBehaviour="@weapon%d/Weapon" % LAUNCHER,
                    nextFireTime=1.0),
               id="weapon%d" % LAUNCHER, active=False, children=[muzzle])


def rocket(prefix):
    # velocity x the physics step (0.0334 s, set by the quality adjuster) is its speed: 30 units a
    # second, one unit a step, less than the rocket and a body measure together. Against walls its
    # flight is swept, so no wall is too thin.
    return obj(prefix + "Rocket", comp("SphereCollider", radius=0.25), comp("Rigidbody", collideWithStatic=True),
               comp("AudioPlayer", clip="clip:explosion"),
               comp("MissileAddForce", velocity=900.0, isDisableMissile=True, missileModel="@rocketModel",
                    particleEffect="@rocketTrail"),
               id="rocket", children=[obj("Model", id="rocketModel"),
                                      obj("Trail", comp("ParticleEffect", loop=True), id="rocketTrail", active=False),
                                      obj("Warhead", comp("Explosive", radius=5.0, damage=150.0, fromPlayer=True))])


def grenade(prefix):
    # Falls, bounces off the ground and walls, rolls to a stop and goes off 2.5 s after the throw.
    return obj(prefix + "Grenade", comp("SphereCollider", radius=0.1, isTrigger=True),
               comp("Rigidbody", useGravity=True, collideWithStatic=True, bounciness=0.4, friction=0.2),
               comp("Explosive", radius=5.0, damage=120.0, fromPlayer=True), comp("GrenadeObject", fuseTimeAmt=2.5))


def impact_effects(prefix):
    # One burst per surface material; anything else gets the default.
    effects = [{"material": m, "effect": "@template/%sImpact%d" % (prefix, m)} for m in (1, 2)]
    return obj("ImpactEffects", comp("ImpactEffects", effects=effects, defaultEffect="@template/%sImpact0" % prefix,
                                     lifetime=1.0), comp("WeaponImpacts"))


def impact_templates(prefix):
    return [obj("%sImpact%d" % (prefix, m), comp("ParticleEffect", duration=0.5)) for m in (0, 1, 2)]


def catalogue_weapon(number, prefix):
    """The player's weapon for catalogue entry `number`: the first is the one a new player holds."""
    if number == LAUNCHER:
        return launcher(prefix)
    fields = next(w for w in KIT_WEAPONS if w["number"] == number)["weapon"]
    return weapon(CATALOGUE[number]["weaponDisplayName"], number, "weapon%d" % number, number == 0,
                  active=number == 0, **fields)


def kit_weapon(entry, owned):
    return weapon(entry["name"], entry["number"], entry["name"].lower(), owned, active=False, **entry["weapon"])


def player(prefix):
    weapons = ([catalogue_weapon(n, prefix) for n in range(len(CATALOGUE))] +
               [kit_weapon(w, False) for w in weapons_of("ground")] + [kit_weapon(w, True) for w in weapons_of("grenades")])
    # The assist tests a line to an enemy's chest (its body spans 0 to 1.56 above its feet) as far
    # as a fighter sees across the map.
    look = comp("SmoothMouseLook", npcRegistry="@registry/FighterRegistry", heightValue=1.0, rangeTargetAssist=45.0,
                lookAtTransform="@assistLookAt")
    # The finishing shot leaves from the player's eye, along the line the shot that asked for it took;
    # its camera starts behind the player's right shoulder.
    shot_points = [obj("BulletStart", id="bulletStart"),
                   obj("BulletCamStart", id="bulletCamStart", position=[0.6, 0.3, -1.5])]
    camera = obj("Camera", comp("Camera", fieldOfView=60), look,
                 id="cam", tag="MainCamera", position=[0, 1.6, 0], children=weapons + shot_points)
    controller = comp(
        "CustomCharacterController", fpSPlayer="@player/PlayerCharacter", playerWeapons="@player/WeaponInventory",
        medicKitText="@medicCount/Text", flagCapturedSound="@player/AudioPlayer",
        pickupHealthBtn="@pickupHealthButton", pickupGrenadeBtn="@pickupGrenadeButton",
        pickUpWeaponBtn="@pickupWeaponButton",
        onPickupImages=["sprite:coin", "sprite:grenade", "sprite:healthkit"])
    return obj("Player",
               comp("CharacterController", radius=0.4, height=1.8, center=[0, 0.9, 0], stepOffset=0.3, slopeLimit=45.0),
               comp("Rigidbody"),
               comp("WeaponInventory"),
               comp("PlayerCharacter", healthBar="@healthBar/Image", crosshair="@crosshair",
                    onScreenElement="@onScreen", inventory="@player/WeaponInventory",
                    lookControl="@cam/SmoothMouseLook", grenadeWeaponNumber=GRENADE_WEAPON, walkSpeed=4.5,
                    grenadeTemplate="@template/" + prefix + "Grenade"),
               comp("AudioPlayer", clip="clip:LevelCOmplete"),
               controller,
               comp("Uniform", color=UNIFORMS[1]),
               id="player", tag="Player", children=[camera] + player_body())


def player_body():
    """The player's hittable parts inside its movement capsule: a torso up to the shoulders and a head
    round the eyes (the camera's shots start inside it, so they never hit it), a head hit counting
    double."""
    part = "@player/PlayerCharacter"
    return [obj("Torso", comp("CapsuleCollider", radius=0.38, height=1.45, center=[0, 0.725, 0]),
                comp("PlayerBodyPart", player=part), tag="Flesh"),
            obj("Head", comp("SphereCollider", radius=0.22), comp("PlayerBodyPart", player=part, isHead=True,
                                                                 damageFactor=2.0),
                position=[0, 1.62, 0], tag="Flesh")]


def weapon_panel():
    buttons = [obj("Weapon%d" % n,
                   comp("Button", onClick=[call("@player/CustomCharacterController", "SwitchUnlockedWeapons", n)]),
                   id="weaponButton%d" % n, children=[text("Name", id="weaponName%d" % n)])
               for n in range(len(CATALOGUE))]
    entries = [{"mainButton": "@weaponButton%d/Button" % n, "gunNameText": "@weaponName%d/Text" % n}
               for n in range(len(CATALOGUE))]
    return obj("WeaponPanel", comp("GamePlayWeaponSelection", weaponsBtns=entries), id="weaponPanel", active=False,
               children=buttons)


def gift_panel(count=5):
    # Button j offers catalogue entry j + 1: the first entry is never a gift.
    buttons = [obj("Gift%d" % (j + 1), comp("Button", onClick=[call("@giftPanel/WeaponBoxGift", "SelectWeapon", j + 1)]),
                   id="giftButton%d" % j) for j in range(count)]
    return obj("GiftPanel", comp("WeaponBoxGift", playerWeapons="@player/WeaponInventory",
                                 weaponsBtns=[{"mainButton": "@giftButton%d/Button" % j} for j in range(count)]),
               id="giftPanel", active=False, children=buttons)


# --- The finishing shot, quality, the assist's aim point -----------------------------------------

BULLET_SPEED = 20.0
STEP = 0.0334  # the physics step the quality adjuster sets


def bullet_cam():
    """The finishing shot's rig: controller, time-scale holder, bullet, its camera and the blood burst.

    The bullet moves at most BULLET_SPEED x STEP (0.67 units) a physics step, less than twice its
    radius, so between two steps it cannot pass the body part it flies at without touching it.
    """
    radius = 0.4
    assert BULLET_SPEED * STEP < 2 * radius
    controller = comp("BulletActionCam.BulletCamController", bullet="@camBullet", timeScaleController="@timeScale",
                      cameraObj="@bulletCamRig", objectsToDisable=["@controls", "@playerCanvas", "@miniMap"],
                      camStartingPoint="@bulletCamStart", bloodEffect="@bloodEffect", bulletStartingPoint="@bulletStart",
                      fireAudioClip="clip:gun_shot")
    return obj("BulletCam", comp("AudioPlayer"), controller, id="bulletCam", children=[
        obj("TimeScale", comp("BulletActionCam.TimeScaleController"), id="timeScale", active=False),
        obj("Bullet", comp("SphereCollider", radius=radius), comp("Rigidbody"),
            comp("BulletActionCam.Bullet", bulletSpeed=BULLET_SPEED, bulletMuzzleFlash="@bulletFlash"), id="camBullet", active=False,
            children=[obj("MuzzleFlash", id="bulletFlash", active=False)]),
        obj("CameraRig", comp("BulletActionCam.CameraFollow", target="@camBullet"), id="bulletCamRig", active=False,
            children=[obj("Camera", comp("Camera", fieldOfView=60))]),
        obj("BloodEffect", id="bloodEffect", active=False)])


def quality():
    # A step down is taken after 5 s below 30 frames a second.
    return [obj("Sun", comp("Light", shadows=2), id="sun", rotation=[50, -30, 0]),
            obj("QualitySettings", comp("QualitySettingsAdjusterScript", thisSceneType=1, timerForFPS_Low=5.0,
                                        Lightt="@sun/Light"))]


# --- Maps -------------------------------------------------------------------------------------

def box(name, x, z, sx, sz, height=2.5, tag=None):
    return obj(name, comp("BoxCollider", size=[sx, height, sz], center=[0, height / 2, 0]),
               comp("MaterialType", TypeOfMaterial=2), position=[x, 0, z], tag=tag)


def environment(cover, size=60):
    half = size / 2
    walls = [box("WallNorth", 0, half, size, 1, 4), box("WallSouth", 0, -half, size, 1, 4),
             box("WallEast", half, 0, 1, size, 4), box("WallWest", -half, 0, 1, size, 4)]
    ground = obj("Ground", comp("BoxCollider", size=[size, 1, size], center=[0, -0.5, 0]), comp("MaterialType", TypeOfMaterial=1))
    return obj("Environment", id="env", children=[ground] + walls +
               # Fighters take cover behind the blocks tagged "Cover" (FighterBrain::kCoverTag).
               [box("Cover%d" % i, x, z, sx, sz, tag="Cover") for i, (x, z, sx, sz) in enumerate(cover)])


def waves_kills(first, last):
    """The enemies a map's 20 waves levels each have to be killed, rising evenly from `first` to `last`."""
    return [round(first + (last - first) * level / 19) for level in range(20)]


# hardness and aim: how much harder than the roster's the map's fighters hit and how much tighter they
# shoot (both sides: the team mates are the enemies' match). The Quarry's layout favours its enemies,
# so they hit a little softer there: at the roster's own a player of 20 hit points falls to two hits.
# start: the enemies a waves level has out at once, and each side's fighters in a team battle. The
# Harbour fields two a side on the largest ground, so its battles are the long ones of the team
# battles' cycle, about half of them decided on time; the others' run three to four minutes.
MAPS = [
    dict(name="Harbour", flag=(0, -6), door=(20, 6),
         pickups=[("Health", -16, 4), ("Coins", 4, -12), ("Coins", -4, 18), ("Bullets", 12, 6), ("Grenades", -6, -10), ("Weapon", 16, -16), ("Medikit", -10, -2)], cover=[(-8, 6, 4, 1), (9, -5, 1, 5), (0, 14, 6, 1), (-14, -12, 3, 3), (15, 13, 2, 2)],
         points=[(-22, -22), (22, -22), (-22, 22), (22, 22), (0, -24), (0, 24), (-24, 0), (24, 0), (-12, 18),
                 (12, -18)],
         routes=[[(-18, -10), (-6, -18), (6, -18), (18, -10)], [(-18, 10), (-6, 18), (6, 18), (18, 10)],
                 [(-10, -4), (-10, 8), (10, 8), (10, -4)]],
         start=2, kills=waves_kills(5, 7), gifts=[(-4, -8), (6, 4)], hardness=1.0, aim=0.9),
    dict(name="Depot", flag=(0, -10), door=(-20, 12),
         pickups=[("Health", 10, 10), ("Coins", -10, -10), ("Coins", 18, 4), ("Bullets", -18, -6), ("Grenades", 4, 18), ("Weapon", -4, -20), ("Medikit", -8, 8)], cover=[(0, 0, 6, 6), (-15, 10, 2, 8), (15, -10, 2, 8), (-6, -16, 8, 1), (8, 17, 8, 1)],
         points=[(-24, -20), (24, -20), (-24, 20), (24, 20), (-10, -24), (10, 24), (-24, 4), (24, -4), (0, -14),
                 (0, 14), (-18, 0)],
         routes=[[(-20, -14), (20, -14), (20, 14), (-20, 14)], [(-8, -8), (8, -8), (8, 8), (-8, 8)],
                 [(-22, 0), (-10, 10), (10, -10), (22, 0)]],
         start=3, kills=waves_kills(5, 6), gifts=[(-12, -4), (12, 4)], hardness=1.0, aim=0.8),
    dict(name="Quarry", flag=(0, 14), door=(-18, 18),
         pickups=[("Health", -14, 0), ("Coins", 14, 0), ("Coins", 0, -16), ("Bullets", 6, 6), ("Grenades", -6, -6), ("Weapon", 18, 18), ("Medikit", 6, -6)], cover=[(-10, -10, 5, 2), (10, 10, 5, 2), (-10, 10, 2, 5), (10, -10, 2, 5), (0, 0, 2, 2)],
         points=[(-23, -23), (23, -23), (-23, 23), (23, 23), (0, -23), (0, 23), (-23, 0), (23, 0), (-16, 6),
                 (16, -6)],
         routes=[[(-16, -16), (16, -16), (16, 16), (-16, 16)], [(-6, -20), (-6, 20)], [(20, -6), (-20, -6)]],
         start=3, kills=waves_kills(6, 9), gifts=[(0, -8), (0, 8), (-18, -18)], hardness=0.95, aim=0.8),
    dict(name="Outpost", flag=(0, 0), door=(22, -18),
         pickups=[("Health", -12, 10), ("Coins", 12, -10), ("Coins", -16, -16), ("Bullets", 16, 8), ("Grenades", -8, -20), ("Weapon", 10, 20), ("Medikit", 12, 10)], cover=[(-6, 0, 1, 10), (6, 0, 1, 10), (0, -12, 10, 1), (0, 12, 10, 1), (-18, -18, 3, 3),
                                (18, 18, 3, 3)],
         points=[(-24, -24), (24, -24), (-24, 24), (24, 24), (-12, -24), (12, 24), (-24, 12), (24, -12), (0, -20),
                 (0, 20), (-20, 0), (20, 0)],
         routes=[[(-14, -18), (14, -18), (14, 18), (-14, 18)], [(-20, -6), (-20, 6), (20, 6), (20, -6)],
                 [(0, -6), (0, 6)]],
         start=4, kills=waves_kills(7, 9), gifts=[(-10, 0), (10, 0)], hardness=0.95, aim=1.0),
]


# Ours: seconds between two fighters a batch sends (the first of a waves level or a team battle,
# and each fighter sent again after a death), so the enemies come in one by one.
SPAWN_INTERVAL = 6.0


def pickup(kind, index, x, z):
    trigger = comp("BoxCollider", isTrigger=True, size=[1.5, 2, 1.5], center=[0, 1, 0])
    name = "%s%d" % (kind, index)
    if kind == "Health":
        # Heals on contact.
        return obj(name, trigger, comp("HealthKitPickup", healthToAdd=60, automatic=True,
                                       pickupSound="clip:pickup_health"), tag="pickuphealthkit", position=[x, 0, z])
    if kind == "Medikit":
        # Offers the health pickup button, which stocks a medikit for the medic button.
        return obj(name, trigger, comp("HealthKitPickup", healthToAdd=60, pickupSound="clip:pickup_health"),
                   position=[x, 0, z])
    if kind == "Coins":
        return obj(name, trigger, comp("PickupCoins", CoinstoAdd=100, pickupSound="clip:reward"), tag="pickupcoins",
                   position=[x, 0, z])
    if kind == "Bullets":
        return obj(name, trigger, comp("BulletsAllpickup", ammoToAdd=60, pickupSound="clip:terminal_hacked"),
                   tag="pickupbullets", position=[x, 0, z])
    if kind == "Grenades":
        return obj(name, trigger, comp("AmmoPickup", weaponNumber=GRENADE_WEAPON, ammoToAdd=2,
                                       pickupSound="clip:weapon_full"), tag="Usable", position=[x, 0, z])
    return obj(name, trigger, comp("WeaponPickup", weaponNumber=GROUND_WEAPONS[index % 2],
                                   pickupSound="clip:weapon_full"), tag="pickupweapon", position=[x, 0, z])


def pickups(placed):
    return obj("Pickups", children=[pickup(kind, i, x, z) for i, (kind, x, z) in enumerate(placed)])


# Ours: how much bigger than the 60 x 60 plan each map is laid out (every place on it moved out from
# the middle, cover keeping its size), so fighters meet less often on the smaller sides' maps.
SCALES = [3.2, 1.7, 1.7, 1.25]


def scaled(layout, factor):
    """`layout` with its places moved out by `factor` from the middle of the map."""
    at = lambda p: (round(p[0] * factor, 2), round(p[1] * factor, 2))
    out = dict(layout, size=round(60 * factor, 2), flag=at(layout["flag"]), door=at(layout["door"]),
               points=[at(p) for p in layout["points"]], routes=[[at(p) for p in r] for r in layout["routes"]],
               gifts=[at(p) for p in layout["gifts"]])
    out["pickups"] = [(kind,) + at((x, z)) for kind, x, z in layout["pickups"]]
    out["cover"] = [at((x, z)) + (sx, sz) for x, z, sx, sz in layout["cover"]]
    return out


def scene(map_index):
    layout = scaled(MAPS[map_index], SCALES[map_index])
    prefix = "M%d_" % (map_index + 1)
    names = [r[0] for r in roster(map_index)]
    spawn_points = obj("SpawnPoints", id="spawnPoints", children=[
        obj("Point%d" % i, comp("NPCSpawnPoint"), comp("MeshPoint"),
            comp("BoxCollider", isTrigger=True, size=[4, 3, 4], center=[0, 1.5, 0]), position=[x, 0, z])
        for i, (x, z) in enumerate(layout["points"])])
    routes = obj("PatrolRoutes", id="routes", children=[
        obj("Route%d" % r, comp("WaypointGroup"),
            children=[obj("P%d" % i, position=[x, 0, z]) for i, (x, z) in enumerate(points)])
        for r, points in enumerate(layout["routes"])])
    gifts = [obj("WeaponGift%d" % i, comp("BoxCollider", isTrigger=True, size=[2, 2, 2], center=[0, 1, 0]),
                 id="gift%d" % i, tag="WeaponGift", position=[x, 0, z]) for i, (x, z) in enumerate(layout["gifts"])]
    env = {"level_Name": layout["name"], "total_Levels": 20, "enemies_PerLevel_AtStart": layout["start"],
           "enemies_ToBe_Killed_PerLevel": layout["kills"], "spawnPoints_Parent": "@spawnPoints",
           "enemyPatrolPointsParent": "@routes", "weaponGiftBox": ["@gift%d" % i for i in range(len(gifts))]}
    manager = obj("WaveManager", comp(
        "MyNPCWaveManager", environment="@env", fps_Player="@player", playerCameraSmoothMouseLook="@cam/SmoothMouseLook",
        env_Enem_Player_SP_Array=[env],
        typesOfNPC=["@template/" + prefix + n for n in names[0:3]],
        monsterZombie=["@template/" + prefix + n for n in names[3:6]],
        time_BTW_NPC_Spawn=SPAWN_INTERVAL,
        # The menu's squad, in its order: the member stored under "TeamMember" fights beside the player.
        teamMembers=["@template/" + prefix + n for n in names[6:]], currentTeamMemmber=0,
        teamMemberSprites=["sprite:portrait_" + n.lower() for n in names[6:]],
        companionImage="@companionImage/Image", companionImageObject="@companionPanel",
        companionHealthBar="@companionHealth/Image",
        TotalCash="@totalCash/Text", doubleRewardTxt="@doubleRewardTxt/Text", HeadShot="@headShotText/Text",
        totalEnemykilled="@enemiesKilled/Text", Coinheadshot="@headShotCoins/Text", Coinenemykilled="@killCoins/Text",
        gameplayTimeText="@timeText/Text"), id="wm")
    rewards = [200 * k for k in layout["kills"]]
    return {
        "objects": [
            environment(layout["cover"], layout["size"]),
            obj("FighterRegistry", comp("FighterRegistry"), id="registry"),
            player(prefix),
            impact_effects(prefix),
            match_object(prefix, layout["kills"], rewards),
            obj("Canvas", id="canvas", children=panels()),
            manager, spawn_points, routes,
            obj("GiftBoxes", children=gifts),
            # Its capture wins a waves level; a team battle gives nothing for it, so it shows no marker there.
            obj("Flag", comp("BoxCollider", isTrigger=True, size=[2, 3, 2], center=[0, 1.5, 0]), id="flag",
                tag="Flag", position=[layout["flag"][0], 0, layout["flag"][1]],
                children=[marker(comp("ObjectiveMarker", modes=[0]))]),
            pickups(layout["pickups"]),
            bullet_cam(),
            obj("AssistLookAt", id="assistLookAt"),
            *quality(),
            obj("Door", comp("BoxCollider", size=[3, 3, 0.3], center=[0, 1.5, 0]), comp("Animator", enabled=False),
                tag="Door", position=[layout["door"][0], 0, layout["door"][1]]),
        ],
        "templates": templates(prefix, roster(map_index, layout["hardness"], layout["aim"])) + [rocket(prefix), grenade(prefix)] + impact_templates(prefix),
    }


def main():
    parser = argparse.ArgumentParser(description="Writes the gameplay scenes and the build list.")
    parser.add_argument("output", nargs="?", default=SCENES, help="folder to write to (default: data/scenes)")
    output = parser.parse_args().output
    with open(os.path.join(SCENES, "build.json")) as f:
        build = [entry for entry in json.load(f) if not 2 <= entry["index"] <= 5]
    for m in range(len(MAPS)):
        with open(os.path.join(output, "map%d.json" % m), "w") as f:
            json.dump(scene(m), f, indent=1)
            f.write("\n")
        build.append({"index": m + 2, "name": "Map%d" % (m + 1), "file": "map%d.json" % m})
    build.sort(key=lambda e: e["index"])
    with open(os.path.join(output, "build.json"), "w") as f:
        json.dump(build, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
