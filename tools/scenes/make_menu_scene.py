#!/usr/bin/env python3
"""Writes the main menu scene (data/scenes/mainmenu.json, build index 1, "MainMenu").

Usage: make_menu_scene.py [OUTPUT_FOLDER]. The scene goes to data/scenes unless another folder is
named; scripts/check-scenes writes it to a scratch folder to compare it with the committed one.

The scene holds every menu screen as a panel of one canvas (the main screen, the mode screen, the
map and level screen, the weapon shop with one slot per catalogue weapon, the grenade and medikit
screen, the talents, the squad, the dialogs), the background cameras, and the objects that outlive
the menu: the top bar, the settings dialog and the coin-bundle screen. Those three are made once;
when the menu loads again its copies destroy themselves. The output is deterministic: run it again
after a change and commit both.

In a window every screen fills the screen with an opaque backdrop (the menu leaves earlier screens
open below the one it shows), every dialog dims what it opens over, and the top bar runs along the
top edge. Rects are (x, y, width, height) on the 1280 x 720 reference screen, the centre relative to
the centre of the parent's rect, y up.
"""
import argparse
import json
import os

from make_gameplay_scenes import CATALOGUE, SCENES, SCREEN, call, comp, image, obj, text

BACKDROP = [0.07, 0.09, 0.14, 1.0]  # a screen's: opaque, so the screens left open below stay hidden
DIM = [0.0, 0.0, 0.0, 0.86]  # a dialog's, over the whole screen
BAR = [0.03, 0.04, 0.07, 1.0]  # the top bar's
TILE = [0.12, 0.16, 0.24, 1.0]  # a talent's
LEVEL = [0.16, 0.30, 0.48, 1.0]  # a level button's picture
GOLD = [0.98, 0.80, 0.25, 1.0]  # cash, and the mark on what is chosen
LOCKED = [0.80, 0.22, 0.22, 1.0]  # the mark on what is locked
OWNED = [0.35, 0.85, 0.40, 1.0]  # the mark on the squad member who goes along
STAT = [0.35, 0.75, 0.95, 1.0]  # a stat bar's fill
CASH = (-540, 332, 160, 40)  # the cash on the top bar; each screen's own cash label lies under it
BACK = (-500, -300, 220, 56)  # a screen's way back, bottom left

MENU = "@menu/MainMenuController"
LEVELS = "@levelPanel/NewLevelSelection"
SHOP = "@shopPanel/ItemSelectionManager"
GRENADES = "@grenadePanel/GernadeMedicSelection"
TALENTS = "@talentPanel/TalentsManager"
TEAM = "@teamPanel/TeamSelection"
MODES = "@modePanel/ModeSelection"
TOP_BAR = "@topBar/TopBarGameplay"
SETTINGS = "@settings/SettingsPanel"
BUNDLES = "@bundles/CashBundlesScreen"
DAILY = "@dailyPanel/DailyRewards"

MAPS = [("Harbour", "Containers and cranes by the water"), ("Depot", "A supply depot behind the lines"),
        ("Quarry", "Terraces of stone and dust"), ("Outpost", "The last post before the border")]
# Opened levels over all maps before each map opens.
MAP_THRESHOLDS = [0, 8, 16, 24]
LEVELS_PER_MAP = 20

SQUAD = [  # name, price, health, damage, fire rate, accuracy
    ("Phoniex", 0, 0.55, 0.5, 0.5, 0.55),
    ("Viper", 2500, 0.6, 0.65, 0.6, 0.6),
    ("Wolf", 5000, 0.75, 0.7, 0.65, 0.7),
    ("Raven", 8000, 0.85, 0.8, 0.8, 0.85),
]

# The percent per level is what the match shows on its talents bar for levels 1 to 4 (and, for the
# cash bonus, what it pays on a won match); power has no effect beyond its combat points.
TALENTS_LIST = [  # shown name, popup item line, message, percent per level, combat points per level
    ("Extra Health", "Health", "More hit points at the start of every match", [0, 15, 30, 45, 60],
     [10, 20, 30, 40, 50]),
    ("Cash Bonus", "Cash", "More cash for every won match", [0, 15, 30, 45, 60], [10, 15, 20, 25, 30]),
    ("Extra Ammo", "Ammunition", "More rounds in every weapon", [0, 15, 30, 45, 60], [10, 20, 30, 40, 50]),
    ("Rapid Fire", "Fire rate", "Less time between shots", [0, 15, 35, 50, 60], [15, 25, 35, 45, 55]),
    ("Fast Reload", "Reload", "Reloads take less time", [0, 10, 20, 30, 40], [15, 25, 35, 45, 55]),
    ("Power", "Power", "Raw combat strength", [0, 0, 0, 0, 0], [20, 30, 40, 50, 60]),
]
# One price per upgrade: six talents of four levels each.
UPGRADE_PRICES = [500 + 400 * k for k in range(24)]
GRENADE_PRICE = 500
MEDIKIT_PRICE = 800
DAILY_REWARDS = [250, 500, 750, 1000, 1250, 1500, 3000]  # cash, days 1 to 7


