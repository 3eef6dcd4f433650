/*
 * Turns usage event values into the names they are reported under, all from one constant table.
 * Both public functions look the value up there first and fall back on "unrecognized" when it has
 * no row. One builds the reported name, adding a number where the row allows it, and the other
 * returns the identifier as the enum spells it.
 */
#include "analytics/OrbelAnalyticsEvent.h"

#include <cstdlib>

namespace {
// One row of the table. A non-null suffix is what marks a name as numbered, so a name that ends in
// its number would still need an empty one.
struct Entry {
  OrbelAnalyticsEvent event;
  const char* member;
  const char* prefix;  // the whole name, or the part before the number
  const char* suffix;  // null when the name carries no number
};

// Rows are matched by value and not by position, so their order is free, but a new enum member
// needs a row of its own or it is reported as "unrecognized".
constexpr Entry kEntries[] = {
    {OrbelAnalyticsEvent::DomainName, "DomainName", "DomainName", nullptr},
    {OrbelAnalyticsEvent::VersionNo, "VersionNo", "VersionNo", nullptr},
    {OrbelAnalyticsEvent::GameLaunch, "GameLaunch", "GameLaunch", nullptr},
    {OrbelAnalyticsEvent::PlayBtn, "PlayBtn", "play_btn_click", nullptr},
    {OrbelAnalyticsEvent::SettingsBtn, "SettingsBtn", "settings_btn_click", nullptr},
    {OrbelAnalyticsEvent::RateUsBtn, "RateUsBtn", "rateus_btn_click", nullptr},
    {OrbelAnalyticsEvent::RateUsInGame, "RateUsInGame", "rateus_in_game", nullptr},
    {OrbelAnalyticsEvent::RateUsYes, "RateUsYes", "rateus_yes", nullptr},
    {OrbelAnalyticsEvent::RateUsNo, "RateUsNo", "rateus_no", nullptr},
    {OrbelAnalyticsEvent::MoreGamesBtn, "MoreGamesBtn", "moregames_btn_click", nullptr},
    {OrbelAnalyticsEvent::ExitBtn, "ExitBtn", "exit_btn_click", nullptr},
    {OrbelAnalyticsEvent::HelpBtn, "HelpBtn", "help_ban_click", nullptr},
    {OrbelAnalyticsEvent::ShopOpen, "ShopOpen", "shop_open", nullptr},
    {OrbelAnalyticsEvent::WatchVideoUnlockLvl, "WatchVideoUnlockLvl", "watch_video_UnlockLVL", nullptr},
    {OrbelAnalyticsEvent::WatchVideoEarnCoins, "WatchVideoEarnCoins", "watch_video_EarnCoins", nullptr},
    {OrbelAnalyticsEvent::PlayerPurchased, "PlayerPurchased", "player_", "_purchased"},
    {OrbelAnalyticsEvent::PlayerSelect, "PlayerSelect", "player_", "_selected"},
    {OrbelAnalyticsEvent::VehiclePurchased, "VehiclePurchased", "vehicle_", "_purchased"},
    {OrbelAnalyticsEvent::VehicleSelect, "VehicleSelect", "vehicle_", "_selected"},
    {OrbelAnalyticsEvent::WeaponPurchased, "WeaponPurchased", "weapon_", "_purchased"},
    {OrbelAnalyticsEvent::WeaponSelect, "WeaponSelect", "weapon_", "_selected"},
    {OrbelAnalyticsEvent::ToolPurchased, "ToolPurchased", "tool_", "_purchased"},
    {OrbelAnalyticsEvent::ToolSelect, "ToolSelect", "tool_", "_selected"},
    {OrbelAnalyticsEvent::ItemPurchased, "ItemPurchased", "item_", "_purchased"},
    {OrbelAnalyticsEvent::ItemSelect, "ItemSelect", "item_", "_selected"},
    {OrbelAnalyticsEvent::LevelPlay, "LevelPlay", "level_", "_play"},
    {OrbelAnalyticsEvent::LevelFailed, "LevelFailed", "level_", "_failed"},
    {OrbelAnalyticsEvent::LevelComplete, "LevelComplete", "level_", "_complete"},
    {OrbelAnalyticsEvent::GameModeSelected, "GameModeSelected", "gamemode_", "_selected"},
    {OrbelAnalyticsEvent::OnApplicationPause, "OnApplicationPause", "OnApplicationPause", nullptr},
    {OrbelAnalyticsEvent::OnApplicationResume, "OnApplicationResume", "OnApplicationResume", nullptr},
    {OrbelAnalyticsEvent::OnApplicationQuit, "OnApplicationQuit", "OnApplicationQuit", nullptr},
};

// A linear search that returns a pointer into the constant table, valid for the whole run, or null
// for a value such as 25 that has no row.
const Entry* find(OrbelAnalyticsEvent event) {
  for (const Entry& entry : kEntries) {
    if (entry.event == event) return &entry;
  }
  return nullptr;
}
}  // namespace

std::string OrbelAnalyticsEventName(OrbelAnalyticsEvent event, int n) {
  const Entry* entry = find(event);
  if (!entry) return "unrecognized";
  // A plain name ignores n, so GameLaunch with 5 is still "GameLaunch".
  if (!entry->suffix) return entry->prefix;
  // The magnitude as an unsigned value, so that the most negative int has one too.
  unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  // LevelPlay with 3 gives "level_3_play". With -3 the cast gives 4294967293 for a 32-bit int, and
  // 0u minus that wraps round to 3, so the name is the same.
  return entry->prefix + std::to_string(magnitude) + entry->suffix;
}

const char* OrbelAnalyticsEventMember(OrbelAnalyticsEvent event) {
  const Entry* entry = find(event);
  return entry ? entry->member : "unrecognized";
}
