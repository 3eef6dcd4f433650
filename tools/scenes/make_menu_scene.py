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
"""
import argparse
import json
import os

from make_gameplay_scenes import CATALOGUE, SCENES, call, comp, image, obj, text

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

TALENTS_LIST = [  # shown name, popup item line, message, percent per level, combat points per level
    ("Extra Health", "Health", "More hit points at the start of every match", [0, 15, 30, 45, 60],
     [10, 20, 30, 40, 50]),
    ("Cash Bonus", "Cash", "More cash for every won match", [0, 10, 20, 30, 40], [10, 15, 20, 25, 30]),
    ("Extra Ammo", "Ammunition", "More rounds in every weapon", [0, 15, 30, 45, 60], [10, 20, 30, 40, 50]),
    ("Rapid Fire", "Fire rate", "Less time between shots", [0, 5, 10, 20, 40], [15, 25, 35, 45, 55]),
    ("Fast Reload", "Reload", "Reloads take less time", [0, 10, 20, 30, 40], [15, 25, 35, 45, 55]),
    ("Power", "Power", "Raw combat strength", [0, 10, 20, 30, 40], [20, 30, 40, 50, 60]),
]
# One price per upgrade: six talents of four levels each.
UPGRADE_PRICES = [500 + 250 * k for k in range(24)]
GRENADE_PRICE = 500
MEDIKIT_PRICE = 800
DAILY_REWARDS = [250, 500, 750, 1000, 1250, 1500, 3000]  # cash, days 1 to 7


def btn(name, *calls, id=None, active=True, children=(), interactable=True):
    fields = {"onClick": list(calls)}
    if not interactable:
        fields["interactable"] = False
    return obj(name, comp("Button", **fields), id=id, active=active, children=children)


def screen(name, *components, id=None, active=False, children=(), note=True):
    """A menu panel; it notes its opening for the session's transcript, before what its other
    behaviours open with it."""
    if note:
        components = (comp("ScreenNote"),) + components
    return obj(name, *components, id=id, active=active, children=children)


def dialog(name, id, yes_calls=(), yes_id=None, no_id=None, message=""):
    """A confirmation dialog: its Yes and No buttons each sit in a row, so a button's dialog is the
    parent of its parent."""
    return screen(name, id=id, children=[
        text("Message", message),
        obj("YesRow", children=[btn("Yes", *yes_calls, id=yes_id)]),
        obj("NoRow", children=[btn("No", id=no_id)])])


def bar(name, id):
    return obj(name, children=[image("Fill", id=id + "Fill", fillAmount=0.0), text("Value", "0", id=id + "Value")])


# --- The main screen and the mode screen -------------------------------------------------------

def main_panel():
    return screen("MainMenuPanel", comp("EntranceAnimation"), id="mainPanel", children=[
        text("Title", "IRONWAKE"), btn("StartButton", id="startBtn"), btn("SettingsButton", id="settingsBtn"),
        btn("TalentsButton", id="talentBtn"), btn("PrivacyButton", id="privacyBtn"),
        btn("RateUsButton", id="rateUsBtn"), btn("MoreGamesButton", id="moreGamesBtn"),
        btn("WatchVideoButton", id="watchVideoBtn"), btn("ExitButton", call(MENU, "OnExitBtnClick")),
        btn("StoreButton", call(MENU, "OpenStore")), btn("DailyRewardButton", call(MENU, "OpenDailyRewardDialogue")),
        btn("TeamButton", call(MENU, "GoToTeamSelection")),
        text("Cash", "0", id="menuScore")])


def mode_panel():
    return screen("ModeSelectionPanel", comp("ModeSelection", multiplayerModeBtn="@teamModeBtn/Button",
                                             lockImage="@teamModeLock"), id="modePanel", children=[
        btn("WavesButton", call(MENU, "ModeSelection", 0)),
        btn("StoryButton", call(MENU, "ModeSelection", 1)),
        btn("TeamBattleButton", call(MENU, "ModeSelection", 2), id="teamModeBtn",
            children=[obj("Lock", id="teamModeLock")]),
        btn("UnlockTeamBattleButton", call(MODES, "WatchVideoToUnlockMultiplayerMode")),
        btn("NormalGameButton", call(MODES, "ShowLevelSelection")),
        btn("InfiniteGameButton", call(MODES, "ShowGunSelection")),
        btn("BackButton", call(MODES, "GoToMenu"))])


# --- The map and level screen ------------------------------------------------------------------

def level_panel():
    maps = [btn("Map%d" % (m + 1), call(LEVELS, "SetCurrentEnvironment", m), children=[
        text("Name", MAPS[m][0]), obj("Selected", id="mapGlow%d" % m, active=False)]) for m in range(len(MAPS))]
    # Each level button: caption, highlight, lock and, as child 3, the overlay the screen hides.
    levels = [obj("Level%d" % (i + 1), comp("Button", onClick=[call(LEVELS, "LevelClicked", i)]), comp("Image"),
                  id="level%d" % i, children=[
                      text("Caption", id="levelCaption%d" % i), obj("Glow", id="levelGlow%d" % i, active=False),
                      obj("Lock", id="levelLock%d" % i), obj("Overlay")])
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
            text("Heading", id="mapHeading"), text("Description", id="mapDescription"),
            text("Progress", id="unlockText"),
            btn("ContinueButton", call(LEVELS, "ActiveLevelPanel")),
            btn("WatchVideoButton", call(LEVELS, "WatchVideoToUnlockMap")),
            btn("BackButton", call(LEVELS, "GoToModeSelection")),
            btn("HomeButton", call(LEVELS, "GoToMenu"))]),
        screen("LevelGrid", id="levelGrid", children=levels + [
            btn("NextButton", call(LEVELS, "GoToGunSelection"), id="levelNext", active=False),
            btn("WatchVideoButton", call(LEVELS, "WatchVideoToUnlockAnyLvl")),
            btn("BackButton", call(LEVELS, "BackToMapSelection"))]),
        obj("RewardPanel", id="levelReward", active=False, children=[btn("Close", call(LEVELS, "AwardPanelFalse"))]),
        text("Cash", "0", id="levelScore")])


# --- The weapon shop ---------------------------------------------------------------------------

STATS = ("Damage", "Accuracy", "Range", "FireRate", "Mobility")


def shop_panel():
    slots = [obj("Slot%d" % n, comp("Button", onClick=[call(SHOP, "NewGunSelectON", n)]),
                 comp("ItemAttributes", itemName="@slotCaption%d/Text" % n, itemIndex=n + 1, itemObject="@model%d" % n),
                 id="slot%d" % n, children=[
                     text("Caption", id="slotCaption%d" % n), obj("Highlight", id="slotGlow%d" % n, active=False),
                     obj("Lock", id="slotLock%d" % n)])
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
                      obj("Slots", children=slots), obj("Models", children=models),
                      text("Name", id="shopName"), text("Price", id="shopPrice"), text("Cash", "0", id="shopCash"),
                      obj("Stats", children=[bar(stat, "stat" + stat) for stat in STATS]),
                      btn("SelectButton", id="shopSelect", active=False),
                      btn("BuyButton", id="shopBuy", active=False), btn("BackButton", id="shopBack"),
                      btn("WatchVideoButton", call(SHOP, "OnWatchVideoBtnClick")),
                      obj("RewardPanel", id="shopReward", active=False,
                          children=[btn("Close", call(SHOP, "AwardPanelFalse2"))]),
                      text("GunCash", "0", id="gunScore")])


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
        text("Heading", id="consumableHeading"), text("Price", id="consumablePrice"),
        text("Description", id="consumableAbout"),
        obj("GrenadeModel", id="grenadeModel"), obj("MedikitModel", id="medikitModel", active=False),
        obj("GrenadeSpecs", id="grenadeSpecs"), obj("MedikitSpecs", id="medikitSpecs", active=False),
        obj("GrenadeStockBox", children=[text("Stock", "0", id="grenadeStock")]),
        obj("MedikitStockBox", active=False, children=[text("Stock", "0", id="medikitStock")]),
        image("GrenadeVideo", id="grenadeVideo"), image("MedikitVideo", id="medikitVideo"),
        btn("RightArrow", call(GRENADES, "RightArrow"), id="rightArrow"),
        btn("LeftArrow", call(GRENADES, "LeftArrow"), id="leftArrow", active=False),
        btn("BuyButton", call(GRENADES, "BuyItem")), btn("WatchVideoButton", call(GRENADES, "WatchVideoGetItem")),
        btn("BackButton", call(GRENADES, "Back")), btn("NextButton", call(GRENADES, "Next")),
        text("Cash", "0", id="grenadeScore")])


def talent_panel():
    tiles = [obj("Talent%d" % t, children=[
        text("Name", "Locked", id="talentName%d" % t), text("Level", "Lvl 0", id="talentLevel%d" % t),
        image("Highlight", id="talentGlow%d" % t, active=False), image("Lock", id="talentLock%d" % t)])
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
    popup = obj("UnlockedPopup", id="talentPopup", active=False, children=[
        obj("Picture", comp("RectTransform"), comp("Image"), id="popupPicture")] +
        [text(name[5:], id=name) for name in popup_texts])
    return screen("TalentsPanel", comp("AudioPlayer"), comp("TalentsManager", **fields), id="talentPanel",
                  children=[obj("Tiles", children=tiles), text("Price", id="upgradePrice"),
                            text("Upgrades", id="upgradeCount"), text("CombatValue", "0", id="combatValue"),
                            btn("UpgradeButton", call(TALENTS, "UpgradeBtnClick"), id="upgradeBtn"),
                            obj("CloseRow", children=[btn("Close", call(MENU, "OnAllNoButtonClick", "@talentClose"), id="talentClose")]),
                            popup,
                            text("Cash", "0", id="talentScore")])


def team_panel():
    members = [{"memberName": name, "teamMembers": "@memberModel%d" % i, "memberPrice": price, "memberIndex": i,
                "healthValue": health, "damageValue": damage, "fireRateValue": rate, "accuracyValue": accuracy,
                "equippedImage": "@memberEquipped%d" % i}
               for i, (name, price, health, damage, rate, accuracy) in enumerate(SQUAD)]
    buttons = [btn("Member%d" % i, call(TEAM, "SelectTeamMember", i), children=[
        text("Name", name), obj("Highlight", id="memberGlow%d" % i, active=False),
        obj("Equipped", id="memberEquipped%d" % i, active=False)]) for i, (name, *_) in enumerate(SQUAD)]
    models = [obj(name, id="memberModel%d" % i, active=False) for i, (name, *_) in enumerate(SQUAD)]
    selection = comp("TeamSelection", itemsList=members, memberName="@memberName/Text",
                     memberPrice="@memberPrice/Text", healthFiller="@memberHealthFill/Image",
                     damageFiller="@memberDamageFill/Image", fireRateFiller="@memberFireRateFill/Image",
                     accuracyFiller="@memberAccuracyFill/Image",
                     selectedIndicator=["@memberGlow%d" % i for i in range(len(SQUAD))],
                     selectBtn="@memberSelect/Button", purchaseBtn="@memberBuy/Button")
    return screen("TeamSelectionPanel", selection, id="teamPanel", children=[
        obj("Members", children=buttons), obj("Models", children=models),
        text("Name", id="memberName"), text("Price", id="memberPrice"),
        obj("Stats", children=[bar(stat, "member" + stat) for stat in ("Health", "Damage", "FireRate", "Accuracy")]),
        btn("SelectButton", id="memberSelect", active=False), btn("BuyButton", id="memberBuy", active=False),
        btn("BackButton", call(MENU, "BackFromTeamSelection")),
        text("Cash", "0", id="teamScore")])


# --- Dialogs -----------------------------------------------------------------------------------

def rate_panel():
    stars = [btn("Star%d" % (i + 1), call("@ratePanel/RateUsPanelNew", "Check_Star_Count", i)) for i in range(5)]
    fills = [obj("Fill%d" % (i + 1), id="starFill%d" % i, active=False) for i in range(5)]
    rating = comp("RateUsPanelNew", email="feedback@ironwake.example", subject="Ironwake feedback", body="",
                  fillStars=["@starFill%d" % i for i in range(5)], yesBTN="@rateSubmit")
    return screen("RateUsPanel", rating, id="ratePanel", children=[
        obj("Stars", children=stars), obj("Fills", children=fills), obj("Submit", id="rateSubmit"),
        obj("YesRow", children=[btn("Yes", id="rateYes")]), obj("NoRow", children=[btn("No", id="rateNo")])])


def quality_panel():
    choices = [("Low", "SetLowQuality"), ("Medium", "SetMediumQuality"), ("High", "SetHighQuality")]
    return screen("GraphicsQualityPanel", id="qualityPanel", children=[
        obj(name, comp("Image"), comp("Button", onClick=[call(MENU, method)]), id="quality" + name)
        for name, method in choices])


def daily_panel():
    days = [text("Day%d" % (d + 1), id="dailyDay%d" % d) for d in range(len(DAILY_REWARDS))]
    rewards = [{"unit": "Cash", "amount": amount} for amount in DAILY_REWARDS]
    # The dialog is the panel's first child; its Close button's dialog (parent of parent) is the panel.
    return obj("DailyRewardPanel", comp("DailyRewards", rewards=rewards, dayTexts=["@dailyDay%d/Text" % d for d in
                                                                                   range(len(DAILY_REWARDS))],
                                        claimButton="@dailyClaim/Button"),
               comp("DailyRewardClaim"), id="dailyPanel", active=False, children=[
                   screen("DailyRewardDialog", active=False, children=days + [
                       btn("ClaimButton", call(DAILY, "Claim"), id="dailyClaim"),
                       btn("Close", call(MENU, "OnAllNoButtonClick", "@dailyClose"), id="dailyClose")])])


def canvas():
    return obj("MenuCanvas", comp("ShowScore", MenuScore="@menuScore/Text", LevelScore="@levelScore/Text",
                                  GunScore="@gunScore/Text", grenadeScore="@grenadeScore/Text",
                                  talentScore="@talentScore/Text", teamSelectionScore="@teamScore/Text"),
               id="canvas", children=[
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
                   screen("RewardPanel", id="rewardPanel", children=[btn("Close", call(MENU, "AwardPanelFalse"))]),
                   screen("LoadingScreen", id="loadingScreen"),
                   # From the second launch on the notice hides itself as it starts: no screen to note.
                   screen("PrivacyNotice", comp("NewPrivacyPolicy"), comp("ScreenNote", noteWhenCreated=False),
                          active=True, note=False, children=[
                       text("Message", "We respect your privacy"),
                       btn("ReadButton", call("@privacyNotice/NewPrivacyPolicy", "OpenPrivacyLink"))],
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
                              _MoreGamesLink="https://ironwake.example/more-games"), id="topBar", children=[
        obj("Bar", id="topBarRoot", active=False, children=[
            text("Cash", "0", id="topBarCash"), btn("PlusButton", call(TOP_BAR, "CashPlusBtnClick")),
            btn("SettingsButton", call(TOP_BAR, "OpenSettingPanel")),
            btn("MoreGamesButton", call(TOP_BAR, "OpenMoreGames")),
            btn("ExitButton", call(TOP_BAR, "ExitBtnClick"), id="topBarExitBtn")]),
        screen("ExitConfirm", id="topBarExit", children=[
            btn("Yes", call(TOP_BAR, "OnExitYes")), btn("No", call(TOP_BAR, "OnExitNO"))])])


def settings():
    # The dialog is the panel's own object, so opening and closing it switch the background cameras;
    # it is made shown (to register and survive) and closes itself right after.
    quality = [obj(name, comp("Image"), comp("Button", onClick=[call(SETTINGS, method)]), id="settings" + name)
               for name, method in (("Low", "SetLowQuality"), ("Medium", "SetMediumQuality"),
                                    ("High", "SetHighQuality"))]
    panel = comp("SettingsPanel", email="feedback@ironwake.example", subject="Ironwake feedback", body="",
                 privacyLink="https://ironwake.example/privacy", _UIRoot="@settings",
                 Sound="@settingsSound/Button", Music="@settingsMusic/Button",
                 Sound_child_Img="@settingsSoundImg/Image", Music_child_Img="@settingsMusicImg/Image",
                 OnImage="sprite:switch_on", OffImage="sprite:switch_off",
                 lowQualityImage="@settingsLow/Image", mediumQualityImage="@settingsMedium/Image",
                 highQualityImage="@settingsHigh/Image",
                 otherCams=["@backgroundCam%d/Camera" % i for i in range(2)], smoothMouse="@settingsSlider/Slider")
    return screen("Settings", panel, comp("ScriptToClose", time=0.0, offpanel=True, panel="@settings"),
                  comp("ScreenNote", noteWhenCreated=False), id="settings", active=True, note=False, children=[
                      obj("SoundButton", comp("Button", onClick=[call(SETTINGS, "OnSoundBtnClick")]),
                          id="settingsSound", children=[image("State", id="settingsSoundImg")]),
                      obj("MusicButton", comp("Button", onClick=[call(SETTINGS, "OnMusicBtnClick")]),
                          id="settingsMusic", children=[image("State", id="settingsMusicImg")]),
                      obj("Quality", children=quality),
                      obj("Sensitivity", comp("Slider", minValue=0.0, maxValue=1.0,
                                              onValueChanged=[call(SETTINGS, "ChangeSensitivity")]),
                          id="settingsSlider"),
                      btn("FeedbackButton", call(SETTINGS, "SendEmail")),
                      btn("PrivacyButton", call(SETTINGS, "OnPrivacyYesClick")),
                      btn("Close", call(SETTINGS, "Hide"))])


def cash_bundles():
    return obj("CashBundles", comp("CashBundlesScreen", _UIRoot="@bundlesRoot", _ClaimFreeBtn="@claimFree/Button"),
               id="bundles", children=[screen("CashBundleScreen", id="bundlesRoot", children=[
                   btn("ClaimFreeButton", call(BUNDLES, "ClaimFreeBtnClick"), id="claimFree"),
                   btn("Close", call(BUNDLES, "HideCashBundleScreen"))])])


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