def btn(name, *calls, id=None, active=True, children=(), interactable=True, rect=None):
    fields = {"onClick": list(calls)}
    if not interactable:
        fields["interactable"] = False
    return obj(name, comp("Button", **fields), id=id, active=active, children=children, rect=rect)


def screen(name, *components, id=None, active=False, children=(), note=True, rect=SCREEN, backdrop=BACKDROP):
    """A menu panel; it notes its opening for the session's transcript, before what its other
    behaviours open with it. It covers the screen with its backdrop (DIM for a dialog), unless
    `backdrop` is None."""
    if note:
        components = (comp("ScreenNote"),) + components
    if backdrop is not None:
        components += (comp("Image", color=backdrop),)
    return obj(name, *components, id=id, active=active, children=children, rect=rect)


def mark(name, id, rect, color, active=False):
    """A small picture on a button that shows a state: chosen (GOLD), locked (LOCKED)."""
    return image(name, id=id, active=active, rect=rect, color=color)


def cash(id):
    return text("Cash", "0", id=id, rect=CASH, color=GOLD)


def dialog(name, id, yes_calls=(), yes_id=None, no_id=None, message=""):
    """A confirmation dialog: its Yes and No buttons each sit in a row, so a button's dialog is the
    parent of its parent."""
    return screen(name, id=id, backdrop=DIM, children=[
        text("Message", message, rect=(0, 70, 900, 56)),
        obj("YesRow", rect=(-150, -30, 240, 60), children=[btn("Yes", *yes_calls, id=yes_id, rect=(0, 0, 240, 60))]),
        obj("NoRow", rect=(150, -30, 240, 60), children=[btn("No", id=no_id, rect=(0, 0, 240, 60))])])


def bar(name, id, rect):
    """A stat bar: its fill, and the value at its right end."""
    width, height = rect[2], rect[3]
    return obj(name, rect=rect, children=[
        image("Fill", id=id + "Fill", fillAmount=0.0, rect=(-35, 0, width - 70, 14), color=STAT),
        text("Value", "0", id=id + "Value", rect=(width / 2 - 30, 0, 60, height))])


