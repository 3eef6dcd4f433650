#pragma once
// The usage events the game reports by value, and the event name each value yields.
#include <string>

enum class OrbelAnalyticsEvent {
  DomainName = 0,
  VersionNo = 1,
  GameLaunch = 2,
  PlayBtn = 3,
  SettingsBtn = 4,
  RateUsBtn = 5,
  RateUsInGame = 6,
  RateUsYes = 7,
  RateUsNo = 8,
  MoreGamesBtn = 9,
  ExitBtn = 10,
  HelpBtn = 11,
  ShopOpen = 12,
  WatchVideoUnlockLvl = 13,
  WatchVideoEarnCoins = 14,
  PlayerPurchased = 15,
  PlayerSelect = 16,
  VehiclePurchased = 17,
  VehicleSelect = 18,
  WeaponPurchased = 19,
  WeaponSelect = 20,
  ToolPurchased = 21,
  ToolSelect = 22,
  ItemPurchased = 23,
  ItemSelect = 24,
  // 25 is reserved and yields no name of its own.
  LevelPlay = 26,
  LevelFailed = 27,
  LevelComplete = 28,
  GameModeSelected = 29,
  OnApplicationPause = 30,
  OnApplicationResume = 31,
  OnApplicationQuit = 32,
};

// The event name of `event` with the number `n` (written in decimal, without sign, where the name
// carries one); "unrecognized" for values outside the table.
std::string OrbelAnalyticsEventName(OrbelAnalyticsEvent event, int n = 0);

// The member's own name ("GameLaunch"), as the launch events spell it.
const char* OrbelAnalyticsEventMember(OrbelAnalyticsEvent event);

enum class AnalyticNetworkName { NONE = -1, Flurry = 0 };