def grid(columns, width, height, top, count, gap=12, centre=0):
    """The rects of `count` buttons in rows of `columns`, left to right and top down."""
    left = centre - (columns - 1) * (width + gap) / 2
    return [(left + (i % columns) * (width + gap), top - (i // columns) * (height + gap), width, height)
            for i in range(count)]


# --- The main screen and the mode screen -------------------------------------------------------

def main_panel():
    # Start above three rows of three, Exit below them.
    at = grid(3, 320, 60, 30, 9)
    return screen("MainMenuPanel", comp("EntranceAnimation"), id="mainPanel", children=[
        text("Title", "IRONWAKE", rect=(0, 210, 800, 100)),
        btn("StartButton", id="startBtn", rect=(0, 115, 400, 80)),
        btn("SettingsButton", id="settingsBtn", rect=at[5]),
        btn("TalentsButton", id="talentBtn", rect=at[1]), btn("PrivacyButton", id="privacyBtn", rect=at[8]),
        btn("RateUsButton", id="rateUsBtn", rect=at[6]), btn("MoreGamesButton", id="moreGamesBtn", rect=at[7]),
        btn("WatchVideoButton", id="watchVideoBtn", rect=at[4]),
        btn("ExitButton", call(MENU, "OnExitBtnClick"), rect=(0, -230, 240, 56)),
        btn("StoreButton", call(MENU, "OpenStore"), rect=at[2]),
        btn("DailyRewardButton", call(MENU, "OpenDailyRewardDialogue"), rect=at[3]),
        btn("TeamButton", call(MENU, "GoToTeamSelection"), rect=at[0]),
        cash("menuScore")])


def mode_panel():
    return screen("ModeSelectionPanel", comp("ModeSelection", multiplayerModeBtn="@teamModeBtn/Button",
                                             lockImage="@teamModeLock"), id="modePanel", children=[
        btn("WavesButton", call(MENU, "ModeSelection", 0), rect=(-390, 120, 360, 120)),
        btn("StoryButton", call(MENU, "ModeSelection", 1), rect=(0, 120, 360, 120)),
        btn("TeamBattleButton", call(MENU, "ModeSelection", 2), id="teamModeBtn", rect=(390, 120, 360, 120),
            children=[mark("Lock", "teamModeLock", (155, 35, 28, 28), LOCKED, active=True)]),
        btn("UnlockTeamBattleButton", call(MODES, "WatchVideoToUnlockMultiplayerMode"), rect=(390, 20, 360, 56)),
        btn("NormalGameButton", call(MODES, "ShowLevelSelection"), rect=(-190, -110, 360, 64)),
        btn("InfiniteGameButton", call(MODES, "ShowGunSelection"), rect=(190, -110, 360, 64)),
        btn("BackButton", call(MODES, "GoToMenu"), rect=BACK)])


# --- The map and level screen ------------------------------------------------------------------

def level_panel():
    map_at = grid(len(MAPS), 280, 150, 180, len(MAPS), gap=20)
    maps = [btn("Map%d" % (m + 1), call(LEVELS, "SetCurrentEnvironment", m), rect=map_at[m], children=[
        text("Name", MAPS[m][0], rect=(0, 10, 250, 60)),
        mark("Selected", "mapGlow%d" % m, (0, -55, 240, 10), GOLD)]) for m in range(len(MAPS))]
    # Each level button: caption, highlight, lock and, as child 3, the overlay the screen hides.
    level_at = grid(5, 180, 90, 200, LEVELS_PER_MAP, gap=16)
    levels = [obj("Level%d" % (i + 1), comp("Button", onClick=[call(LEVELS, "LevelClicked", i)]),
                  comp("Image", color=LEVEL), id="level%d" % i, rect=level_at[i], children=[
                      text("Caption", id="levelCaption%d" % i, rect=(0, 5, 150, 56)),
                      mark("Glow", "levelGlow%d" % i, (0, -35, 160, 8), GOLD),
                      mark("Lock", "levelLock%d" % i, (70, 27, 22, 22), LOCKED, active=True), obj("Overlay")])
              for i in range(LEVELS_PER_MAP)]
    selection = comp(
        "NewLevelSelection", levelSelectionTutorialPanel="@levelTutorial", multiplayerModePanel="@mapPanel",
        singleModePanel="@levelGrid", unlockText="@unlockText/Text",
        levelsToPlayToUnlockNewEnvironment=MAP_THRESHOLDS,
        levelsText=["@levelCaption%d/Text" % i for i in range(LEVELS_PER_MAP)],
        envirnSelectedImage=["@mapGlow%d" % m for m in range(len(MAPS))],
        LevelButtons=["@level%d/Button" % i for i in range(LEVELS_PER_MAP)],
        LevelGlows=["@levelGlow%d" % i for i in range(LEVELS_PER_MAP)],
        LockImages=["@levelLock%d" % i for i in range(LEVELS_PER_MAP)],
        UnlockedImage=["sprite:level_%s" % name.lower() for name, _ in MAPS],
        EnvName=[name for name, _ in MAPS], EnvDescription=[about for _, about in MAPS],
        EnvironmentHeading="@mapHeading/Text", EnvironmentDescription="@mapDescription/Text",
        NextButton="@levelNext", GunSelection="@shopPanel", RewardPanel="@levelReward")
    return screen("LevelSelectionPanel", selection, id="levelPanel", children=[
        obj("Tutorial", id="levelTutorial", active=False),
        screen("MapPanel", id="mapPanel", children=maps + [
            text("Heading", id="mapHeading", rect=(0, 50, 800, 64)),
            text("Description", id="mapDescription", rect=(0, -5, 1000, 40)),
            text("Progress", id="unlockText", rect=(0, -55, 1000, 36)),
            btn("ContinueButton", call(LEVELS, "ActiveLevelPanel"), rect=(0, -150, 360, 72)),
            btn("WatchVideoButton", call(LEVELS, "WatchVideoToUnlockMap"), rect=(460, -300, 300, 56)),
            btn("BackButton", call(LEVELS, "GoToModeSelection"), rect=BACK),
            btn("HomeButton", call(LEVELS, "GoToMenu"), rect=(-260, -300, 220, 56))]),
        screen("LevelGrid", id="levelGrid", children=levels + [
            btn("NextButton", call(LEVELS, "GoToGunSelection"), id="levelNext", active=False,
                rect=(480, -300, 240, 64)),
            btn("WatchVideoButton", call(LEVELS, "WatchVideoToUnlockAnyLvl"), rect=(0, -300, 300, 56)),
            btn("BackButton", call(LEVELS, "BackToMapSelection"), rect=BACK)]),
        screen("RewardPanel", id="levelReward", note=False, backdrop=DIM,
               children=[btn("Close", call(LEVELS, "AwardPanelFalse"), rect=(0, -40, 240, 60))]),
        cash("levelScore")])


# --- The weapon shop ---------------------------------------------------------------------------

STATS = ("Damage", "Accuracy", "Range", "FireRate", "Mobility")


def shop_panel():
    # The slots in a grid on the left, what the chosen one is on the right.
    slot_at = grid(6, 140, 70, 210, len(CATALOGUE), gap=10, centre=-180)
    slots = [obj("Slot%d" % n, comp("Button", onClick=[call(SHOP, "NewGunSelectON", n)]),
                 comp("ItemAttributes", itemName="@slotCaption%d/Text" % n, itemIndex=n + 1, itemObject="@model%d" % n),
                 id="slot%d" % n, rect=slot_at[n], children=[
                     text("Caption", id="slotCaption%d" % n, rect=(0, 3, 128, 40)),
                     mark("Highlight", "slotGlow%d" % n, (0, -28, 128, 7), GOLD),
                     mark("Lock", "slotLock%d" % n, (58, 22, 16, 16), LOCKED, active=True)])
             for n in range(len(CATALOGUE))]
    models = [obj(entry["weaponDisplayName"], id="model%d" % n, active=False) for n, entry in enumerate(CATALOGUE)]
    fields = dict(gunSelectionTutorialPanel="@shopTutorial", gunMedicSelectionPanel="@grenadePanel",
                  selectedIndicator=["@slotGlow%d" % n for n in range(len(CATALOGUE))],
                  LockImages=["@slotLock%d" % n for n in range(len(CATALOGUE))],
                  itemsList=["@slot%d/ItemAttributes" % n for n in range(len(CATALOGUE))],
                  cashTxt="@shopCash/Text", selectBtn="@shopSelect/Button", purchaseBtn="@shopBuy/Button",
                  backBtn="@shopBack/Button", selectedGun=0, itemViewCamera="@itemViewCamera",
                  itemNameTxt="@shopName/Text", itemPriceTxt="@shopPrice/Text", UnlockedSOund="@shopPanel/AudioPlayer",
                  RewardPanel2="@shopReward")
    for stat in STATS:
        key = "Firerate" if stat == "FireRate" else stat
        fields["item%sBar" % key] = "@stat%sFill/Image" % stat
        fields["item%sTxt" % key] = "@stat%sValue/Text" % stat
    return screen("WeaponShop", comp("AudioPlayer", clip="clip:reward"), comp("ItemSelectionManager", **fields),
                  id="shopPanel", children=[
                      obj("Tutorial", id="shopTutorial", active=False),
                      obj("ItemViewCamera", comp("Camera", fieldOfView=40), id="itemViewCamera", active=False),
                      obj("Slots", rect=SCREEN, children=slots), obj("Models", children=models),
                      text("Name", id="shopName", rect=(470, 220, 320, 56)),
                      text("Price", id="shopPrice", rect=(470, 165, 320, 40), color=GOLD),
                      text("Cash", "0", id="shopCash", rect=CASH, color=GOLD),
                      obj("Stats", rect=(470, 20, 320, 240), children=[
                          bar(stat, "stat" + stat, (0, 90 - 45 * k, 320, 30)) for k, stat in enumerate(STATS)]),
                      btn("SelectButton", id="shopSelect", active=False, rect=(470, -150, 300, 64)),
                      btn("BuyButton", id="shopBuy", active=False, rect=(470, -150, 300, 64)),
                      btn("BackButton", id="shopBack", rect=BACK),
                      btn("WatchVideoButton", call(SHOP, "OnWatchVideoBtnClick"), rect=(-230, -300, 300, 56)),
                      screen("RewardPanel", id="shopReward", note=False, backdrop=DIM,
                             children=[btn("Close", call(SHOP, "AwardPanelFalse2"), rect=(0, -40, 240, 60))]),
                      # The same cash as Cash, from the menu's score keeper: it lies under it.
                      text("GunCash", "0", id="gunScore", rect=CASH, color=GOLD)])


# --- Grenades and medikits, talents, the squad -------------------------------------------------

def grenade_panel():
    selection = comp(
        "GernadeMedicSelection", gernadePrice=GRENADE_PRICE, medicKitPrice=MEDIKIT_PRICE,
        gernadeDescriptionString="Thrown from cover, it clears a room",
        medicDescriptionString="Restores your health in the middle of a fight",
        grenadeSelectionTutorialPanel="@grenadeTutorial", gernadeModel="@grenadeModel", medicKitModel="@medikitModel",
        gernadeSpecs="@grenadeSpecs", medicKitSpecs="@medikitSpecs", rightArrow="@rightArrow", leftArrow="@leftArrow",
        itemPriceText="@consumablePrice/Text", descriptionText="@consumableAbout/Text",
        totalGernadeText="@grenadeStock/Text", totalMedicKitsText="@medikitStock/Text",
        HeadingText="@consumableHeading/Text", video_gernade="@grenadeVideo/Image", video_medikit="@medikitVideo/Image")
    return screen("GrenadeMedikitPanel", selection, id="grenadePanel", children=[
        obj("Tutorial", id="grenadeTutorial", active=False),
        text("Heading", id="consumableHeading", rect=(0, 210, 600, 80)),
        text("Price", id="consumablePrice", rect=(0, 140, 400, 48), color=GOLD),
        text("Description", id="consumableAbout", rect=(0, 80, 900, 40)),
        obj("GrenadeModel", id="grenadeModel"), obj("MedikitModel", id="medikitModel", active=False),
        obj("GrenadeSpecs", id="grenadeSpecs"), obj("MedikitSpecs", id="medikitSpecs", active=False),
        obj("GrenadeStockBox", rect=(0, 20, 400, 44), children=[text("Stock", "0", id="grenadeStock", rect=(0, 0, 400, 44))]),
        obj("MedikitStockBox", active=False, rect=(0, 20, 400, 44),
            children=[text("Stock", "0", id="medikitStock", rect=(0, 0, 400, 44))]),
        # The badge of the watch-video offer, on the item the screen shows.
        image("GrenadeVideo", id="grenadeVideo", rect=(385, -90, 32, 32), color=GOLD),
        image("MedikitVideo", id="medikitVideo", rect=(385, -90, 32, 32), color=GOLD),
        btn("RightArrow", call(GRENADES, "RightArrow"), id="rightArrow", rect=(490, 100, 260, 90)),
        btn("LeftArrow", call(GRENADES, "LeftArrow"), id="leftArrow", active=False, rect=(-490, 100, 260, 90)),
        btn("BuyButton", call(GRENADES, "BuyItem"), rect=(-190, -90, 340, 64)),
        btn("WatchVideoButton", call(GRENADES, "WatchVideoGetItem"), rect=(190, -90, 340, 64)),
        btn("BackButton", call(GRENADES, "Back"), rect=BACK),
        btn("NextButton", call(GRENADES, "Next"), rect=(480, -300, 240, 64)),
        cash("grenadeScore")])


def talent_panel():
    tile_at = grid(3, 380, 110, 190, len(TALENTS_LIST), gap=20)
    tiles = [obj("Talent%d" % t, comp("Image", color=TILE), rect=tile_at[t], children=[
        text("Name", "Locked", id="talentName%d" % t, rect=(0, 18, 340, 44)),
        text("Level", "Lvl 0", id="talentLevel%d" % t, rect=(0, -25, 200, 32)),
        image("Highlight", id="talentGlow%d" % t, active=False, rect=(0, -49, 360, 8), color=GOLD),
        image("Lock", id="talentLock%d" % t, rect=(170, 35, 22, 22), color=LOCKED)])
        for t in range(len(TALENTS_LIST))]
    items = [{"itemsUnlockedNames": name, "itemsPopupName": item, "itemsUnlockedMsg": message,
              "itemsUnlockedText": "@talentName%d/Text" % t, "itemsLvlText": "@talentLevel%d/Text" % t,
              "itemsLvlValue": values, "itemsLvlNumber": 0, "itemsCombatLvl": points,
              "highlightImages": "@talentGlow%d/Image" % t, "itemsLockedImages": "@talentLock%d/Image" % t,
              "itemsUnlockedSprite": "sprite:talent_%d" % t}
             for t, (name, item, message, values, points) in enumerate(TALENTS_LIST)]
    popup_texts = ("popupTitle", "popupMsg", "popupItem", "popupItemCuurentValue", "popupItemNextValue",
                   "popupCurrentCombatValue", "popupNextCombatValue", "popupCurrentLvl", "popupNextLvl")
    fields = dict(itemsList=items, upgradePrices=UPGRADE_PRICES, upgradePriceText="@upgradePrice/Text",
                  upgradeValue="@upgradeCount/Text", mainCombatValue="@combatValue/Text",
                  upgradeBtn="@upgradeBtn/Button", unlockedPopup="@talentPopup", popupUnlock="@popupPicture/Image",
                  audioSource="@talentPanel/AudioPlayer", audioClip="clip:typewriter-key")
    for name in popup_texts:
        fields[name] = "@%s/Text" % name
    # The popup's lines: the title and message, the item, then now and next side by side.
    popup_at = [(0, 80, 800, 56), (0, 30, 900, 38), (0, -15, 500, 38), (-200, -100, 360, 32), (200, -100, 360, 32),
                (-200, -140, 360, 32), (200, -140, 360, 32), (-200, -60, 360, 32), (200, -60, 360, 32)]
    popup = screen("UnlockedPopup", id="talentPopup", note=False, backdrop=DIM, children=[
        obj("Picture", comp("RectTransform", anchoredPosition=[0, 190], sizeDelta=[120, 120]), comp("Image"),
            id="popupPicture")] +
        [text(name[5:], id=name, rect=at) for name, at in zip(popup_texts, popup_at)])
    return screen("TalentsPanel", comp("AudioPlayer"), comp("TalentsManager", **fields), id="talentPanel",
                  children=[obj("Tiles", rect=SCREEN, children=tiles),
                            text("Price", id="upgradePrice", rect=(-220, -90, 400, 40), color=GOLD),
                            text("Upgrades", id="upgradeCount", rect=(220, -90, 400, 40)),
                            text("CombatValue", "0", id="combatValue", rect=(0, -140, 400, 40)),
                            btn("UpgradeButton", call(TALENTS, "UpgradeBtnClick"), id="upgradeBtn",
                                rect=(0, -215, 320, 64)),
                            obj("CloseRow", rect=BACK, children=[
                                btn("Close", call(MENU, "OnAllNoButtonClick", "@talentClose"), id="talentClose",
                                    rect=(0, 0) + BACK[2:])]),
                            popup,
                            cash("talentScore")])


def team_panel():
    members = [{"memberName": name, "teamMembers": "@memberModel%d" % i, "memberPrice": price, "memberIndex": i,
                "healthValue": health, "damageValue": damage, "fireRateValue": rate, "accuracyValue": accuracy,
                "equippedImage": "@memberEquipped%d" % i}
               for i, (name, price, health, damage, rate, accuracy) in enumerate(SQUAD)]
    # The members in a column on the left, the chosen one's name, price and stats on the right.
    buttons = [btn("Member%d" % i, call(TEAM, "SelectTeamMember", i), rect=(-400, 200 - 95 * i, 340, 80), children=[
        text("Name", name, rect=(0, 4, 280, 50)), mark("Highlight", "memberGlow%d" % i, (0, -32, 320, 8), GOLD),
        mark("Equipped", "memberEquipped%d" % i, (150, 22, 22, 22), OWNED)]) for i, (name, *_) in enumerate(SQUAD)]
    models = [obj(name, id="memberModel%d" % i, active=False) for i, (name, *_) in enumerate(SQUAD)]
    selection = comp("TeamSelection", itemsList=members, memberName="@memberName/Text",
                     memberPrice="@memberPrice/Text", healthFiller="@memberHealthFill/Image",
                     damageFiller="@memberDamageFill/Image", fireRateFiller="@memberFireRateFill/Image",
                     accuracyFiller="@memberAccuracyFill/Image",
                     selectedIndicator=["@memberGlow%d" % i for i in range(len(SQUAD))],
                     selectBtn="@memberSelect/Button", purchaseBtn="@memberBuy/Button")
    return screen("TeamSelectionPanel", selection, id="teamPanel", children=[
        obj("Members", rect=SCREEN, children=buttons), obj("Models", children=models),
        text("Name", id="memberName", rect=(200, 210, 500, 64)),
        text("Price", id="memberPrice", rect=(200, 150, 400, 44), color=GOLD),
        obj("Stats", rect=(200, 20, 460, 200), children=[
            bar(stat, "member" + stat, (0, 70 - 48 * k, 460, 32))
            for k, stat in enumerate(("Health", "Damage", "FireRate", "Accuracy"))]),
        btn("SelectButton", id="memberSelect", active=False, rect=(200, -160, 320, 64)),
        btn("BuyButton", id="memberBuy", active=False, rect=(200, -160, 320, 64)),
        btn("BackButton", call(MENU, "BackFromTeamSelection"), rect=BACK),
        cash("teamScore")])


# --- Dialogs -----------------------------------------------------------------------------------

def rate_panel():
    star_at = grid(5, 160, 70, 0, 5, gap=20)
    stars = [btn("Star%d" % (i + 1), call("@ratePanel/RateUsPanelNew", "Check_Star_Count", i), rect=star_at[i])
             for i in range(5)]
    # A filled star: a mark below its button.
    fills = [mark("Fill%d" % (i + 1), "starFill%d" % i, (star_at[i][0], -47, 140, 10), GOLD) for i in range(5)]
    rating = comp("RateUsPanelNew", email="feedback@ironwake.example", subject="Ironwake feedback", body="",
                  fillStars=["@starFill%d" % i for i in range(5)], yesBTN="@rateSubmit")
    return screen("RateUsPanel", rating, id="ratePanel", backdrop=DIM, children=[
        obj("Stars", rect=(0, 80, 1280, 80), children=stars), obj("Fills", rect=(0, 80, 1280, 80), children=fills),
        obj("Submit", id="rateSubmit"),
        obj("YesRow", rect=(-150, -60, 240, 60), children=[btn("Yes", id="rateYes", rect=(0, 0, 240, 60))]),
        obj("NoRow", rect=(150, -60, 240, 60), children=[btn("No", id="rateNo", rect=(0, 0, 240, 60))])])


def quality_panel():
    choices = [("Low", "SetLowQuality"), ("Medium", "SetMediumQuality"), ("High", "SetHighQuality")]
    return screen("GraphicsQualityPanel", id="qualityPanel", backdrop=DIM, children=[
        obj(name, comp("Image"), comp("Button", onClick=[call(MENU, method)]), id="quality" + name, rect=at)
        for (name, method), at in zip(choices, grid(3, 240, 64, 0, 3, gap=24))])


def daily_panel():
    # Days 1 to 4 in a row, 5 to 7 below them.
    day_at = grid(4, 280, 44, 150, 4) + grid(3, 280, 44, 94, 3)
    days = [text("Day%d" % (d + 1), id="dailyDay%d" % d, rect=day_at[d]) for d in range(len(DAILY_REWARDS))]
    rewards = [{"unit": "Cash", "amount": amount} for amount in DAILY_REWARDS]
    # The dialog is the panel's first child; its Close button's dialog (parent of parent) is the panel.
    return obj("DailyRewardPanel", comp("DailyRewards", rewards=rewards, dayTexts=["@dailyDay%d/Text" % d for d in
                                                                                   range(len(DAILY_REWARDS))],
                                        claimButton="@dailyClaim/Button"),
               comp("DailyRewardClaim"), id="dailyPanel", active=False, rect=SCREEN, children=[
                   screen("DailyRewardDialog", active=False, backdrop=DIM, children=days + [
                       btn("ClaimButton", call(DAILY, "Claim"), id="dailyClaim", rect=(0, -20, 320, 70)),
                       btn("Close", call(MENU, "OnAllNoButtonClick", "@dailyClose"), id="dailyClose",
                           rect=(0, -120, 240, 56))])])


def canvas():
    return obj("MenuCanvas", comp("ShowScore", MenuScore="@menuScore/Text", LevelScore="@levelScore/Text",
                                  GunScore="@gunScore/Text", grenadeScore="@grenadeScore/Text",
                                  talentScore="@talentScore/Text", teamSelectionScore="@teamScore/Text"),
               id="canvas", rect=SCREEN, children=[
                   main_panel(), obj("MainMenuTutorial", id="mainTutorial", active=False),
                   mode_panel(), obj("ModeSelectionTutorial", id="modeTutorial", active=False),
                   level_panel(), shop_panel(), grenade_panel(), talent_panel(), team_panel(),
                   dialog("ExitPanel", "exitPanel", yes_calls=[call(MENU, "OnExitYes")], no_id="exitNo",
                          message="Leave the game?"),
                   dialog("PrivacyPanel", "privacyPanel", yes_id="privacyYes", no_id="privacyNo",
                          message="Read our privacy policy?"),
                   rate_panel(),
                   dialog("MoreGamesPanel", "moreGamesPanel", yes_id="moreGamesYes", no_id="moreGamesNo",
                          message="See more of our games?"),
                   quality_panel(), daily_panel(),
                   screen("RewardPanel", id="rewardPanel", backdrop=DIM,
                          children=[btn("Close", call(MENU, "AwardPanelFalse"), rect=(0, -40, 240, 60))]),
                   # Shown when a mode is chosen and left open under the screens that follow: it draws
                   # nothing.
                   screen("LoadingScreen", id="loadingScreen", rect=None, backdrop=None),
                   # From the second launch on the notice hides itself as it starts: no screen to note.
                   screen("PrivacyNotice", comp("NewPrivacyPolicy"), comp("ScreenNote", noteWhenCreated=False),
                          active=True, note=False, backdrop=DIM, children=[
                       text("Message", "We respect your privacy", rect=(0, 60, 900, 60)),
                       btn("ReadButton", call("@privacyNotice/NewPrivacyPolicy", "OpenPrivacyLink"),
                           rect=(0, -40, 280, 64))],
                          id="privacyNotice"),
               ])


def controller():
    panels = dict(MainMenuPanel="@mainPanel", mainmenuTutorialPanel="@mainTutorial", modeSelectionPanel="@modePanel",
                  modeSelectionTutorial="@modeTutorial", LevelSelectionPanel="@levelPanel",
                  ItemSelectionPanel="@shopPanel", talentPanel="@talentPanel", teamSelectionPanel="@teamPanel",
                  ExitPanel="@exitPanel", PrivacyPanel="@privacyPanel", RateUsPanel="@ratePanel",
                  MoreGamesPanel="@moreGamesPanel", graphicsQualityPanel="@qualityPanel",
                  lowQualityImage="@qualityLow/Image", mediumQualityImage="@qualityMedium/Image",
                  highQualityImage="@qualityHigh/Image", dailyRewardPanel="@dailyPanel", RewardPanel="@rewardPanel",
                  LoadingScreenObj="@loadingScreen")
    buttons = dict(StartBtn="startBtn", settingsBtn="settingsBtn", privacyBtn="privacyBtn", rateUsBtn="rateUsBtn",
                   moreGamesBtn="moreGamesBtn", WatchVideoBtn="watchVideoBtn", talentBtn="talentBtn",
                   privacyYesBtn="privacyYes", privacyNoBtn="privacyNo", rateYesBtn="rateYes", rateNoBtn="rateNo",
                   moreGameYesBtn="moreGamesYes", moreGameNoBtn="moreGamesNo", exitNoBtn="exitNo")
    fields = dict(panels, otherCams=["@backgroundCam%d/Camera" % i for i in range(2)],
                  moreGamesLink="https://ironwake.example/more-games", sceneNumber=2)
    fields.update({field: "@%s/Button" % id for field, id in buttons.items()})
    return obj("MainMenu", comp("MainMenuController", **fields), id="menu")


def cameras():
    # The menu's 3D backdrop; the main camera carries the menu music's own player.
    return [obj("MainCamera", comp("Camera", fieldOfView=60), comp("AudioPlayer", clip="clip:Main Menu Music"),
                tag="MainCamera", position=[0, 1.6, -6]),
            obj("BackgroundCamera1", comp("Camera", fieldOfView=50), id="backgroundCam0", position=[-4, 2, -8]),
            obj("BackgroundCamera2", comp("Camera", fieldOfView=50), id="backgroundCam1", position=[4, 2, -8])]


# --- What outlives the menu --------------------------------------------------------------------

def top_bar():
    return obj("TopBar", comp("TopBarGameplay", _TextCoinsTOtal="@topBarCash/Text", _UIRoot="@topBarRoot",
                              _ExitPanel="@topBarExit", _ExitBtn="@topBarExitBtn",
                              _MoreGamesLink="https://ironwake.example/more-games"), id="topBar", rect=SCREEN,
               children=[
        # Along the top edge: the cash and its plus on the left, the buttons on the right.
        obj("Bar", comp("Image", color=BAR), id="topBarRoot", active=False, rect=(0, CASH[1], 1280, 56), children=[
            text("Cash", "0", id="topBarCash", rect=(CASH[0], 0) + CASH[2:], color=GOLD),
            btn("PlusButton", call(TOP_BAR, "CashPlusBtnClick"), rect=(-400, 0, 90, 42)),
            btn("SettingsButton", call(TOP_BAR, "OpenSettingPanel"), rect=(240, 0, 170, 42)),
            btn("MoreGamesButton", call(TOP_BAR, "OpenMoreGames"), rect=(425, 0, 180, 42)),
            btn("ExitButton", call(TOP_BAR, "ExitBtnClick"), id="topBarExitBtn", rect=(575, 0, 100, 42))]),
        screen("ExitConfirm", id="topBarExit", backdrop=DIM, children=[
            btn("Yes", call(TOP_BAR, "OnExitYes"), rect=(-150, -30, 240, 60)),
            btn("No", call(TOP_BAR, "OnExitNO"), rect=(150, -30, 240, 60))])])


def settings():
    # The dialog is the panel's own object, so opening and closing it switch the background cameras;
    # it is made shown (to register and survive) and closes itself right after.
    quality = [obj(name, comp("Image"), comp("Button", onClick=[call(SETTINGS, method)]), id="settings" + name, rect=at)
               for (name, method), at in zip((("Low", "SetLowQuality"), ("Medium", "SetMediumQuality"),
                                              ("High", "SetHighQuality")), grid(3, 200, 60, 0, 3, gap=20))]
    panel = comp("SettingsPanel", email="feedback@ironwake.example", subject="Ironwake feedback", body="",
                 privacyLink="https://ironwake.example/privacy", _UIRoot="@settings",
                 Sound="@settingsSound/Button", Music="@settingsMusic/Button",
                 Sound_child_Img="@settingsSoundImg/Image", Music_child_Img="@settingsMusicImg/Image",
                 OnImage="sprite:switch_on", OffImage="sprite:switch_off",
                 lowQualityImage="@settingsLow/Image", mediumQualityImage="@settingsMedium/Image",
                 highQualityImage="@settingsHigh/Image",
                 otherCams=["@backgroundCam%d/Camera" % i for i in range(2)], smoothMouse="@settingsSlider/Slider")
    return screen("Settings", panel, comp("ScriptToClose", time=0.0, offpanel=True, panel="@settings"),
                  comp("ScreenNote", noteWhenCreated=False), id="settings", active=True, note=False, backdrop=DIM,
                  children=[
                      # Each switch's state is a square at the right end of its button.
                      obj("SoundButton", comp("Button", onClick=[call(SETTINGS, "OnSoundBtnClick")]),
                          id="settingsSound", rect=(-150, 200, 280, 60),
                          children=[image("State", id="settingsSoundImg", rect=(115, 0, 30, 30))]),
                      obj("MusicButton", comp("Button", onClick=[call(SETTINGS, "OnMusicBtnClick")]),
                          id="settingsMusic", rect=(150, 200, 280, 60),
                          children=[image("State", id="settingsMusicImg", rect=(115, 0, 30, 30))]),
                      obj("Quality", rect=(0, 110, 660, 60), children=quality),
                      obj("Sensitivity", comp("Slider", minValue=0.0, maxValue=1.0,
                                              onValueChanged=[call(SETTINGS, "ChangeSensitivity")]),
                          id="settingsSlider", rect=(0, 25, 600, 36)),
                      btn("FeedbackButton", call(SETTINGS, "SendEmail"), rect=(-150, -70, 280, 60)),
                      btn("PrivacyButton", call(SETTINGS, "OnPrivacyYesClick"), rect=(150, -70, 280, 60)),
                      btn("Close", call(SETTINGS, "Hide"), rect=(0, -170, 240, 60))])


def cash_bundles():
    return obj("CashBundles", comp("CashBundlesScreen", _UIRoot="@bundlesRoot", _ClaimFreeBtn="@claimFree/Button"),
               id="bundles", rect=SCREEN, children=[screen("CashBundleScreen", id="bundlesRoot", backdrop=DIM, children=[
                   btn("ClaimFreeButton", call(BUNDLES, "ClaimFreeBtnClick"), id="claimFree", rect=(0, 30, 360, 72)),
                   btn("Close", call(BUNDLES, "HideCashBundleScreen"), rect=(0, -70, 240, 60))])])


def scene():
    # What outlives the menu comes first, so the controller finds it registered when it wakes.
    return {"objects": cameras() + [
        top_bar(), settings(), cash_bundles(), controller(), canvas(),
        obj("QualitySettings", comp("QualitySettingsAdjusterScript", thisSceneType=0))]}


def main():
    parser = argparse.ArgumentParser(description="Writes the main menu scene.")
    parser.add_argument("output", nargs="?", default=SCENES, help="folder to write to (default: data/scenes)")
    output = parser.parse_args().output
    with open(os.path.join(output, "mainmenu.json"), "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
